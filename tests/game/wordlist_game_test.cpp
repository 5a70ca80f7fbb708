#include "gamefixture.h"

#include "support/wordlisttext.h"

#include <set>

using WordListGame = GameTest;

TEST_F(WordListGame, WithoutTheListFileTheBuiltInWordsAreUsed)
{
    game = std::make_unique<Game>(GameServices{messages, random, folder.dir(), {}});
    game->loadWordList();
    EXPECT_EQ(messages.shown,
              (std::vector<FakeMessageBox::Shown>{
                  box(QStringLiteral("Datei 'ZARMEK.TXT' fehlt.\rVerwende Standardwörter!\r"),
                      QStringLiteral("Ladefehler"))}));
    // The ten built-in words, in the list's alphabetical order.
    const QStringList expected = {
        "Autorennbahn",  "Donaudampfschifffahrt", "Fantasie",        "Klassenarbeit",
        "Lesebuch",      "Riviridovov",           "Sauerkirschsaft", "Schellfischflosse",
        "Schreibfüller", "Sommerferien"};
    EXPECT_EQ(entriesOf(game->wordList()), expected);
    EXPECT_EQ(game->wordList().markedCount(), 0);

    messages.shown.clear();
    game->drawWord();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(expected.contains(game->currentWord()));
}

TEST_F(WordListGame, AListFileThatIsNoWordListFallsBackWithAMessage)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool folder;
        const char *prompt;
    } cases[] = {
        {"empty", "", false,
         "Datei 'ZARMEK.TXT' enthält keine Wörter.\rVerwende Standardwörter!\r"},
        {"line ends only", "\r\n\r\n", false,
         "Datei 'ZARMEK.TXT' enthält keine Wörter.\rVerwende Standardwörter!\r"},
        {"a folder", "", true,
         "'ZARMEK.TXT' ist keine gewöhnliche Datei.\rVerwende Standardwörter!\r"},
    };
    for (const auto &c : cases) {
        TempFolder own;
        if (c.folder)
            ASSERT_TRUE(own.dir().mkdir(QStringLiteral("ZARMEK.TXT")));
        else
            own.write(QStringLiteral("ZARMEK.TXT"), c.bytes);
        messages.shown.clear();
        Game g(GameServices{messages, random, own.dir(), {}});
        g.loadWordList();
        EXPECT_EQ(messages.shown,
                  (std::vector<FakeMessageBox::Shown>{
                      box(QString::fromUtf8(c.prompt), QStringLiteral("Ladefehler"))}))
            << c.name;
        EXPECT_EQ(g.wordList().count(), 10) << c.name;
    }
}

TEST_F(WordListGame, ALowerCaseListFileNameIsFoundToo)
{
    folder.write(QStringLiteral("zarmek.txt"), "Apfel\r\nBirne");
    startWithFolderAsItIs();
    EXPECT_EQ(entriesOf(game->wordList()), (QStringList{"Apfel", "Birne"}));
}

TEST_F(WordListGame, DrawsEveryWordOnceBeforeTheListStartsOver)
{
    start({"eins", "zwei", "drei", "vier", "fünf"}); // the first draw is the start-up's
    std::set<QString> drawn{game->currentWord()};
    for (int i = 1; i < 5; ++i) {
        game->drawWord();
        drawn.insert(game->currentWord());
        EXPECT_EQ(game->wordList().markedCount(), i + 1);
    }
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_TRUE(messages.shown.empty());

    game->drawWord();
    EXPECT_EQ(messages.shown,
              (std::vector<FakeMessageBox::Shown>{
                  box(QStringLiteral("Es wurden alle Wörter erraten,\rdie Liste beginnt "
                                     "nun von vorn!\r"),
                      QStringLiteral("Wörterliste"))}));
    EXPECT_EQ(game->wordList().markedCount(), 1);
    EXPECT_EQ(entriesOf(game->wordList()), (QStringList{"drei", "eins", "fünf", "vier", "zwei"}));
}

TEST_F(WordListGame, ASingleEntryIsDrawnSilentlyThenWithTheStartOverEachTime)
{
    start({"Haus"});
    EXPECT_EQ(game->currentWord(), QStringLiteral("Haus"));
    for (int i = 1; i <= 3; ++i) {
        game->drawWord();
        EXPECT_EQ(game->currentWord(), QStringLiteral("Haus"));
        EXPECT_EQ(messages.shown.size(), std::size_t(i));
        EXPECT_EQ(messages.shown.back().title, QStringLiteral("Wörterliste"));
    }
}

TEST_F(WordListGame, ARepeatedWordCanBeDrawnTwiceInOnePass)
{
    start({"Haus", "Haus"});
    game->drawWord();
    EXPECT_EQ(game->currentWord(), QStringLiteral("Haus"));
    EXPECT_EQ(game->wordList().markedCount(), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WordListGame, TheDrawRejectsUsedEntriesAndTakesTheFirstUnusedOne)
{
    start({"a", "b", "c", "d"});
    game->drawWord();
    game->drawWord(); // three of four are used now
    int unused = -1;
    for (int i = 0; i < 4; ++i)
        if (!game->wordList().isMarked(i))
            unused = i;
    ASSERT_GE(unused, 0);
    const int used = (unused + 1) % 4;
    random.scriptIndex(used, 4);
    random.scriptIndex(used, 4);
    random.scriptIndex(unused, 4);
    random.taken = 0;
    game->drawWord();
    EXPECT_EQ(random.taken, 3);
    EXPECT_EQ(game->currentWord(), game->wordList().text(unused));
    EXPECT_EQ(game->wordList().markedCount(), 4);
}

TEST_F(WordListGame, ALongListIsCutAtTheMaximumAndThePlayerToldOnce)
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += "Wort" + QByteArray::number(i) + "\r\n";
    bytes += QByteArray(2000, 'x') + "\r\n";
    folder.write(QStringLiteral("ZARMEK.TXT"), bytes);
    game = std::make_unique<Game>(GameServices{messages, random, folder.dir(), {}});
    game->startUp();
    EXPECT_EQ(game->wordList().count(), 32767);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Wörterliste"));
    EXPECT_TRUE(messages.shown[0].prompt.startsWith(
        QStringLiteral("Datei 'ZARMEK.TXT' enthält mehr als 32767 Wörter.\rVerwendet werden die "
                       "ersten 32767!\r")));
}
