#include "gamefixture.h"

#include <QTime>

using GameSetup = GameTest;

TEST_F(GameSetup, BoardHoldsThirtyUnmarkedLettersInReadingOrder)
{
    start({"Lesebuch"});
    guess("EXQ");
    game->setUpGame();

    // The top row reads A-O, the bottom row P-ß.
    const QString order = QStringLiteral("ABCDEFGHIJKLMNO") + QStringLiteral("PQRSTUVWXYZÄÖÜß");
    ASSERT_EQ(game->board().size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(game->board()[i].letter, order[i]) << i;
        EXPECT_FALSE(game->board()[i].marked) << i;
    }
}

TEST_F(GameSetup, MasksBoardLettersAndShowsEveryOtherCharacterOpen)
{
    const struct
    {
        const char16_t *word;
        const char16_t *masked;
    } cases[] = {
        {u"Autorennbahn", u" _ _ _ _ _ _ _ _ _ _ _ _"},
        {u"Schreibfüller", u" _ _ _ _ _ _ _ _ _ _ _ _ _"},
        {u"Blau-Weiß", u" _ _ _ _ - _ _ _ _"},
        {u"New York 1999", u" _ _ _   _ _ _ _   1 9 9 9"},
        {u"Café", u" _ _ _ é"},
        {u"GROẞ", u" _ _ _ _"},
        {u"x_y", u" _ _ _"},
    };
    for (const auto &c : cases) {
        start({QString::fromUtf16(c.word)});
        EXPECT_EQ(game->currentWord(), QString::fromUtf16(c.word));
        EXPECT_EQ(game->maskedWord(), QString::fromUtf16(c.masked)) << QString::fromUtf16(c.word);
        expectMaskedFormOf(game->currentWord(), game->maskedWord());
    }
}

TEST_F(GameSetup, ClearsMissesDrawingAndSolutionButNotTheTallies)
{
    start({"Haus"});
    guess("XYQZJK"); // six misses
    ASSERT_EQ(game->missCount(), 6);
    guess("VWPO"); // ten: lost, and the new-word command set up the next game
    EXPECT_EQ(game->lostTally(), 1);

    EXPECT_EQ(game->missCount(), 0);
    EXPECT_TRUE(game->solution().isEmpty());
    EXPECT_FALSE(game->isWon()); // the drawing area is empty again
    EXPECT_EQ(game->wonTally(), 0);
    EXPECT_EQ(game->hintTally(), 0);
}

TEST_F(GameSetup, StartUpSeedsFromTheClockAndReadsTheChooserFolder)
{
    folder.write(QStringLiteral("andere.txt"), "Baum\r\n");
    const auto clock = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
    const double before = clock();
    start({"Haus"});
    const double after = clock();
    // Seeded with the seconds since midnight of the start-up itself (a
    // start across midnight sees the clock go back to 0).
    const double seed = random.seededWith();
    if (before <= after)
        EXPECT_TRUE(seed >= before && seed <= after) << before << " <= " << seed << " <= " << after;
    else
        EXPECT_TRUE(seed >= before || seed <= after) << seed;
    EXPECT_EQ(game->fileListNames(), (QStringList{"andere.txt", "ZARMEK.TXT"}));
    EXPECT_FALSE(game->isFileListShown());
    EXPECT_EQ(game->wonTally(), 0);
    EXPECT_EQ(game->lostTally(), 0);
    EXPECT_EQ(game->hintTally(), 0);
}
