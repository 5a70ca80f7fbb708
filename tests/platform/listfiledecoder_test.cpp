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

TEST(Utf8Validator, AcceptsOnlyWellFormedUtf8FedInAnyPieces)
{
    const struct
    {
        QByteArray bytes;
        bool valid;
        bool nonAscii;
    } cases[] = {
        {"plain ascii", true, false},
        {"Schreibf\xC3\xBCller", true, true},
        {"\xEF\xBB\xBFWort", true, true},
        {"\xF0\x9F\x98\x80", true, true},  // four-byte sequence
        {"f\xFCr", false, true},           // Windows-1252 ü
        {"\xC0\x80", false, true},         // overlong NUL
        {"\xE0\x80\xAF", false, true},     // overlong slash
        {"\xED\xA0\x80", false, true},     // a surrogate
        {"\xF4\x90\x80\x80", false, true}, // beyond U+10FFFF
        {"\xC3", false, true},             // cut short at the end
        {"\x80", false, true},             // stray continuation byte
    };
    for (const auto &c : cases) {
        for (qsizetype split = 0; split <= c.bytes.size(); ++split) {
            Utf8Validator validator;
            validator.feed(QByteArrayView(c.bytes).first(split));
            validator.feed(QByteArrayView(c.bytes).sliced(split));
            EXPECT_EQ(validator.isCompleteAndValid(), c.valid) << c.bytes.toHex().toStdString();
            EXPECT_EQ(validator.sawNonAscii(), c.nonAscii) << c.bytes.toHex().toStdString();
        }
    }
}
