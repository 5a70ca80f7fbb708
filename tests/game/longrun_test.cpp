// A long random session over odd words: after every click or command the
// game's invariants hold and exactly the expected message boxes were shown.
#include "gamefixture.h"

#include "support/gameinvariants.h"

#include <random>

using LongRun = GameTest;

namespace {
// The message boxes' titles as designed.
const QString kGameTitle = QStringLiteral("Riviridovov");
// Heads two different notices: that the list starts over, and that lines of a file were skipped.
const QString kListTitle = QStringLiteral("Wörterliste");
const QString kWindowTitle = QStringLiteral("RYF-Riviridovov");
const QString kHintTitle = QStringLiteral("T i p p");
const QString kQuitTitle = QStringLiteral("Programmende");
const QString kLoadErrorTitle = QStringLiteral("Ladefehler");
} // namespace

// Each step notes the state, carries out one action drawn from 0-99, works out which titles must
// follow from the noted state, and compares. Guesses take 80 of the 100 numbers, so that games are
// mostly played to their end.
TEST_F(LongRun, ManyRandomStepsKeepEveryInvariant)
{
    folder.write(QStringLiteral("GUT.TXT"), "Apfel\r\nBirne\r\n");
    // Holds just an empty line and so no word: choosing it must give the load error.
    folder.write(QStringLiteral("LEER.TXT"), "\r\n");
    start({"x_y", "Blau-Weiß", "Café", " ", "GROẞ", "Ä", "a", "Donaudampfschifffahrt",
           "  zwei  Blanks ", "1-2-3", "Ölß", "Haus", "Haus", QString(300, u'q')});
    const QStringList chooserFiles = game->fileListNames();

    // A fixed seed, and the standard lays down the numbers mt19937 yields, so each run asks for
    // the same actions and a reported step number can be found again.
    std::mt19937 steps(2026);
    long wins = 0;
    long losses = 0;
    for (long step = 0; step < 100000; ++step) {
        const int won = game->wonTally();
        const int lost = game->lostTally();
        const int hints = game->hintTally();
        // Has to be read before the action: a draw from a fully marked list clears the marks, and
        // afterwards nothing shows that the list had been used up.
        const bool listUsedUp = game->wordList().markedCount() == game->wordList().count();
        const int missesBefore = game->missCount();
        messages.shown.clear();

        std::vector<QString> expectedTitles;
        const auto action = static_cast<unsigned>(steps() % 100);
        if (action < 80) {
            const int index = static_cast<int>(steps() % 32) - 1; // -1 and 30 name no letter
            game->guessLetter(index);
            if (game->wonTally() != won) {
                // The next word is drawn as part of the win, so a used-up list reports its new
                // start right after the winning message.
                ++wins;
                expectedTitles = {kGameTitle};
                if (listUsedUp)
                    expectedTitles.push_back(kListTitle);
            } else if (game->lostTally() != lost) {
                ++losses;
                // The tenth miss loses, so there must have been nine before this guess.
                EXPECT_EQ(missesBefore, 9);
                expectedTitles = {kGameTitle};
                if (listUsedUp)
                    expectedTitles.push_back(kListTitle);
                expectedTitles.push_back(kWindowTitle);
            } else if (index < 0 || index >= 30) {
                // An index that names no letter must not cost a miss.
                EXPECT_EQ(game->missCount(), missesBefore);
            }
        } else if (action < 85) {
            game->giveHint();
            expectedTitles = {kHintTitle};
        } else if (action < 90) {
            game->newWord();
            if (listUsedUp)
                expectedTitles.push_back(kListTitle);
            expectedTitles.push_back(kWindowTitle);
        } else if (action < 92) {
            // The answer is queued before the question is asked. No keeps the session going, which
            // the check of endRequests after the loop confirms.
            messages.answerNext(MessageBoxResult::No);
            game->askToQuit();
            expectedTitles = {kQuitTitle};
        } else if (action < 96) {
            game->toggleFileList();
        } else {
            // The + 1 also yields an index just past the last file, for which no box is expected.
            // The choice is made whether or not the file list is open.
            const int index = static_cast<int>(steps() % (chooserFiles.size() + 1));
            game->chooseList(index);
            if (index < chooserFiles.size() && chooserFiles[index] == QStringLiteral("LEER.TXT"))
                expectedTitles = {kLoadErrorTitle};
            // " " and "1-2-3" are no words: the player is told they were skipped.
            if (index < chooserFiles.size() && chooserFiles[index] == QStringLiteral("ZARMEK.TXT"))
                expectedTitles = {kListTitle};
        }

        std::vector<QString> titles;
        for (const auto &shown : messages.shown)
            titles.push_back(shown.title);
        ASSERT_EQ(titles, expectedTitles) << "step " << step;
        // Tallies never fall and rise by one at the most.
        for (const auto &[before, after] :
             {std::pair{won, game->wonTally()}, std::pair{lost, game->lostTally()},
              std::pair{hints, game->hintTally()}}) {
            const int delta = after - before;
            ASSERT_TRUE(delta == 0 || delta == 1) << "step " << step;
        }
        // An empty string means that no invariant is broken.
        ASSERT_EQ(gameInvariantViolation(*game), "") << "step " << step;
    }
    EXPECT_EQ(endRequests, 0);
    // Guards the test itself: a run that hardly ever finished a game would pass the loop without
    // trying the endings.
    EXPECT_GT(wins, 100);
    EXPECT_GT(losses, 100);
}
