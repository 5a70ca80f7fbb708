#pragma once

#include "platform/core/messageboxservice.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Records every message box as (prompt, flags, title), the flags in their
// classic number, and answers from a script; a box without a scripted
// answer is closed with OK, a question with questionAnswer (Yes unless set). onShow runs while the
// box is "open", to look at what the player sees. With recording off it
// keeps nothing, for long runs.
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

    MessageBoxResult show(const QString &prompt, MessageBoxFlags flags,
                          const QString &title) override;

    void answerNext(MessageBoxResult result) { m_answers.push_back(result); }

    std::vector<Shown> shown;
    std::function<void(const Shown &)> onShow;
    bool recording = true;
    MessageBoxResult questionAnswer = MessageBoxResult::Yes;

private:
    std::deque<MessageBoxResult> m_answers;
};

// Readable failure output for recorded boxes.
void PrintTo(const FakeMessageBox::Shown &shown, std::ostream *os);
