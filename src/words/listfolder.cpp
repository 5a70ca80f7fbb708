#include "words/listfolder.h"

#include "platform/core/fileaccess.h"
#include "platform/core/filenames.h"
#include "platform/core/germanorder.h"
#include "platform/core/text.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool namedLikeList(const QByteArray &name)
{
    return name.size() > 4 && name.sliced(name.size() - 4).compare(".txt", Qt::CaseInsensitive) == 0
        && !name.startsWith('.');
}

constexpr char16_t kReplacementMark = u'\uFFFD';

} // namespace

QString shownFileName(const QByteArray &bytes)
{
    // Undecodable bytes come out as the replacement mark.
    QString shown = QString::fromUtf8(bytes);
    for (QChar &c : shown) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u)); // the Control Pictures block
        else if (u == 0x7F)
            c = QChar(u'\u2421');
        else if (text::isControl(u) || text::isDirectionControl(u))
            c = QChar(kReplacementMark);
    }
    return shown;
}

std::vector<ListFileName> listFileNames(const QDir &folder)
{
    std::vector<ListFileName> names;
    for (QByteArray &name : fileaccess::regularFileNames(folder.path())) {
        if (namedLikeList(name))
            names.push_back({name, shownFileName(name)});
    }
    return names;
}

std::vector<ListFileName> inGermanOrder(std::vector<ListFileName> names)
{
    // The collation loads a good deal of ICU's data, worth it only when
    // there is something to order.
    if (names.size() < 2)
        return names;
    // German order, as a German reader looks names up: Äpfel beside Apfel,
    // capitals and small letters alike. Names the collation holds equal are
    // ordered by their code units, then their bytes, so the folder's own
    // listing order never shows.
    const GermanOrder german;
    std::sort(names.begin(), names.end(), [&german](const ListFileName &a, const ListFileName &b) {
        const int order = german.compare(a.shown, b.shown);
        if (order != 0)
            return order < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.bytes < b.bytes;
    });
    return names;
}

QByteArray pathInFolder(const QDir &folder, const QByteArray &name)
{
    // By the folder's path as given, as the listing reads it.
    const QByteArray path = fileSystemName(folder.path());
    return (path.isEmpty() ? QByteArray(".") : path) + '/' + name;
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
