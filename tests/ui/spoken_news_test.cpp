// What a screen reader is told of each turn, whatever has the focus: the
// news the window says with each message box and at the end of each event,
// worked out from a real game with recorded boxes.
#include "support/fakemessagebox.h"
#include "support/qtprinting.h"
#include "support/scriptedrandom.h"
#include "support/tempfolder.h"
#include "ui/spokennews.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class News : public ::testing::Test
{
protected:
    // Starts a game on ZARMEK.TXT holding words; returns what start-up said.
    QStringList start(const QStringList &words)
    {
        folder.write(QStringLiteral("ZARMEK.TXT"), words.join(QStringLiteral("\r\n")).toUtf8());
        game = std::make_unique<Game>(GameServices{messages, random, folder.dir(), {}});
        news = std::make_unique<SpokenNews>(*game);
        // As the window does: before each box, the news so far, said with it.
        messages.onShow = [this](const FakeMessageBox::Shown &box) {
            const QString told = news->sinceLastTold();
            if (!told.isEmpty())
                heard << box.title + QStringLiteral(": ") + told;
        };
        return event([this] { game->startUp(); });
    }

    // One event the window handles: what is said with its boxes and at its end.
    QStringList event(const std::function<void()> &handler)
    {
        heard.clear();
        handler();
        if (const QString told = news->atEventEnd(); !told.isEmpty())
            heard << told;
        return heard;
    }

    QStringList guess(QChar letter)
    {
        news->guessing(letter);
        return event([this, letter] { game->guessLetter(Game::boardIndexOf(letter)); });
    }

    QStringList choose(const QString &name)
    {
        news->choosingList(name);
        const int index = static_cast<int>(game->fileListNames().indexOf(name));
        return event([this, index] { game->chooseList(index); });
    }

    TempFolder folder;
    FakeMessageBox messages;
    ScriptedRandom random;
    std::unique_ptr<Game> game;
    std::unique_ptr<SpokenNews> news;
    QStringList heard;
};

} // namespace

TEST_F(News, EachGuessTellsHitOrMissAndTheWordAsItNowStands)
{
    EXPECT_EQ(start({"Oma"}), QStringList{"Neues Wort, 3 Zeichen."});
    const struct
    {
        char16_t letter;
        const char *heard;
    } turns[] = {
        {u'O', "O: Treffer. Wort: O, Lücke, Lücke."},
        {u'X', "X: kein Treffer, 1 von 10 Fehlversuchen. Wort: O, Lücke, Lücke."},
        // Guessed again: told as guessed before, a miss counting once more.
        {u'O', "O: schon geraten, Treffer. Wort: O, Lücke, Lücke."},
        {u'X', "X: schon geraten, kein Treffer, 2 von 10 Fehlversuchen. Wort: O, Lücke, Lücke."},
        {u'Y', "Y: kein Treffer, 3 von 10 Fehlversuchen. Wort: O, Lücke, Lücke."},
        {u'A', "A: Treffer. Wort: O, Lücke, a."},
    };
    for (const auto &t : turns)
        EXPECT_EQ(guess(QChar(t.letter)), QStringList{QString::fromUtf8(t.heard)});
}

TEST_F(News, AWinAndALossTellTheWordWithTheirBoxAndANewWordFollows)
{
    start({"Oma"});
    guess(u'O');
    guess(u'M');
    EXPECT_EQ(
        guess(u'A'),
        (QStringList{"Riviridovov: A: Treffer. Das Wort war: Oma.", "Neues Wort, 3 Zeichen."}));

    for (const QChar letter : QStringLiteral("BCDEFGHIJ"))
        guess(letter);
    // The word comes again only after the start-over box, which says nothing.
    EXPECT_EQ(
        guess(u'K'),
        (QStringList{"Riviridovov: K: kein Treffer, 10 von 10 Fehlversuchen. Das Wort war: Oma.",
                     "RYF-Riviridovov: Neues Wort, 3 Zeichen."}));
    ASSERT_GE(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].title, QStringLiteral("Wörterliste"));
}

TEST_F(News, CommandsTellWhatTheyChangedAndNothingElse)
{
    folder.write(QStringLiteral("B.TXT"), "Opa\r\nOpi\r\n");
    folder.write(QStringLiteral("EIN.TXT"), "Haus\r\n123\r\n");
    folder.write(QStringLiteral("LEER.TXT"), "");
    start({"Oma", "Opa"});
    EXPECT_EQ(event([this] { game->giveHint(); }), QStringList{}) << "the hint box says it all";
    EXPECT_EQ(event([this] { game->newWord(); }),
              QStringList{"RYF-Riviridovov: Neues Wort, 3 Zeichen."});
    EXPECT_EQ(event([this] { game->toggleFileList(); }),
              QStringList{"Wörterlisten gezeigt, 4 Dateien."});
    EXPECT_EQ(event([this] { game->toggleFileList(); }), QStringList{"Wörterlisten ausgeblendet."});
    game->toggleFileList();
    event([] {});

    // A list that cannot be used is explained by its box; the game goes on.
    EXPECT_EQ(choose(QStringLiteral("LEER.TXT")), QStringList{});
    EXPECT_EQ(choose(QStringLiteral("B.TXT")),
              QStringList{"Wörterliste B.TXT geladen, 2 Wörter. Neues Wort, 3 Zeichen."});
    game->toggleFileList();
    event([] {});
    // A box about skipped lines comes after the list has loaded.
    EXPECT_EQ(choose(QStringLiteral("EIN.TXT")),
              (QStringList{"Wörterliste: Wörterliste EIN.TXT geladen, 1 Wort.",
                           "Neues Wort, 4 Zeichen."}));
}

TEST_F(News, CharactersAreCountedAndNamedAsThePlayerSeesThem)
{
    EXPECT_EQ(start({"Cafe\u0301 au"}), QStringList{"Neues Wort, 7 Zeichen."});
    EXPECT_EQ(guess(u'A'),
              QStringList{"A: Treffer. Wort: Lücke, a, Lücke, é, Leerzeichen, a, Lücke."});
}
