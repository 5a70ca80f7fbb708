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
        {u'O', "Treffer, O. groß O, 2 Lücken."},
        {u'X', "Kein Treffer, X, 1 von 10 Fehlversuchen. groß O, 2 Lücken."},
        // Guessed again: told as guessed before, a miss counting once more.
        {u'O', "Treffer, O, schon geraten. groß O, 2 Lücken."},
        {u'X', "Kein Treffer, X, schon geraten, 2 von 10 Fehlversuchen. groß O, 2 Lücken."},
        {u'Y', "Kein Treffer, Y, 3 von 10 Fehlversuchen. groß O, 2 Lücken."},
        {u'A', "Treffer, A. groß O, Lücke, a."},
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
        (QStringList{"Riviridovov: Das Wort war Oma. Treffer, A.", "Neues Wort, 3 Zeichen."}));

    for (const QChar letter : QStringLiteral("BCDEFGHIJ"))
        guess(letter);
    // The word comes again only after the start-over box, which says nothing.
    EXPECT_EQ(
        guess(u'K'),
        (QStringList{"Riviridovov: Das Wort war Oma. Kein Treffer, K, 10 von 10 Fehlversuchen.",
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
              QStringList{"Wörterlisten gezeigt, 4 Dateien, mit Tab nach dem Knopf Tipp."});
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
              QStringList{"Treffer, A. Lücke, a, Lücke, é, Leerzeichen, a, "
                          "Lücke."});
}

TEST_F(News, MarksAndCapitalsOfAWordAreNamedRunsOfGapsCounted)
{
    const struct
    {
        const char *word;
        char16_t guess;
        const char *heard;
    } cases[] = {
        {"Côte d'Ivoire", u'E',
         "Treffer, E. Lücke, ô, Lücke, e, Leerzeichen, Lücke, Apostroph, 5 Lücken, e."},
        {"Baden-Baden", u'A', "Treffer, A. Lücke, a, 3 Lücken, Bindestrich, Lücke, a, 3 Lücken."},
        {"St. Lucia", u'X',
         "Kein Treffer, X, 1 von 10 Fehlversuchen. 2 Lücken, Punkt, "
         "Leerzeichen, 5 Lücken."},
        {"Hallo, du!", u'L',
         "Treffer, L. 2 Lücken, l, l, Lücke, Komma, Leerzeichen, 2 Lücken, "
         "Ausrufezeichen."},
        {"Wer?", u'W', "Treffer, W. groß W, 2 Lücken, Fragezeichen."},
        {"Ähre", u'Ä', "Treffer, Ä. groß Ä, 3 Lücken."},
    };
    for (const auto &c : cases) {
        start({QString::fromUtf8(c.word)});
        EXPECT_EQ(guess(QChar(c.guess)), QStringList{QString::fromUtf8(c.heard)}) << c.word;
    }
}

TEST_F(News, TheHintNamesItsCharacterAsAWordDoes)
{
    const struct
    {
        const char *word;
        int index;
        const char *shown;
        const char *spoken;
    } hints[] = {
        {"Côte d'Ivoire", 4, "Das Wort enthält ein:   \r", "Das Wort enthält ein Leerzeichen."},
        {"Côte d'Ivoire", 6, "Das Wort enthält ein:  '\r", "Das Wort enthält ein Apostroph."},
        {"Baden-Baden", 5, "Das Wort enthält ein:  -\r", "Das Wort enthält ein Bindestrich."},
        {"St. Lucia", 2, "Das Wort enthält ein:  .\r", "Das Wort enthält ein Punkt."},
        {"Lesebuch", 0, "Das Wort enthält ein:  L\r", "Das Wort enthält ein groß L."},
        {"Lesebuch", 1, "Das Wort enthält ein:  e\r", "Das Wort enthält ein e."},
        {"Ärger", 0, "Das Wort enthält ein:  Ä\r", "Das Wort enthält ein groß Ä."},
    };
    for (const auto &h : hints) {
        const QString word = QString::fromUtf8(h.word);
        start({word});
        random.scriptIndex(h.index, static_cast<int>(word.size()));
        game->giveHint();
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().prompt, QString::fromUtf8(h.shown)) << h.word;
        EXPECT_EQ(spokenPrompt(messages.shown.back().prompt), QString::fromUtf8(h.spoken))
            << h.word;
    }
}

