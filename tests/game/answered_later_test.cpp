// The game where a message box cannot wait for its answer (in a browser):
// each box opens, the routine stops there, and its next step runs when the
// player closes the box. The boxes come in the designed order, one at a
// time, and while each is open the game holds what the window shows
// behind it.
#include "game/game.h"
#include "support/latermessagebox.h"
#include "support/qtprinting.h"
#include "support/scriptedrandom.h"
#include "support/tempfolder.h"
#include "words/listfilereader.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Box = FakeMessageBox::Shown;
constexpr int kQuitQuestion = 292; // Yes and No, question icon, No preselected

class AnsweredLater : public ::testing::Test
{
protected:
    // Starts over a ZARMEK.TXT of words; with no words, over a folder
    // without one. The start-up's boxes are left open.
    void startOver(const QStringList &words)
    {
        if (!words.isEmpty())
            folder.write(QStringLiteral("ZARMEK.TXT"), words.join(QStringLiteral("\r\n")).toUtf8());
        game = std::make_unique<Game>(
            GameServices{boxes, random, folder.dir(), [this] { ++endRequests; }});
        game->startUp([this] { ++startedUp; });
    }

    void guess(const QString &letters)
    {
        for (const QChar letter : letters)
            game->guessLetter(Game::boardIndexOf(letter));
    }

    void TearDown() override { EXPECT_EQ(boxes.openedOverAnother, 0); }

    TempFolder folder;
    LaterMessageBox boxes;
    ScriptedRandom random;
    std::unique_ptr<Game> game;
    int endRequests = 0;
    int startedUp = 0;
};

TEST_F(AnsweredLater, StartUpWithoutAListEndsOnlyOnceItsBoxIsClosed)
{
    startOver({});
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(),
              (Box{"Datei 'ZARMEK.TXT' fehlt.\rVerwende Standardwörter!\r", 0, "Ladefehler"}));
    // Nothing after the box has happened: no word, no game, the window is
    // not to be shown yet.
    EXPECT_EQ(startedUp, 0);
    EXPECT_EQ(game->gameNumber(), 0u);
    EXPECT_EQ(game->wordList().count(), 0);

    boxes.answer();
    EXPECT_FALSE(boxes.isOpen());
    EXPECT_EQ(startedUp, 1);
    EXPECT_EQ(game->gameNumber(), 1u);
    EXPECT_EQ(game->wordList().count(), 10); // the built-in words
    EXPECT_FALSE(game->currentWord().isEmpty());
}

TEST_F(AnsweredLater, StartUpWithAListOpensNoBoxAndEndsAtOnce)
{
    startOver({"Lesebuch"});
    EXPECT_FALSE(boxes.isOpen());
    EXPECT_EQ(startedUp, 1);
    EXPECT_EQ(game->currentWord(), "Lesebuch");
}

TEST_F(AnsweredLater, TheLossIsShownUntilItsBoxIsClosedThenTheNewWordIsAnnounced)
{
    startOver({"Lesebuch", "Haus"});
    const QString word = game->currentWord();
    guess("QWXYZJKPÖÄ"); // in neither word
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(), (Box{"Du hast verloren!\r", 0, "Riviridovov"}));
    // Behind the box: the lost game, its word in the solution field, the
    // raised tally.
    EXPECT_EQ(game->missCount(), 10);
    EXPECT_EQ(game->solution(), word);
    EXPECT_EQ(game->lostTally(), 1);
    EXPECT_EQ(game->gameNumber(), 1u);

    boxes.answer();
    // The new-word command: a new game is set up before its box opens.
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(), (Box{"Neues Wort wurde ausgewählt!\r", 0, "RYF-Riviridovov"}));
    EXPECT_EQ(game->gameNumber(), 2u);
    EXPECT_EQ(game->missCount(), 0);
    EXPECT_TRUE(game->solution().isEmpty());
    EXPECT_NE(game->currentWord(), word);

    boxes.answer();
    EXPECT_FALSE(boxes.isOpen());
    EXPECT_EQ(game->gameNumber(), 2u);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(AnsweredLater, TheWinIsShownUntilItsBoxIsClosedAndTheListStartsOverAfter)
{
    startOver({"Uhu"});
    guess("UH");
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(), (Box{"Du hast gewonnen!\r", 0, "Riviridovov"}));
    EXPECT_TRUE(game->isWon());
    EXPECT_EQ(game->wonTally(), 1);
    EXPECT_EQ(game->maskedWord(), " U h u");

    // The one word is used: the list starts over, told while the won game
    // still stands.
    boxes.answer();
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(),
              (Box{"Es wurden alle Wörter erraten,\rdie Liste beginnt nun von vorn!\r", 0,
                   "Wörterliste"}));
    EXPECT_TRUE(game->isWon());
    EXPECT_EQ(game->gameNumber(), 1u);

    boxes.answer();
    EXPECT_FALSE(boxes.isOpen());
    EXPECT_FALSE(game->isWon());
    EXPECT_EQ(game->gameNumber(), 2u);
    EXPECT_EQ(game->maskedWord(), " _ _ _");
    EXPECT_EQ(game->wonTally(), 1);
}

