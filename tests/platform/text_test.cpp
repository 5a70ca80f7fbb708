#include "platform/core/text.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <vector>

// Below U+0300 each code unit is a character of its own, but below the
// blank (controls) and the soft hyphen (which shows nothing).
TEST(Text, EachUnitIsACharacterUpToTheCombiningMarks)
{
    const struct
    {
        const char16_t *text;
        bool each;
    } cases[] = {
        {u"Haus", true}, {u" \u02FF", true},  {u"\u00AC\u00AE", true},
        {u"", true},     {u"a\u0300", false}, {u"\u001F", false},
        {u"a\t", false}, {u"a\u00AD", false}, {u"\u0370", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::eachUnitIsACharacter(QStringView(c.text)), c.each)
            << QStringView(c.text).toString();
}

// Unicode 14's Default_Ignorable_Code_Point: the first and last code point
// of each range, and the neighbours on either side.
TEST(Text, DefaultIgnorableCodePointsAreUnicodesList)
{
    const struct
    {
        char32_t first;
        char32_t last;
    } ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    };
    for (const auto &r : ranges) {
        EXPECT_FALSE(text::isDefaultIgnorable(r.first - 1)) << std::hex << unsigned(r.first - 1);
        EXPECT_TRUE(text::isDefaultIgnorable(r.first)) << std::hex << unsigned(r.first);
        EXPECT_TRUE(text::isDefaultIgnorable(r.last)) << std::hex << unsigned(r.last);
        EXPECT_FALSE(text::isDefaultIgnorable(r.last + 1)) << std::hex << unsigned(r.last + 1);
    }
    for (const char32_t c :
         {u'a', u' ', u'_', char16_t(0x0301), char16_t(0x0600), char16_t(0x2028)})
        EXPECT_FALSE(text::isDefaultIgnorable(c)) << std::hex << unsigned(c);
}

TEST(Text, AnInvisibleFormatCharacterJoinsTheCharacterBesideIt)
{
    const struct
    {
        const char16_t *text;
        std::vector<const char16_t *> characters;
    } cases[] = {
        {u"Auf\u200Clage", {u"A", u"u", u"f\u200C", u"l", u"a", u"g", u"e"}},
        {u"Donau\u00ADdampf", {u"D", u"o", u"n", u"a", u"u\u00AD", u"d", u"a", u"m", u"p", u"f"}},
        {u"a\u200Bb", {u"a\u200B", u"b"}}, // a zero width space: no character of its own
        {u"\u200B\u2060ab", {u"\u200B\u2060a", u"b"}}, // at the start: with the first letter
        {u"\u200B", {u"\u200B"}},                      // nothing else to join
        {u"x\uFEFF\u202Ey", {u"x\uFEFF\u202E", u"y"}},
        {u"\U0001F408\uFE0F!", {u"\U0001F408\uFE0F", u"!"}},
        {u"a\U000E0100\U000E0001", {u"a\U000E0100\U000E0001"}},
        {u"e\u0301\u200C", {u"e\u0301\u200C"}},
    };
    for (const auto &c : cases) {
        std::vector<QString> expected;
        for (const char16_t *character : c.characters)
            expected.push_back(QStringView(character).toString());
        std::vector<QString> got;
        for (const QStringView character : text::characters(QStringView(c.text)))
            got.push_back(character.toString());
        EXPECT_EQ(got, expected) << QStringView(c.text).toString();
    }
}

// Two regional indicators are one flag, from the first of them (A, U+1F1E6)
// to the last (Z, U+1F1FF), also in a run that follows an emoji, where the
// toolkit's own splitting goes wrong.
TEST(Text, FlagsFromEitherEndOfTheRegionalIndicatorsAreOneCharacterEach)
{
    const struct
    {
        const char16_t *text;
        std::size_t characters;
    } cases[] = {
        {u"\U0001F1E6\U0001F1E8", 1},                               // AC, Ascension
        {u"\U0001F1FF\U0001F1FC", 1},                               // ZW, Zimbabwe
        {u"\U0001F408\U0001F1FF\U0001F1E6\U0001F1FF\U0001F1FC", 3}, // a cat, ZA, ZW
        {u"\U0001F408\U0001F1E6\U0001F1FF\U0001F1FF\U0001F1E6", 3}, // a cat, AZ, ZA
        {u"a\U0001F1FF\U0001F1FC\U0001F1FFb", 4},                   // a, ZW, a lone Z, b
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::characters(QStringView(c.text)).size(), c.characters)
            << QStringView(c.text).toString();
}

TEST(Text, TheControlsOfWritingDirectionAreTheEmbeddingsOverridesIsolatesAndMarks)
{
    for (const std::uint32_t c : {0x202A, 0x202C, 0x202E, 0x2066, 0x2069, 0x200E, 0x200F, 0x061C})
        EXPECT_TRUE(text::isDirectionControl(c)) << std::hex << c;
    for (const std::uint32_t c : {0x2029, 0x202F, 0x2065, 0x206A, 0x200D, 0x061B, 0x061D, 0x41})
        EXPECT_FALSE(text::isDirectionControl(c)) << std::hex << c;
    EXPECT_TRUE(text::holdsRightToLeftLetter(u"Haus\u05E9"));
    EXPECT_TRUE(text::holdsRightToLeftLetter(u"\u0639"));       // Arabic
    EXPECT_TRUE(text::holdsRightToLeftLetter(u"a\U00010800b")); // Cypriot, beyond 16 bits
    EXPECT_FALSE(text::holdsRightToLeftLetter(u"Haus\u202E1"));
}
