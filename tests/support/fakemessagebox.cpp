#include "support/fakemessagebox.h"

#include <ostream>

int FakeMessageBox::show(const QString &prompt, int flags, const QString &title)
{
    shown.push_back({prompt, flags, title});
    if (onShow)
        onShow(shown.back());
    if (!m_answers.empty()) {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return (flags & 7) == MessageBoxFlags::YesNo ? MessageBoxResult::Yes : MessageBoxResult::Ok;
}

void PrintTo(const FakeMessageBox::Shown &shown, std::ostream *os)
{
    QString prompt = shown.prompt;
    prompt.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    *os << "{\"" << prompt.toStdString() << "\", " << shown.flags << ", \""
        << shown.title.toStdString() << "\"}";
}
