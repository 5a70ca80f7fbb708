#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The working folder as the list chooser sees it.

// Bare names of the folder's files ending in ".TXT" in any case, hidden
// files left out, in the order the folder lists them.
QStringList listFileNames(const QDir &folder);

// The names in German alphabetical order without regard to case.
QStringList inGermanOrder(QStringList names);

// The folder's list file names in German order: both of the above.
QStringList listFilesInFolder(const QDir &folder);

// The path of the file called name in folder. Names match without regard
// to case, as the classic lists expect: an exact match wins, otherwise the
// first entry whose name differs only in case. With neither, the exact
// path, so that opening it reports the file as missing.
QString resolveInFolder(const QDir &folder, const QString &name);
