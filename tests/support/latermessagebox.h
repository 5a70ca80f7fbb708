#pragma once

#include "platform/core/messageboxservice.h"
#include "support/fakemessagebox.h"

#include <QString>

#include <deque>
#include <vector>

// Message boxes as a browser has them: a box opens and open returns at
// once; the player's answer comes later, when the test gives it. Records
// every box as it opens; at most one is open at a time, as a modal box
// lets nothing else start.
class LaterMessageBox final : public MessageBoxService
{
public:
    void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
              Answer then) override;

    bool isOpen() const { return !m_open.empty(); }
    // The box open now; the test fails where none is.
    FakeMessageBox::Shown openBox() const;
    // Closes the open box with answer; whatever the game does next runs now.
    void answer(MessageBoxResult answer = MessageBoxResult::Ok);

    std::vector<FakeMessageBox::Shown> shown;
    // Boxes opened while another was open.
    int openedOverAnother = 0;

private:
    struct Open
    {
        FakeMessageBox::Shown box;
        Answer then;
    };
    std::deque<Open> m_open;
};
