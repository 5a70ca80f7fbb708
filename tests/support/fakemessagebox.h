#pragma once

#include "platform/core/messageboxservice.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Records every message box as (prompt, flags, title), the flags in their
// classic number, and answers from a script; a box without a scripted
// answer is closed with OK, a question with questionAnswer (Yes unless set).
// onShow runs while the box is "open", to look at what the player sees.
// With recording off it keeps nothing, for long runs.
//
// Each answer comes after open has returned, as the real boxes' do: where
// the game runs without an event loop, once the outermost open returns (a
// box that the answer opens is answered after it); answered from the event
// loop, as a player answers, once the loop runs (settle() waits for that).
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

    enum class Answering { AfterOpen, FromEventLoop };
    explicit FakeMessageBox(Answering answering = Answering::AfterOpen) : m_answering(answering) {}

    void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
              Answer then) override;

    void answerNext(MessageBoxResult result) { m_answers.push_back(result); }

    // Whether a box is open: its answer has not been given yet.
    bool isOpen() const { return !m_pending.empty(); }
    // Lets the event loop run until every box is answered, one that an
    // answer opens included.
    void settle();

    std::vector<Shown> shown;
    std::function<void(const Shown &)> onShow;
    bool recording = true;
    MessageBoxResult questionAnswer = MessageBoxResult::Yes;

private:
    void answerFirst();

    Answering m_answering;
    std::deque<MessageBoxResult> m_answers;
    struct Pending
    {
        MessageBoxResult answer;
        Answer then;
    };
    std::deque<Pending> m_pending;
    bool m_inAnswers = false;
    QObject m_answersFromLoop; // ends the answers not given yet with the stand-in
};

// Readable failure output for recorded boxes.
void PrintTo(const FakeMessageBox::Shown &shown, std::ostream *os);
