#include "words/listfolder.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
bool namedLikeList(const QString &name)
{
    return name.size() > 4 && name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}
} // namespace

QStringList listFileNames(const QDir &folder)
{
    // Files and links to files; hidden names, folders, FIFOs and devices are
    // left out by the filter.
    QStringList names;
    for (const QString &name : folder.entryList(QDir::Files, QDir::NoSort)) {
        if (namedLikeList(name))
            names.append(name);
    }
    return names;
}

QStringList inGermanOrder(QStringList names)
{
    // The collation loads a good deal of ICU's data, worth it only when
    // there is something to order.
    if (names.size() < 2)
        return names;
    // German order, as a German reader looks names up: Äpfel beside Apfel,
    // capitals and small letters alike. Names the collation holds equal are
    // ordered by their code units, so the folder's own listing order never
    // shows.
    QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    german.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&german](const QString &a, const QString &b) {
        const int order = german.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

QStringList listFilesInFolder(const QDir &folder)
{
    return inGermanOrder(listFileNames(folder));
}

QString resolveInFolder(const QDir &folder, const QString &name)
{
    const QString exact = folder.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return exact;
}
