#pragma once

#include <QAccessible>
#include <QString>

#include <array>

class QWidget;

// Tells a screen reader news that no element of a window shows as focused
// text: what a guess did, that a new word begins. Each piece of news is an
// object of the notification role that appears, which a screen reader
// speaks whatever has the focus. Nothing is shown on screen.
class Announcer
{
public:
    // The news belongs to window and goes with it.
    explicit Announcer(QWidget *window);
    ~Announcer();
    Announcer(const Announcer &) = delete;
    Announcer &operator=(const Announcer &) = delete;

    // Tells text to a listening screen reader, once; nothing while none
    // listens.
    void announce(const QString &text);

private:
    QWidget *m_window;
    // A screen reader reads a notice's text some time after it appeared,
    // so a notice keeps its text while the next ones are told; the oldest
    // is used again.
    std::array<QAccessible::Id, 8> m_notices{};
    std::size_t m_next = 0;
};
