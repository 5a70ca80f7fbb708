#include "words/listindex.h"

#include "platform/core/listfiledecoder.h"

#include <QStringList>

#include <algorithm>

namespace {

QStringList linesOf(QByteArrayView index)
{
    const bool littleEndian = index.startsWith("\xFF\xFE");
    if (littleEndian || index.startsWith("\xFE\xFF"))
        return decodeUtf16(index.sliced(2), littleEndian).replace(u'\r', u'\n').split(u'\n');
    if (index.startsWith("\xEF\xBB\xBF"))
        index = index.sliced(3);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= index.size(); ++i) {
        if (i < index.size() && index[i] != '\r' && index[i] != '\n')
            continue;
        lines << decodeEightBitLine(index.sliced(start, i - start));
        start = i + 1;
    }
    return lines;
}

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
    for (const QString &line : linesOf(index)) {
        const QString name = line.trimmed();
        if (!isListName(name))
            continue;
        const QByteArray bytes = name.toUtf8();
        if (std::none_of(names.begin(), names.end(),
                         [&bytes](const ListFileName &known) { return known.bytes == bytes; }))
            names.push_back({bytes, shownFileName(bytes)});
    }
    return names;
}
