#include "support/latermessagebox.h"

#include <gtest/gtest.h>

#include <utility>

void LaterMessageBox::open(const QString &prompt, MessageBoxFlags flags, const QString &title,
                           Answer then)
{
    if (isOpen())
        ++openedOverAnother;
    FakeMessageBox::Shown box{prompt, flags.toInt(), title};
    shown.push_back(box);
    m_open.push_back({std::move(box), std::move(then)});
}

FakeMessageBox::Shown LaterMessageBox::openBox() const
{
    if (m_open.empty()) {
        ADD_FAILURE() << "no box is open";
        return {};
    }
    return m_open.front().box;
}

void LaterMessageBox::answer(MessageBoxResult answer)
{
    if (m_open.empty()) {
        ADD_FAILURE() << "no box is open to answer";
        return;
    }
    Open box = std::move(m_open.front());
    m_open.pop_front();
    box.then(answer);
}
