/*
 * Checks the hint, new-word and quit commands through the fixture's recorded message boxes. The
 * callback in messages.onShow runs while a box is open, so what it reads shows which steps come
 * before the message and which after it. The quit command ends nothing itself: it calls the
 * function given to the game, which here raises endRequests.
 */
#include "gamefixture.h"

#include <map>

using Commands = GameTest;

TEST_F(Commands, HintNamesARandomCharacterAndRaisesTheTallyAfterTheBox)
{
    start({"Lesebuch"});
    guess("EX");
    const QString masked = game->maskedWord();
    // Scripted after start(), which draws a word itself. Over eight characters 0.0 gives index 0
    // (L), 0.99 gives 7.92 and so 7 (h), and 0.5 gives 4 (b). Uncovered letters count too: without
    // the two e's, 0.5 would name u.
    random.script({0.0, 0.99, 0.5});
    std::vector<int> talliesWhileOpen;
    messages.onShow = [&](const FakeMessageBox::Shown &) {
        talliesWhileOpen.push_back(game->hintTally());
    };
    game->giveHint();
    game->giveHint();
    game->giveHint();

    EXPECT_EQ(messages.shown,
              (std::vector<FakeMessageBox::Shown>{
                  box(QStringLiteral("Das Wort enthält ein:  L\r"), QStringLiteral("T i p p")),
                  box(QStringLiteral("Das Wort enthält ein:  h\r"), QStringLiteral("T i p p")),
                  box(QStringLiteral("Das Wort enthält ein:  b\r"), QStringLiteral("T i p p")),
              }));
    EXPECT_EQ(talliesWhileOpen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(game->hintTally(), 3);
    EXPECT_EQ(game->maskedWord(), masked);
    EXPECT_EQ(game->missCount(), 1);
}

TEST_F(Commands, HintChancesFollowHowOftenACharacterOccurs)
{
    start({"Anna"});
    std::map<QChar, int> named;
    // The fixed text before the character is 23 code units long, so index 23 is the character
    // named.
    messages.onShow = [&](const FakeMessageBox::Shown &shown) { ++named[shown.prompt.at(23)]; };
    constexpr int kHints = 40000;
    for (int i = 0; i < kHints; ++i)
        game->giveHint();
    ASSERT_EQ(named.size(), 3u); // the capital A is named as a capital
    // "Anna" gives 10000, 20000 and 10000 expected hints. The margin of 800 is at least eight
    // standard deviations, so chance alone practically never fails the test.
    EXPECT_NEAR(named[u'A'], kHints / 4, kHints / 50);
    EXPECT_NEAR(named[u'n'], kHints / 2, kHints / 50);
    EXPECT_NEAR(named[u'a'], kHints / 4, kHints / 50);
    EXPECT_EQ(game->hintTally(), kHints);

    start({"Q"});
    // The counting callback goes with the first word and is taken off here.
    messages.onShow = nullptr;
    for (int i = 0; i < 20; ++i)
        game->giveHint();
    for (const auto &shown : messages.shown)
        EXPECT_EQ(shown.prompt, QStringLiteral("Das Wort enthält ein:  Q\r"));
}

TEST_F(Commands, NewWordSetsUpTheNextGameBeforeItsMessage)
{
    start({"Haus", "Maus"});
    guess("HXY");
    const QString first = game->currentWord();
    QString maskedWhileOpen;
    messages.onShow = [&](const FakeMessageBox::Shown &) { maskedWhileOpen = game->maskedWord(); };
    game->newWord();

    // With two words and the first one marked, the draw has to give the other.
    EXPECT_NE(game->currentWord(), first);
    EXPECT_EQ(maskedWhileOpen, QStringLiteral(" _ _ _ _"));
    EXPECT_EQ(game->missCount(), 0);
    EXPECT_EQ(
        messages.shown,
        (std::vector<FakeMessageBox::Shown>{box(QStringLiteral("Neues Wort wurde ausgewählt!\r"),
                                                QStringLiteral("RYF-Riviridovov"))}));
    // A game given up for a new word counts as neither won nor lost.
    EXPECT_EQ(game->wonTally(), 0);
    EXPECT_EQ(game->lostTally(), 0);

    // The list is used up now: the start-over message comes first.
    messages.shown.clear();
    // Both entries are marked now, so the marks have to be cleared before a word can be drawn.
    game->newWord();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(
        messages.shown[0],
        box(QStringLiteral("Es wurden alle Wörter erraten,\rdie Liste beginnt nun von vorn!\r"),
            QStringLiteral("Wörterliste")));
    EXPECT_EQ(messages.shown[1].prompt, QStringLiteral("Neues Wort wurde ausgewählt!\r"));
}

TEST_F(Commands, QuitAsksAndEndsOnlyOnYes)
{
    start({"Haus"});
    guess("HX");
    const QString masked = game->maskedWord();
    const struct
    {
        MessageBoxResult answer;
        int ends;
    } cases[] = {
        {MessageBoxResult::No, 0},
        {MessageBoxResult::Yes, 1},
    };
    for (const auto &c : cases) {
        messages.shown.clear();
        // Reset for each case, since the counter belongs to the fixture and would carry over.
        endRequests = 0;
        messages.answerNext(c.answer);
        game->askToQuit();
        EXPECT_EQ(messages.shown,
                  (std::vector<FakeMessageBox::Shown>{
                      box(QStringLiteral("Das Riviridovov jetzt beenden?\r"),
                          QStringLiteral("Programmende"), 292)}));
        EXPECT_EQ(endRequests, c.ends);
        EXPECT_EQ(game->maskedWord(), masked);
        EXPECT_EQ(game->missCount(), 1);
    }
}
