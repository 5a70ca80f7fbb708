#include "platform/core/fileaccess.h"

#include "platform/core/boundedread.h"
#include "platform/core/filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fileaccess {

FileBytes readRegularFile(const QByteArray &path, qint64 maxBytes)
{
    const QString name = nameFromFileSystem(path);
    const QFileInfo info(name);
    if (!info.exists())
        return {FileBytes::Outcome::Missing, {}};
    if (!info.isFile())
        return {FileBytes::Outcome::NotRegularFile, {}};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {FileBytes::Outcome::CannotOpen, {}};
    if (file.size() > maxBytes)
        return {FileBytes::Outcome::TooLarge, {}};
    return readAtMost(maxBytes,
                      [&file](char *buffer, qint64 size) { return file.read(buffer, size); });
}

std::vector<QByteArray> regularFileNames(const QString &folder)
{
    std::vector<QByteArray> names;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::NoSort))
        names.push_back(fileSystemName(name));
    return names;
}

} // namespace fileaccess
