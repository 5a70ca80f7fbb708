#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

// A screen reader in the browser hears the game through the page: the
// toolkit's web platform gives the browser nothing of the windows'
// accessibility. This reads the windows' accessibility as a desktop screen
// reader does and tells what it would say, in the game's own words, to the
// page's live region:
// - each piece of news a window tells (see Announcer), as it appears;
// - a box or dialog as it opens, once it is drawn (a window may fill in
//   its texts as it paints): its title, its texts, its buttons and which
//   one is chosen;
// - the focus as it moves: the element, and first the list or board it is
//   an entry of when it comes from elsewhere; nothing when it comes back to
//   where it was in a window the player returns to.
class PageReader final : public QObject
{
public:
    // The words a screen reader adds of its own, with the buttons' names
    // filled in: oneButton "%1", buttons "%1" (the names) and "%2" (the
    // chosen one).
    struct Words
    {
        QString oneButton;
        QString buttons;
        QString namesSeparator;
    };

    PageReader(Words words, std::function<void(const QString &)> tell);

    // Hears every accessibility event from now on, in a browser: turns the
    // toolkit's accessibility on there and tells the page's live region.
    // Elsewhere (where a desktop screen reader listens) it does nothing.
    static void startOnPage(Words words);

    // One event of the windows' accessibility.
    void take(QAccessibleEvent *event);

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    void tellWhenDrawn(QWidget *window);
    void tellWindow(QAccessibleInterface *window);
    void tellFocus(QAccessibleInterface *focused);

    Words m_words;
    std::function<void(const QString &)> m_tell;
    // What the listener was last told: which window, and in each window the
    // list (or board) and the element that had the focus.
    QObject *m_window = nullptr;
    // A window that opened and is told once it has been drawn.
    QPointer<QWidget> m_opening;
    struct Focus
    {
        QAccessible::Id container = 0;
        QAccessible::Id element = 0;
    };
    std::map<QObject *, Focus> m_focusIn;
};
