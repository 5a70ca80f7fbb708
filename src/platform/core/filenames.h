#pragma once

#include <QByteArray>
#include <QString>

// A file's name or path in the bytes by which the game holds and opens it.
// On Unix these are the file system's own bytes, whatever they are made of
// (a name need not be valid UTF-8). On Windows a name is UTF-16: the bytes
// are its UTF-8 form, which keeps every character, where the local 8-bit
// code page would turn those it lacks into question marks.
QByteArray fileSystemName(const QString &name);
QString nameFromFileSystem(const QByteArray &bytes);
