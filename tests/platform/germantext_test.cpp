/*
 * Checks the rules by which the game takes German text apart: which characters are board letters,
 * how upper and lower case pair up, and where one character ends and the next begins. A character
 * here may be several code units, a letter together with combining marks or invisible format
 * characters. Splitting comes first; the letter is then read from the whole character, so f with a
 * joiner is still f, while e with an accent is no E. Most tests are tables that include the
 * neighbours just outside a range, where a wrong bound would show.
 */
#include "platform/core/germantext.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

TEST(GermanText, BoardLettersAreTheThirtyLettersInBothCases)
{
    // The two strings run in parallel: the same index holds a letter and its small form. ß stands
    // in both, as its own small form.
    const QString board = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß");
    const QString small = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß");
    for (qsizetype i = 0; i < board.size(); ++i) {
        EXPECT_TRUE(german::isBoardLetter(board[i]));
        EXPECT_TRUE(german::isBoardLetter(small[i]));
        EXPECT_EQ(german::smallForm(board[i]), small[i]) << board[i];
    }
    // The neighbours of each range of letters, and of the capital sharp s.
    for (const QChar c : QStringLiteral(" -'0éÉ_@[`{ÃÅÕ×ÛÝãåõ÷ûýÞà\u1E9D\u1E9F")) {
        EXPECT_FALSE(german::isBoardLetter(c)) << c;
        // A character that is no board letter comes back unchanged, even É, which does have a
        // small form in Unicode.
        EXPECT_EQ(german::smallForm(c), c);
    }
    EXPECT_TRUE(german::isBoardLetter(QChar(0x1E9E)));
    EXPECT_EQ(german::smallForm(QChar(0x1E9E)), u'ß');
}

// Below U+0300 each code unit is a character of its own, but below the
// blank (controls) and the soft hyphen (which shows nothing).
TEST(GermanText, EachUnitIsACharacterUpToTheCombiningMarks)
{
    // False does not mean that units belong together: U+0370 is a character by itself but lies
    // above the limit. U+02FF is still within it, and U+00AC and U+00AE are the neighbours of the
    // soft hyphen. Empty text counts as true.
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
        EXPECT_EQ(german::eachUnitIsACharacter(QStringView(c.text)), c.each)
            << QStringView(c.text).toString();
}