TEST_F(News, AListsBoxesAreSaidInWordsTheirNamesAsTheyAre)
{
    folder.write(QStringLiteral("EINE.TXT"), "Haus\r\n123\r\n");
    folder.write(QStringLiteral("ZWEI.TXT"), "Haus\r\n123\r\n456\r\n");
    folder.write(QStringLiteral("GROSS.TXT"), QByteArray(2 * 1024 * 1024 + 1, 'a'));
    folder.write(QStringLiteral("%2 RIESIG.TXT"), QByteArray(2 * 1024 * 1024 + 1, 'a'));
    // A name that reads like a message stays the name it is.
    folder.write(QStringLiteral("1 Zeile(n) leer.TXT"), "");
    start({"Oma"});
    const struct
    {
        const char *list;
        const char *spoken;
    } cases[] = {
        {"EINE.TXT", "1 Zeile mit mehr als 80 Zeichen oder ohne Wort wurde übersprungen."},
        {"ZWEI.TXT", "2 Zeilen mit mehr als 80 Zeichen oder ohne Wort wurden übersprungen."},
        {"GROSS.TXT",
         "Datei 'GROSS.TXT' ist größer als 2 Megabyte. Die bisherige Wörterliste bleibt erhalten!"},
        {"%2 RIESIG.TXT",
         "Datei '%2 RIESIG.TXT' ist größer als 2 Megabyte. Die bisherige "
         "Wörterliste bleibt erhalten!"},
        {"1 Zeile(n) leer.TXT",
         "Datei '1 Zeile(n) leer.TXT' enthält keine Wörter. Die bisherige "
         "Wörterliste bleibt erhalten!"},
    };
    for (const auto &c : cases) {
        if (!game->isFileListShown())
            game->toggleFileList();
        const std::size_t before = messages.shown.size();
        choose(QString::fromUtf8(c.list));
        ASSERT_EQ(messages.shown.size(), before + 1) << c.list;
        EXPECT_EQ(spokenPrompt(messages.shown.back().prompt), QString::fromUtf8(c.spoken));
    }
    // Two lines, two sentences.
    EXPECT_EQ(spokenPrompt(QStringLiteral("Es wurden alle Wörter erraten,\rdie Liste beginnt nun "
                                          "von vorn!\r")),
              QStringLiteral("Es wurden alle Wörter erraten, die Liste beginnt nun von vorn!"));
}

TEST_F(News, TheStandingTellsTheTalliesAndTheMissesLeft)
{
    start({"Oma", "Amo"}); // the same letters, whichever comes first
    const auto standing = [this] {
        return spokenStanding(*game, QStringLiteral("Gewonnen:"), QStringLiteral("Verloren:"),
                              QStringLiteral("Tipp benötigt:"));
    };
    EXPECT_EQ(standing(),
              QStringLiteral("Gewonnen 0, Verloren 0, Tipp benötigt 0. Noch 10 "
                             "Fehlversuche."));
    for (const QChar letter : QStringLiteral("XYZ"))
        guess(letter);
    event([this] { game->giveHint(); });
    EXPECT_EQ(standing(),
              QStringLiteral("Gewonnen 0, Verloren 0, Tipp benötigt 1. Noch 7 "
                             "Fehlversuche."));
    for (const QChar letter : QStringLiteral("BCDEFG"))
        guess(letter);
    EXPECT_EQ(standing(),
              QStringLiteral("Gewonnen 0, Verloren 0, Tipp benötigt 1. Noch 1 "
                             "Fehlversuch."));
    guess(u'H');
    EXPECT_EQ(standing(),
              QStringLiteral("Gewonnen 0, Verloren 1, Tipp benötigt 1. Noch 10 "
                             "Fehlversuche."));
    for (const QChar letter : QStringLiteral("OMA"))
        guess(letter);
    EXPECT_EQ(standing(),
              QStringLiteral("Gewonnen 1, Verloren 1, Tipp benötigt 1. Noch 10 "
                             "Fehlversuche."));
}
