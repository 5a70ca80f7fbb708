#include "support/fakemessagebox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <ostream>
#include <utility>

void FakeMessageBox::open(const QString &prompt, MessageBoxFlags flags, const QString &title,
                          Answer then)
{
    const Shown box{prompt, flags.toInt(), title};
    if (recording)
        shown.push_back(box);
    if (onShow)
        onShow(box);
    MessageBoxResult answer = asksYesOrNo(flags) ? questionAnswer : MessageBoxResult::Ok;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_pending.push_back({answer, std::move(then)});
    if (m_answering == Answering::FromEventLoop) {
        QTimer::singleShot(0, &m_answersFromLoop, [this] { answerFirst(); });
        return;
    }
    // Answered once the outermost open returns; a box opened by an answer
    // waits for the answer before it to end.
    if (m_inAnswers)
        return;
    m_inAnswers = true;
    while (!m_pending.empty())
        answerFirst();
    m_inAnswers = false;
}

void FakeMessageBox::answerFirst()
{
    if (m_pending.empty())
        return;
    Pending box = std::move(m_pending.front());
    m_pending.pop_front();
    box.then(box.answer);
}

void FakeMessageBox::settle()
{
    // A few turns of the loop at most; a box left open after a second is a
    // fault of the test, which its next check shows.
    const QDeadlineTimer deadline(1000);
    while (isOpen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void PrintTo(const FakeMessageBox::Shown &shown, std::ostream *os)
{
    QString prompt = shown.prompt;
    prompt.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    *os << "{\"" << prompt.toStdString() << "\", " << shown.flags << ", \""
        << shown.title.toStdString() << "\"}";
}