TEST(GermanText, TypedCharactersNameTheirBoardLetter)
{
    // The result is the capital, or ß for both forms of sharp s. A null QChar says that the typed
    // character has no place on the board.
    const struct
    {
        QChar typed;
        QChar letter;
    } cases[] = {
        {u'a', u'A'}, {u'Z', u'Z'},          {u'ä', u'Ä'},    {u'Ö', u'Ö'},    {u'ü', u'Ü'},
        {u'ß', u'ß'}, {QChar(0x1E9E), u'ß'}, {u'1', QChar()}, {u'é', QChar()}, {u' ', QChar()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(german::boardLetterForTyped(c.typed), c.letter) << c.typed;
}

TEST(GermanText, ACharacterIsTheGuessedLetterInEitherCaseUmlautsAndSharpSPaired)
{
    // The character is compared as a whole: e followed by U+0301 is not E, although its first unit
    // is. Umlauts are not reduced to their vowels either, so u does not match Ü.
    const struct
    {
        const char16_t *character;
        char16_t letter;
        bool is;
    } cases[] = {
        {u"e", u'E', true},
        {u"E", u'E', true},
        {u"L", u'L', true},
        {u"ü", u'Ü', true},
        {u"Ü", u'Ü', true},
        {u"u", u'Ü', false},
        {u"ß", u'ß', true},
        {u"ẞ", u'ß', true},
        {u"s", u'ß', false},
        {u"é", u'E', false},
        {u"e\u0301", u'E', false}, // an accented e is
                                   // another letter
        {u"a", u'Ä', false},
        {u"A", u'B', false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(german::isLetterIgnoringCase(QStringView(c.character), QChar(c.letter)), c.is)
            << QString::fromUtf16(c.character) << " against " << QChar(c.letter);
    }
}

// Unicode 14's Default_Ignorable_Code_Point: the first and last code point
// of each range, and the neighbours on either side.
TEST(GermanText, DefaultIgnorableCodePointsAreUnicodesList)
{
    // The loop below expects both neighbours of a range to be outside the set. A range that
    // directly adjoins another must therefore be merged with it, not listed on its own.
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
        // The cast makes the message show the code point as a hexadecimal number.
        EXPECT_FALSE(german::isDefaultIgnorable(r.first - 1)) << std::hex << unsigned(r.first - 1);
        EXPECT_TRUE(german::isDefaultIgnorable(r.first)) << std::hex << unsigned(r.first);
        EXPECT_TRUE(german::isDefaultIgnorable(r.last)) << std::hex << unsigned(r.last);
        EXPECT_FALSE(german::isDefaultIgnorable(r.last + 1)) << std::hex << unsigned(r.last + 1);
    }
    // None of these is ignorable, though U+0301 joins the letter before it by another rule, as a
    // combining mark. The casts give all the values one type, which a braced list in a range-based
    // for needs.
    for (const char32_t c :
         {u'a', u' ', u'_', char16_t(0x0301), char16_t(0x0600), char16_t(0x2028)})
        EXPECT_FALSE(german::isDefaultIgnorable(c)) << std::hex << unsigned(c);
}

TEST(GermanText, AnInvisibleFormatCharacterJoinsTheCharacterBesideIt)
{
    // An invisible character goes with the one before it; at the start of the text, where there is
    // none, with the one after. The first text has eight code units but seven characters, since
    // U+200C stays with the f.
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
        // Turned into strings, so that contents are compared and not the addresses of the
        // literals.
        for (const char16_t *character : c.characters)
            expected.push_back(QStringView(character).toString());
        std::vector<QString> got;
        for (const QStringView character : german::characters(QStringView(c.text)))
            got.push_back(character.toString());
        EXPECT_EQ(got, expected) << QStringView(c.text).toString();
    }
}

TEST(GermanText, ABoardLetterWithInvisibleFormatCharactersIsThatLetter)
{
    // The letter keeps the case in which it was written, and the format characters are collected
    // in order from both sides of it: U+00AD before and U+FE0F after Ä give the two together. Two
    // letters, a digit or an accented letter yield no board letter, but their format characters
    // are still returned.
    const struct
    {
        const char16_t *character;
        char16_t letter; // or 0 for none
        const char16_t *formatCharacters;
    } cases[] = {
        {u"f", u'f', u""},
        {u"f\u200C", u'f', u"\u200C"},
        {u"\u2060T", u'T', u"\u2060"},
        {u"\u00AD\u00C4\uFE0F", u'Ä', u"\u00AD\uFE0F"},
        {u"a\U000E0100", u'a', u"\U000E0100"},
        {u"\u1E9E\u200D", u'\u1E9E', u"\u200D"},
        {u"\u200D", 0, u"\u200D"},
        {u"ab", 0, u""},
        {u"a\u200Cb", 0, u"\u200C"},
        {u"e\u0301\u200C", 0, u"\u200C"},
        {u"1\u200C", 0, u"\u200C"},
    };
    for (const auto &c : cases) {
        const QStringView character(c.character);
        // A letter of 0 makes a null QChar, the answer expected when there is no board letter.
        EXPECT_EQ(german::boardLetterOf(character), QChar(c.letter)) << character.toString();
        EXPECT_EQ(german::isBoardLetter(character), c.letter != 0) << character.toString();
        EXPECT_EQ(german::formatCharactersOf(character), QStringView(c.formatCharacters).toString())
            << character.toString();
        if (c.letter != 0) {
            // The table holds the letter as written, while guesses are made with the board's form,
            // so boardLetterForTyped converts it first: f to F, U+1E9E to ß.
            EXPECT_TRUE(german::isLetterIgnoringCase(character,
                                                     german::boardLetterForTyped(QChar(c.letter))))
                << character.toString();
        }
    }
    // The counter-check: ignoring the joiner must not make the character match a different letter.
    EXPECT_FALSE(german::isLetterIgnoringCase(u"f\u200C", u'L'));
}
