#include "platform/listfiledecoder.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

TEST(Windows1252, DecodesEveryByteAsTheCodePageDoes)
{
    const struct
    {
        unsigned char byte;
        char16_t expected;
    } cases[] = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8A, u'\u0160'},
        {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x96, u'\u2013'},
        {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xC4, u'Ä'},
        {0xDF, u'ß'},      {0xE4, u'ä'},      {0xFC, u'ü'},      {0xFF, u'ÿ'},
        {0x00, u'\0'},
    };
    for (const auto &c : cases) {
        const char byte = static_cast<char>(c.byte);
        const QString decoded = decodeWindows1252(QByteArrayView(&byte, 1));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded[0].unicode(), c.expected) << int(c.byte);
    }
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
