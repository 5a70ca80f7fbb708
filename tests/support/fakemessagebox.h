#pragma once

#include "platform/messageboxservice.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Records every message box as (prompt, flags, title) and answers from a
// script; a box without a scripted answer is closed with its first button.
// onShow runs while the box is "open", to look at what the player sees.
class FakeMessageBox final : public MessageBoxService
{
public:
    struct Shown
    {
        QString prompt;
        int flags;
        QString title;
        bool operator==(const Shown &) const = default;
    };

    int show(const QString &prompt, int flags, const QString &title) override;

    void answerNext(int result) { m_answers.push_back(result); }

    std::vector<Shown> shown;
    std::function<void(const Shown &)> onShow;

private:
    std::deque<int> m_answers;
};

// Readable failure output for recorded boxes.
void PrintTo(const FakeMessageBox::Shown &shown, std::ostream *os);
