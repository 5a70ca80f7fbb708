#pragma once

#include "words/listfilereader.h"
#include "words/listreading.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// Where the game's window plays: on a desktop (Linux, Windows) or in a web
// page. What the window does differently there it asks of this one seam,
// and never which of the two it is.
class WindowSurroundings
{
public:
    // The surroundings of this run: a page in a browser, else a desktop.
    static std::unique_ptr<WindowSurroundings> ofThisRun();

    virtual ~WindowSurroundings() = default;

    // Before the window is built: on a page, a screen reader's way to hear
    // it, and the window without title bar, filling the page.
    virtual void prepare(QWidget &window, QSize client) = 0;
    // How the game's lists are read: on a page, a class's lists beside it
    // join the game's own.
    virtual std::unique_ptr<ListReading> listReading() = 0;
    // Entries after the folder's lists in the file list: on a page, one
    // that opens a list of the player's own.
    virtual QStringList moreListEntries() const = 0;
    using Opened = std::function<void(const QString &name, ListFileContent content)>;
    // The player chose one of those: opened runs once its list is read.
    virtual void openMoreListEntry(int which, Opened opened) = 0;
    // Whether the window is placed anew when the screen changes its size,
    // as a page does when the browser's window does (a tablet turned).
    virtual bool placesAgainWhenTheScreenChanges() const = 0;
    // The program ends: a page, which cannot close itself, says so.
    virtual void programEnded() = 0;
};
