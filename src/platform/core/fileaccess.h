#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// What the game asks of the file system, in the file system's own terms:
// reading a regular file whole and listing a folder's regular files. One
// implementation a system: fileaccess_posix.cpp (Linux and the browser's
// file system), fileaccess_qt.cpp (Windows, through the toolkit).
namespace fileaccess {

struct FileBytes
{
    enum class Outcome {
        Read,           // bytes holds the whole file
        Missing,        // no file of that name
        NotRegularFile, // a folder, FIFO, device or socket
        CannotOpen,     // exists but may not be opened (rights, locks)
        ReadError,      // opened, but reading failed part-way: bytes holds what came before
        TooLarge,       // larger than the limit: refused unread, or once it grew past it
    };
    Outcome outcome = Outcome::Read;
    QByteArray bytes;
};

// Reads the regular file at path (the file system's bytes, see
// filenames.h) whole, if it holds at most maxBytes. A FIFO or device is
// refused without waiting for it; the file is closed on every path.
FileBytes readRegularFile(const QByteArray &path, qint64 maxBytes);

// The names, in the file system's bytes, of the folder's regular files and
// links to such files, in the order the folder lists them; none where the
// folder cannot be read. folder is the path as given ("" or "." for the
// folder the game started in), which is opened as it is, so a folder of any
// depth is listed.
std::vector<QByteArray> regularFileNames(const QString &folder);

} // namespace fileaccess
