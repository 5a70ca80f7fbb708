#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

// What the game takes from the web page around it, in the browser build.
// Elsewhere there is no page: the functions say so and do nothing.
namespace webpage {

// Whether the game plays in a web page.
bool isPage();

// The program has ended: the page replaces the game with a notice that
// says so and offers to start again.
void tellProgramEnded();

// A file's bytes as the page got them, or why it got none.
struct FileBytes
{
    enum class Status {
        Read,         // bytes holds the whole file
        Missing,      // the server has no such file
        TooLarge,     // larger than the limit asked for: not read
        Unreadable,   // the server or the browser failed
        NotAnswering, // the server sent nothing for the patience asked for
    };
    Status status = Status::Unreadable;
    QByteArray bytes;
};
using Fetched = std::function<void(const FileBytes &file)>;

// A file of the page's own server, by a path relative to the page, each
// part percent-encoded ("wortlisten/KLASSE%205A.TXT"). Nothing is asked of
// another server: a path that leads to another origin gets no request and
// is Unreadable. A file beyond maxBytes is given up as soon as that shows;
// one of which nothing comes for patience is given up as NotAnswering.
// fetched runs once, from the event loop.
void fetchPageFile(const QByteArray &relativePath, qint64 maxBytes,
                   std::chrono::milliseconds patience, Fetched fetched);

// A list file from the player's computer, through the browser's file
// picker (the page's own folder holds only the lists that come with the
// game), offering the files whose names end in one of accept's endings
// (".txt"). Once the player has picked a file, opened(name, file) runs, with
// the name in UTF-8: a file beyond maxBytes is not read, and one that
// cannot be read whole as it was picked (changed or deleted since) is
// Unreadable. If the player cancels, nothing runs.
using Opened = std::function<void(const QByteArray &name, const FileBytes &file)>;
void openPlayersFile(const QString &accept, qint64 maxBytes, Opened opened);

// A screen reader in the browser: the page's live region, which a screen
// reader reads out as text is added to it, and the page's drawing surface,
// named for a screen reader and marked as an application, so a screen
// reader hands its keys to the game. Both are made by the first call.
void prepareForScreenReader(const QString &surfaceName);
void tellScreenReader(const QString &text);

} // namespace webpage