TEST_F(AnsweredLater, TheHintIsCountedOnceItsBoxIsClosed)
{
    startOver({"Uhu"});
    random.script({0.0});
    game->giveHint();
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(), (Box{"Das Wort enthält ein:  U\r", 0, "T i p p"}));
    EXPECT_EQ(game->hintTally(), 0);
    boxes.answer();
    EXPECT_EQ(game->hintTally(), 1);
}

TEST_F(AnsweredLater, TheQuitQuestionEndsTheRunOnlyWhenAnsweredYes)
{
    startOver({"Uhu"});
    game->askToQuit();
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(),
              (Box{"Das Riviridovov jetzt beenden?\r", kQuitQuestion, "Programmende"}));
    EXPECT_EQ(endRequests, 0);
    boxes.answer(MessageBoxResult::No);
    EXPECT_EQ(endRequests, 0);

    game->askToQuit();
    boxes.answer(MessageBoxResult::Yes);
    EXPECT_EQ(endRequests, 1);
}

TEST_F(AnsweredLater, AChosenListIsToldAboutBeforeItsFirstGameIsSetUp)
{
    folder.write(QStringLiteral("TIERE.TXT"), QByteArray("Igel\r\n123\r\n"));
    startOver({"Uhu"});
    game->toggleFileList();
    game->chooseList(static_cast<int>(game->fileListNames().indexOf("TIERE.TXT")));
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(),
              (Box{"1 Zeile(n) mit mehr als 80 Zeichen oder ohne Wort wurden übersprungen.\r", 0,
                   "Wörterliste"}));
    // The new list is in force and the file list hidden; the game is the
    // old one until the box is closed.
    EXPECT_EQ(game->wordList().count(), 1);
    EXPECT_FALSE(game->isFileListShown());
    EXPECT_EQ(game->currentWord(), "Uhu");

    boxes.answer();
    EXPECT_FALSE(boxes.isOpen());
    EXPECT_EQ(game->currentWord(), "Igel");
    EXPECT_EQ(game->gameNumber(), 2u);
}

TEST_F(AnsweredLater, AListReadElsewhereIsChosenOrRefusedAsAFileOfTheFolder)
{
    startOver({"Uhu"});
    ListFileContent empty;
    game->chooseListContent(QStringLiteral("leer.txt"), empty);
    ASSERT_TRUE(boxes.isOpen());
    EXPECT_EQ(boxes.openBox(),
              (Box{"Datei 'leer.txt' enthält keine Wörter.\rDie bisherige Wörterliste bleibt "
                   "erhalten!\r",
                   0, "Ladefehler"}));
    boxes.answer();
    EXPECT_EQ(game->currentWord(), "Uhu");
    EXPECT_EQ(game->gameNumber(), 1u);

    ListFileContent tooLarge;
    tooLarge.status = ListFileContent::Status::TooLarge;
    game->chooseListContent(QStringLiteral("gross.txt"), tooLarge);
    EXPECT_EQ(boxes.openBox().prompt,
              "Datei 'gross.txt' ist größer als 2 MiB.\rDie bisherige Wörterliste bleibt "
              "erhalten!\r");
    boxes.answer();

    ListFileContent words;
    words.words = {QStringLiteral("Bär")};
    game->chooseListContent(QStringLiteral("meine.txt"), words);
    EXPECT_FALSE(boxes.isOpen());
    EXPECT_EQ(game->currentWord(), "Bär");
    EXPECT_EQ(game->gameNumber(), 2u);
}

} // namespace
