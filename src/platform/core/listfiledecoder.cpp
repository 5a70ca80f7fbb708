#include "platform/core/listfiledecoder.h"

#include <QStringDecoder>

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

QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool isNonAsciiUtf8(QByteArrayView bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return validator.isCompleteAndValid() && validator.sawNonAscii();
}

QString decodeUtf16Units(QStringView units)
{
    QString text = units.toString();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

void Utf8Validator::feed(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (!m_valid)
            return;
        const auto b = static_cast<std::uint8_t>(byte);
        if (m_pending > 0) {
            if (b < m_lowest || b > m_highest) {
                m_valid = false;
                return;
            }
            --m_pending;
            m_lowest = 0x80;
            m_highest = 0xBF;
            continue;
        }
        if (b < 0x80)
            continue;
        m_sawNonAscii = true;
        // Ranges of the second byte exclude overlong forms, surrogates and
        // code points beyond U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            m_pending = 1;
        } else if (b == 0xE0) {
            m_pending = 2;
            m_lowest = 0xA0;
        } else if (b >= 0xE1 && b <= 0xEC) {
            m_pending = 2;
        } else if (b == 0xED) {
            m_pending = 2;
            m_highest = 0x9F;
        } else if (b >= 0xEE && b <= 0xEF) {
            m_pending = 2;
        } else if (b == 0xF0) {
            m_pending = 3;
            m_lowest = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            m_pending = 3;
        } else if (b == 0xF4) {
            m_pending = 3;
            m_highest = 0x8F;
        } else {
            m_valid = false;
        }
    }
}
