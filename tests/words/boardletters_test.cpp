#include "words/boardletters.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

TEST(BoardLetters, AreTheThirtyLettersInBothCases)
{
    const QString board = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß");
    const QString small = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß");
    for (qsizetype i = 0; i < board.size(); ++i) {
        EXPECT_TRUE(isBoardLetter(board[i]));
        EXPECT_TRUE(isBoardLetter(small[i]));
        EXPECT_EQ(smallForm(board[i]), small[i]) << board[i];
    }
    // The neighbours of each range of letters, and of the capital sharp s.
    for (const QChar c : QStringLiteral(" -'0éÉ_@[`{ÃÅÕ×ÛÝãåõ÷ûýÞà\u1E9D\u1E9F")) {
        EXPECT_FALSE(isBoardLetter(c)) << c;
        EXPECT_EQ(smallForm(c), c);
    }
    EXPECT_TRUE(isBoardLetter(QChar(0x1E9E)));
    EXPECT_EQ(smallForm(QChar(0x1E9E)), u'ß');
}

TEST(BoardLetters, TypedCharactersNameTheirBoardLetter)
{
    const struct
    {
        QChar typed;
        QChar letter;
    } cases[] = {
        {u'a', u'A'}, {u'Z', u'Z'},          {u'ä', u'Ä'},    {u'Ö', u'Ö'},    {u'ü', u'Ü'},
        {u'ß', u'ß'}, {QChar(0x1E9E), u'ß'}, {u'1', QChar()}, {u'é', QChar()}, {u' ', QChar()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boardLetterForTyped(c.typed), c.letter) << c.typed;
}

TEST(BoardLetters, ACharacterIsTheGuessedLetterInEitherCaseUmlautsAndSharpSPaired)
{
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
        EXPECT_EQ(isLetterIgnoringCase(QStringView(c.character), QChar(c.letter)), c.is)
            << QString::fromUtf16(c.character) << " against " << QChar(c.letter);
    }
}

TEST(BoardLetters, ABoardLetterWithInvisibleFormatCharactersIsThatLetter)
{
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
        EXPECT_EQ(boardLetterOf(character), QChar(c.letter)) << character.toString();
        EXPECT_EQ(isBoardLetter(character), c.letter != 0) << character.toString();
        EXPECT_EQ(formatCharactersOf(character), QStringView(c.formatCharacters).toString())
            << character.toString();
        if (c.letter != 0) {
            EXPECT_TRUE(isLetterIgnoringCase(character, boardLetterForTyped(QChar(c.letter))))
                << character.toString();
        }
    }
    EXPECT_FALSE(isLetterIgnoringCase(u"f\u200C", u'L'));
}
