#include "platform/core/listfiledecoder.h"

#include <array>

namespace {

// 0x80-0x9F of Windows-1252. The five bytes the code page leaves undefined
// map to the C1 control of the same number, as Windows itself does.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // Latin-1 agrees with Windows-1252 but for 0x80-0x9F; those few are
    // mended afterwards.
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && u <= 0x9F)
            c = QChar(kHighControls[u - 0x80]);
    }
    return text;
}

QString decodeEightBitLine(QByteArrayView line)
{
    // Qt's check refuses overlong forms, surrogates, code points beyond
    // U+10FFFF and a sequence cut off at the end of the line.
    if (!line.isValidUtf8())
        return decodeWindows1252(line);
    // QString::fromUtf8 drops a byte-order mark that starts the text; in a
    // line it is a character.
    QString text = QString::fromUtf8(line);
    if (line.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar::ByteOrderMark);
    return text;
}

QString decodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    QString text;
    text.reserve(bytes.size() / 2 + 1);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text +=
            QChar(static_cast<char16_t>(littleEndian ? second << 8 | first : first << 8 | second));
    }
    if (bytes.size() % 2 == 1)
        text += QChar::ReplacementCharacter;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}
