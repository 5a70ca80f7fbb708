#include "words/listindex.h"

#include "words/listfilereader.h"

#include <algorithm>

namespace {

bool isListName(const QString &name)
{
    // A scheme, a drive or a host needs a ":" or a "/"; a folder above or
    // below needs a "/", "\" or "..".
    return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && name.size() > 4
        && !name.startsWith(u'.') && !name.startsWith(u'#') && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(u':') && !name.contains(QLatin1String(".."));
}

} // namespace

std::vector<ListFileName> listNamesOfIndex(QByteArrayView index)
{
    std::vector<ListFileName> names;
    forEachListLine(index, [&names](const QString &line) {
        const QString name = line.trimmed();
        if (!isListName(name))
            return true;
        const QByteArray bytes = name.toUtf8();
        if (std::none_of(names.begin(), names.end(),
                         [&bytes](const ListFileName &known) { return known.bytes == bytes; }))
            names.push_back({bytes, shownFileName(bytes)});
        return true;
    });
    return names;
}
