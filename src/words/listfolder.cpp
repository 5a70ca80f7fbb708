#include "words/listfolder.h"

#include "platform/core/filenames.h"
#include "platform/core/germanorder.h"
#include "platform/core/text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
        else if ((u >= 0x80 && u <= 0x9F) || u == 0x2028 || u == 0x2029
                 || text::isDirectionControl(u))
            c = QChar(kReplacementMark);
    }
    return shown;
}

std::vector<ListFileName> listFileNames(const QDir &folder)
{
    std::vector<ListFileName> names;
#ifdef Q_OS_UNIX
    // Read by the folder's own bytes: the toolkit's listing leaves out every
    // name that is not valid UTF-8, as old archives hold them. The folder is
    // opened by the path it was given ("." for the folder the game started
    // in) and its entries are looked at through that handle, so a folder of
    // any depth is listed, also one whose absolute path is too long to be
    // told.
    const QByteArray path = QFile::encodeName(folder.path());
    const int handle =
        ::open(path.isEmpty() ? "." : path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return names;
    DIR *dir = ::fdopendir(handle);
    if (!dir) {
        ::close(handle);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!namedLikeList(name))
            continue;
        // Files and links to files; folders, FIFOs and devices are left out.
        struct stat info = {};
        if (::fstatat(handle, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            continue;
        names.push_back({name, shownFileName(name)});
    }
    ::closedir(dir); // and with it the handle
#else
    for (const QString &name : folder.entryList(QDir::Files, QDir::NoSort)) {
        const QByteArray bytes = fileSystemName(name);
        if (namedLikeList(bytes))
            names.push_back({bytes, shownFileName(bytes)});
    }
#endif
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
