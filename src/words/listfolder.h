#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <vector>

// The working folder as the list chooser sees it.

// A list file's name: as the file system holds it, by which the file is
// opened, and as the player sees it.
struct ListFileName
{
    QByteArray bytes;
    QString shown;
    bool operator==(const ListFileName &) const = default;
};

// A file name as the file list shows it, whole and on one line: bytes that
// are not UTF-8 as a replacement mark (U+FFFD), each control character as
// a visible mark (U+2400 to U+2421, such as ␉ for a tab and ␊ for a line
// feed; U+FFFD for the controls above 127, the line and paragraph
// separators and the controls of writing direction, which could make a name
// seem to end otherwise than it does).
QString shownFileName(const QByteArray &bytes);

// The folder's files ending in ".TXT" in any case (and links to such
// files), hidden files left out, in the order the folder lists them. Every
// one is listed, whatever bytes its name is made of.
std::vector<ListFileName> listFileNames(const QDir &folder);

// The names in German alphabetical order of their shown form, without
// regard to case.
std::vector<ListFileName> inGermanOrder(std::vector<ListFileName> names);

// The path, in the file system's bytes, of the file called name in folder.
QByteArray pathInFolder(const QDir &folder, const QByteArray &name);

// The path of the file called name in folder. Names match without regard
// to case, as the classic lists expect: an exact match wins, otherwise the
// first entry whose name differs only in case. With neither, the exact
// path, so that opening it reports the file as missing.
QString resolveInFolder(const QDir &folder, const QString &name);
