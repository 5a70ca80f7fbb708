#include "platform/core/listfiledecoder.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

TEST(Windows1252, DecodesEveryByteAsTheCodePageDoes)
{
    // 0x80-0x9F, where Windows-1252 differs from Latin-1, as the code page
    // shows them; the five bytes it leaves undefined stand for the C1
    // control of the same number.
    const char16_t high[32] = {
        u'€',      u'\u0081', u'‚', u'ƒ', u'„', u'…',      u'†', u'‡',      // 0x80
        u'ˆ',      u'‰',      u'Š', u'‹', u'Œ', u'\u008D', u'Ž', u'\u008F', // 0x88
        u'\u0090', u'‘',      u'’', u'“', u'”', u'•',      u'–', u'—',      // 0x90
        u'˜',      u'™',      u'š', u'›', u'œ', u'\u009D', u'ž', u'Ÿ',      // 0x98
    };
    for (int b = 0x00; b <= 0xFF; ++b) {
        const char byte = static_cast<char>(b);
        const QString decoded = decodeWindows1252(QByteArrayView(&byte, 1));
        ASSERT_EQ(decoded.size(), 1) << b;
        // Everywhere else each byte is the character of the same number.
        const char16_t expected = (b >= 0x80 && b <= 0x9F) ? high[b - 0x80] : char16_t(b);
        EXPECT_EQ(decoded[0].unicode(), expected) << "byte 0x" << std::hex << b;
    }
    EXPECT_EQ(decodeWindows1252("Schreibf\xFCller \x80 Stra\xDF"
                                "e"),
              QStringLiteral("Schreibfüller € Straße"));
}

TEST(EightBitLine, IsUtf8WhenValidElseWindows1252)
{
    const struct
    {
        QByteArray bytes;
        const char16_t *decoded;
    } cases[] = {
        {"plain ascii", u"plain ascii"},
        {"Schreibf\xC3\xBCller", u"Schreibfüller"},
        {"\xEF\xBB\xBFWort", u"\uFEFFWort"}, // a mark inside a file is a character
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // four-byte sequence
        {"\x7F", u"\u007F"},                 // the edges of each length
        {"\xC2\x80", u"\u0080"},
        {"\xDF\xBF", u"\u07FF"},
        {"\xE0\xA0\x80", u"\u0800"},
        {"\xED\x9F\xBF", u"\uD7FF"}, // before the surrogates
        {"\xEE\x80\x80", u"\uE000"}, // after them
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x90\x80\x80", u"\U00010000"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"}, // the last code point
        {"\xED\xBF\xBF", u"í¿¿"},            // the last surrogate
        {"f\xFCr", u"für"},                  // Windows-1252 ü
        {"\xC0\x80", u"À€"},                 // overlong NUL
        {"\xE0\x80\xAF", u"à€¯"},            // overlong slash
        {"\xED\xA0\x80", u"í\u00A0€"},       // a surrogate
        {"\xF4\x90\x80\x80", u"ô\u0090€€"},  // beyond U+10FFFF
        {"B\xC3\xA4r\xC3", u"BÃ¤rÃ"},        // cut short at the end
        {"\x80", u"€"},                      // stray continuation byte
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decodeEightBitLine(c.bytes), QStringView(c.decoded).toString())
            << c.bytes.toHex().toStdString();
    }
}

TEST(Utf16, AnUnpairedSurrogateOrALoneLastByteIsABrokenCharacter)
{
    const struct
    {
        const char16_t *units;
        const char16_t *decoded;
    } cases[] = {
        {u"\uD7FF\uE000", u"\uD7FF\uE000"}, // around the surrogates
        {u"\xD800\xDC00", u"\U00010000"},   // the first pair and the last
        {u"\xDBFF\xDFFF", u"\U0010FFFF"},
        {u"a\xD800", u"a\uFFFD"}, // a high surrogate alone, at both ends of its range
        {u"\xDBFF"
         u"a",
         u"\uFFFDa"},
        {u"\xDC00"
         u"a",
         u"\uFFFDa"}, // a low one alone
        {u"a\xDFFF", u"a\uFFFD"},
        {u"\xD800\xD800\xDC00", u"\uFFFD\U00010000"},
        {u"\xDC00\xD800", u"\uFFFD\uFFFD"}, // the wrong way round
    };
    for (const auto &c : cases) {
        const QStringView units(c.units);
        QByteArray little;
        QByteArray big;
        for (const QChar u : units) {
            little += char(u.unicode() & 0xFF);
            little += char(u.unicode() >> 8);
            big += char(u.unicode() >> 8);
            big += char(u.unicode() & 0xFF);
        }
        const QString expected = QStringView(c.decoded).toString();
        EXPECT_EQ(decodeUtf16(little, true), expected) << units.toString();
        EXPECT_EQ(decodeUtf16(big, false), expected) << units.toString();
    }
    // Three bytes: a, and half a character.
    EXPECT_EQ(decodeUtf16(QByteArray("a\0b", 3), true), QStringLiteral("a\uFFFD"));
    EXPECT_EQ(decodeUtf16(QByteArray("\0ab", 3), false), QStringLiteral("a\uFFFD"));
}
