#include "platform/core/germantext.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

TEST(GermanText, BoardLettersAreTheThirtyLettersInBothCases)
{
    const QString board = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß");
    const QString small = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß");
    for (qsizetype i = 0; i < board.size(); ++i) {
        EXPECT_TRUE(german::isBoardLetter(board[i]));
        EXPECT_TRUE(german::isBoardLetter(small[i]));
        EXPECT_EQ(german::smallForm(board[i]), small[i]) << board[i];
    }
    for (const QChar c : QStringLiteral(" -'0éÉ_")) {
        EXPECT_FALSE(german::isBoardLetter(c)) << c;
        EXPECT_EQ(german::smallForm(c), c);
    }
}

TEST(GermanText, TypedCharactersNameTheirBoardLetter)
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
        EXPECT_EQ(german::boardLetterForTyped(c.typed), c.letter) << c.typed;
}

TEST(GermanText, ACharacterIsTheGuessedLetterInEitherCaseUmlautsAndSharpSPaired)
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
        EXPECT_EQ(german::isLetterIgnoringCase(QStringView(c.character), QChar(c.letter)), c.is)
            << QString::fromUtf16(c.character) << " against " << QChar(c.letter);
    }
}
