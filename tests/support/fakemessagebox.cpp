#include "support/fakemessagebox.h"

#include <ostream>

MessageBoxResult FakeMessageBox::show(const QString &prompt, MessageBoxFlags flags,
                                      const QString &title)
{
    const Shown box{prompt, flags.toInt(), title};
    if (recording)
        shown.push_back(box);
    if (onShow)
        onShow(box);
    if (!m_answers.empty()) {
        const MessageBoxResult answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return asksYesOrNo(flags) ? questionAnswer : MessageBoxResult::Ok;
}

void PrintTo(const FakeMessageBox::Shown &shown, std::ostream *os)
{
    QString prompt = shown.prompt;
    prompt.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    *os << "{\"" << prompt.toStdString() << "\", " << shown.flags << ", \""
        << shown.title.toStdString() << "\"}";
}
