#include "gamefixture.h"

#include "words/boardletters.h"

using Guess = GameTest;

TEST_F(Guess, UncoversEveryOccurrenceInItsOwnCase)
{
    // Positions count from 1 in the masked word, as the player sees them.
    const struct
    {
        const char16_t *word;
        const char16_t *letters;
        const char16_t *masked;
    } cases[] = {
        {u"Lesebuch", u"E", u" _ e _ e _ _ _ _"},
        {u"Lesebuch", u"EL", u" L e _ e _ _ _ _"},
        {u"Autorennbahn", u"A", u" A _ _ _ _ _ _ _ _ a _ _"},
        {u"Sommerferien", u"S", u" S _ _ _ _ _ _ _ _ _ _ _"},
        {u"Sommerferien", u"SM", u" S _ m m _ _ _ _ _ _ _ _"},
        {u"Schreibfüller", u"Ü", u" _ _ _ _ _ _ _ _ ü _ _ _ _"},
        {u"Straße", u"ß", u" _ _ _ _ ß _"},
        {u"ÄRGER", u"Ä", u" Ä _ _ _ _"},
    };
    for (const auto &c : cases) {
        start({QString::fromUtf16(c.word)});
        guess(QString::fromUtf16(c.letters));
        EXPECT_EQ(game->maskedWord(), QString::fromUtf16(c.masked))
            << QString::fromUtf16(c.word) << " " << QString::fromUtf16(c.letters);
        expectMaskedFormOf(game->currentWord(), game->maskedWord());
        EXPECT_EQ(game->missCount(), 0);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(Guess, MarksTheLetterAndCountsARepeatedMissAgain)
{
    start({"Lesebuch"});
    const int x = Game::boardIndexOf(u'X');
    game->guessLetter(x);
    EXPECT_TRUE(game->board()[x].marked);
    EXPECT_EQ(game->missCount(), 1);
    game->guessLetter(x);
    EXPECT_TRUE(game->board()[x].marked);
    EXPECT_EQ(game->missCount(), 2);

    guess("E");
    const QString afterHit = game->maskedWord();
    guess("E");
    EXPECT_EQ(game->maskedWord(), afterHit);
    EXPECT_EQ(game->missCount(), 2);
}

TEST_F(Guess, EachMissCountsAndTheTenthLoses)
{
    start({"Lesebuch", "Haus"});
    const QString word = game->currentWord();
    const QString misses = QStringLiteral("QWXYZJKPÖÄ"); // in neither word

    for (int n = 1; n <= 9; ++n) {
        guess(misses.mid(n - 1, 1));
        EXPECT_EQ(game->missCount(), n);
    }
    EXPECT_TRUE(messages.shown.empty());

    // While the loss message is open the tenth miss and the word are
    // shown and the lost tally is raised already.
    bool checkedWhileOpen = false;
    messages.onShow = [&](const FakeMessageBox::Shown &shown) {
        if (shown.prompt != QStringLiteral("Du hast verloren!\r"))
            return;
        checkedWhileOpen = true;
        EXPECT_EQ(game->missCount(), 10);
        EXPECT_FALSE(game->isWon());
        EXPECT_EQ(game->solution(), word);
        EXPECT_EQ(game->lostTally(), 1);
    };
    guess(misses.mid(9, 1));
    EXPECT_TRUE(checkedWhileOpen);
    EXPECT_EQ(messages.shown,
              (std::vector<FakeMessageBox::Shown>{
                  box(QStringLiteral("Du hast verloren!\r"), QStringLiteral("Riviridovov")),
                  box(QStringLiteral("Neues Wort wurde ausgewählt!\r"),
                      QStringLiteral("RYF-Riviridovov")),
              }));
    // The next game is set up by the new-word command and nothing of the
    // lost one is carried over.
    EXPECT_NE(game->currentWord(), word);
    EXPECT_EQ(game->missCount(), 0);
    EXPECT_TRUE(game->solution().isEmpty());
    EXPECT_EQ(game->wonTally(), 0);
    for (const BoardItem &item : game->board())
        EXPECT_FALSE(item.marked);
}

TEST_F(Guess, TheLosingLetterIsNotUncoveredInTheNextGame)
{
    // "Ä" is the tenth miss on "Haus" and the only letter of the next word.
    random.scriptIndex(0, 2); // "Haus" sorts before "Ä"
    start({"Haus", "Ä"});
    ASSERT_EQ(game->currentWord(), QStringLiteral("Haus"));
    guess("QWXYZJKPÖÄ");
    EXPECT_EQ(game->currentWord(), QStringLiteral("Ä"));
    EXPECT_EQ(game->maskedWord(), QStringLiteral(" _"));
    EXPECT_EQ(game->wonTally(), 0);
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(Guess, UncoveringTheLastLetterWinsAtAnyMissCount)
{
    for (const int missesFirst : {0, 6, 9}) {
        start({"Oma", "Opa"});
        const QString word = game->currentWord();
        guess(QStringLiteral("QWXYZJKLÖ").left(missesFirst));
        ASSERT_EQ(game->missCount(), missesFirst);

        bool checkedWhileOpen = false;
        messages.onShow = [&](const FakeMessageBox::Shown &shown) {
            if (shown.prompt != QStringLiteral("Du hast gewonnen!\r"))
                return;
            checkedWhileOpen = true;
            // The misses so far stay, and the game is won.
            EXPECT_EQ(game->missCount(), missesFirst);
            EXPECT_TRUE(game->isWon()) << missesFirst << " misses first";
            EXPECT_EQ(game->wonTally(), 1);
            EXPECT_FALSE(game->maskedWord().contains(u'_'));
        };
        guess(word.toUpper());
        EXPECT_TRUE(checkedWhileOpen) << missesFirst;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0],
                  box(QStringLiteral("Du hast gewonnen!\r"), QStringLiteral("Riviridovov")));
        // The next game follows at once.
        EXPECT_EQ(game->missCount(), 0);
        EXPECT_FALSE(game->isWon()); // an empty drawing
        EXPECT_NE(game->currentWord(), word);
        EXPECT_EQ(game->lostTally(), 0);
        messages.onShow = nullptr;
    }
}

TEST_F(Guess, WordsWithNonBoardCharactersCanBeWon)
{
    for (const char16_t *word : {u"x_y", u"Blau-Weiß", u"Café", u"New York 1999"}) {
        start({QString::fromUtf16(word)});
        QString letters;
        for (const QChar c : QString::fromUtf16(word)) {
            const QChar letter = boardLetterForTyped(c);
            if (!letter.isNull())
                letters += letter;
        }
        ASSERT_FALSE(letters.isEmpty()) << "a line without a board letter is no word";
        guess(letters);
        EXPECT_EQ(game->wonTally(), 1) << QString::fromUtf16(word);
    }
}

TEST_F(Guess, AClickThatNamesNoLetterIsIgnored)
{
    start({"Haus"});
    for (const int index : {-1, 30, 1000}) {
        game->guessLetter(index);
        EXPECT_EQ(game->missCount(), 0);
        EXPECT_EQ(game->maskedWord(), QStringLiteral(" _ _ _ _"));
    }
    EXPECT_TRUE(messages.shown.empty());
}
