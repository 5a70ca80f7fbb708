// What the player is told about a list file that is too large, holds lines
// that are no words, or holds no word at all, at start-up and from the list
// chooser.
#include "gamefixture.h"

#include "support/ordinaryuser.h"
#include "support/wordlisttext.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// A sparse file: size bytes of holes, no room taken on the disk.
void writeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size));
}

constexpr qint64 kMiB = 1024 * 1024;

// A name of n cats: each one character of two code units.
QString cats(int n)
{
    return QStringLiteral("\U0001F408").repeated(n);
}

} // namespace

using ListMessages = GameTest;

// A start-up list that is there but cannot be used is told by its reason,
// in the chooser's words; only a missing one "fehlt".
TEST_F(ListMessages, AtStartUpSkippedLinesAreToldAndABadListFallsBackWithItsReason)
{
    const QString notAFile =
        QStringLiteral("'ZARMEK.TXT' ist keine gewöhnliche Datei.\rVerwende Standardwörter!\r");
    const QString wordless =
        QStringLiteral("Datei 'ZARMEK.TXT' enthält keine Wörter.\rVerwende Standardwörter!\r");
    const QString tooLarge =
        QStringLiteral("Datei 'ZARMEK.TXT' ist größer als 2 MiB.\rVerwende Standardwörter!\r");
    const struct
    {
        const char *name;
        std::function<void(const TempFolder &)> make;
        FakeMessageBox::Shown told;
        int entries;
    } cases[] = {
        {"some lines skipped",
         [](const TempFolder &f) {
             f.write("ZARMEK.TXT", "Haus\r\n123\r\n" + QByteArray(81, 'x') + "\r\nMaus\r\n");
         },
         box(QStringLiteral("2 Zeile(n) mit mehr als 80 Zeichen oder ohne Wort wurden "
                            "übersprungen.\r"),
             QStringLiteral("Wörterliste")),
         2},
        {"every line skipped", [](const TempFolder &f) { f.write("ZARMEK.TXT", "1\r\n- -\r\n"); },
         box(wordless, QStringLiteral("Ladefehler")), 10},
        {"larger than 2 MiB",
         [](const TempFolder &f) { writeSparse(f.path("ZARMEK.TXT"), 2 * kMiB + 1); },
         box(tooLarge, QStringLiteral("Ladefehler")), 10},
        {"8 GB", [](const TempFolder &f) { writeSparse(f.path("ZARMEK.TXT"), 8192 * kMiB); },
         box(tooLarge, QStringLiteral("Ladefehler")), 10},
        {"missing", [](const TempFolder &) {},
         box(QStringLiteral("Datei 'ZARMEK.TXT' fehlt.\rVerwende Standardwörter!\r"),
             QStringLiteral("Ladefehler")),
         10},
        {"a folder", [](const TempFolder &f) { ASSERT_TRUE(f.dir().mkdir("ZARMEK.TXT")); },
         box(notAFile, QStringLiteral("Ladefehler")), 10},
        {"a FIFO",
         [](const TempFolder &f) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(f.path("ZARMEK.TXT")).constData(), 0600), 0);
         },
         box(notAFile, QStringLiteral("Ladefehler")), 10},
        {"a link to a file that fails when read",
         [](const TempFolder &f) {
             ASSERT_TRUE(QFile::link("/proc/self/mem", f.path("ZARMEK.TXT")));
         },
         box(QStringLiteral(
                 "Datei 'ZARMEK.TXT' konnte nicht gelesen werden.\rVerwende Standardwörter!\r"),
             QStringLiteral("Ladefehler")),
         10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder own;
        c.make(own);
        FakeMessageBox boxes;
        Game g(GameServices{boxes, random, own.dir(), {}});
        g.startUp();
        EXPECT_EQ(boxes.shown, std::vector<FakeMessageBox::Shown>{c.told});
        EXPECT_EQ(g.wordList().count(), c.entries);
    }
}

TEST_F(ListMessages, AtStartUpAListThePlayerMayNotReadIsToldSo)
{
    TempFolder own;
    own.write(QStringLiteral("ZARMEK.TXT"), "Haus\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(own.path(QStringLiteral("ZARMEK.TXT"))).constData(), 0), 0);
    ::chmod(QFile::encodeName(own.dir().path()).constData(), 0777);
    const auto check = [&]() -> bool {
        FakeMessageBox boxes;
        Game g(GameServices{boxes, random, own.dir(), {}});
        g.startUp();
        return boxes.shown
            == std::vector<FakeMessageBox::Shown>{box(
                QStringLiteral("Datei 'ZARMEK.TXT' kann nicht geöffnet werden.\rVerwende "
                               "Standardwörter!\r"),
                QStringLiteral("Ladefehler"))}
        && g.wordList().count() == 10;
    };
    EXPECT_TRUE(asOrdinaryUser(check));
}

class ChooserMessages : public GameTest
{
protected:
    // A game in progress over a two-word list, the file list shown.
    void startWithFile(const QString &name, const std::function<void(const QString &)> &make)
    {
        make(folder.path(name));
        start({"Haus", "Maus"});
        guess("AX");
        game->toggleFileList();
        messages.shown.clear();
        entries = entriesOf(game->wordList());
        word = game->currentWord();
        masked = game->maskedWord();
        const int index = static_cast<int>(game->fileListNames().indexOf(name));
        ASSERT_GE(index, 0);
        game->chooseList(index);
    }

    void expectNothingChanged()
    {
        EXPECT_EQ(entriesOf(game->wordList()), entries);
        EXPECT_EQ(game->wordList().markedCount(), 1);
        EXPECT_EQ(game->currentWord(), word);
        EXPECT_EQ(game->maskedWord(), masked);
        EXPECT_EQ(game->missCount(), 1);
        EXPECT_TRUE(game->isFileListShown());
    }

    QStringList entries;
    QString word;
    QString masked;
};

// A name is shown as it is, also one that looks like a place to fill in.
TEST_F(ChooserMessages, AFileAbove2MiBIsRefusedByItsSize)
{
    for (const QString &name : {QStringLiteral("GROSS.TXT"), QStringLiteral("%2%1.TXT")}) {
        SCOPED_TRACE(name.toStdString());
        startWithFile(name, [](const QString &path) { writeSparse(path, 2 * kMiB + 1); });
        EXPECT_EQ(messages.shown,
                  (std::vector<FakeMessageBox::Shown>{
                      box(QStringLiteral("Datei '") + name
                              + QStringLiteral("' ist größer als 2 MiB.\rDie bisherige "
                                               "Wörterliste bleibt erhalten!\r"),
                          QStringLiteral("Ladefehler"))}));
        expectNothingChanged();
        QFile::remove(folder.path(name));
    }
}

TEST_F(ChooserMessages, AFileOfSkippedLinesHoldsNoWordsAndSaysHowManyWereSkipped)
{
    startWithFile(QStringLiteral("ZAHLEN.TXT"), [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\r\n2\r\n\r\n" + QByteArray(81, 'y') + "\r\n");
    });
    EXPECT_EQ(messages.shown,
              (std::vector<FakeMessageBox::Shown>{box(
                  QStringLiteral("Datei 'ZAHLEN.TXT' enthält keine Wörter.\r3 Zeile(n) mit mehr "
                                 "als 80 Zeichen oder ohne Wort wurden übersprungen.\rDie "
                                 "bisherige Wörterliste bleibt erhalten!\r"),
                  QStringLiteral("Ladefehler"))}));
    expectNothingChanged();
}

TEST_F(ChooserMessages, ALongFileNameIsShortenedInItsMiddle)
{
    const struct
    {
        QString name;
        QString shown;
    } cases[] = {
        {QStringLiteral("Eine_sehr_lange_Liste_mit_allen_Tieren_des_Waldes_und_der_Wiese.TXT"),
         QStringLiteral("Eine_sehr_lange_Lis…es_und_der_Wiese.TXT")},
        {cats(50) + QStringLiteral(".TXT"),
         cats(19) + QStringLiteral("…") + cats(16) + QStringLiteral(".TXT")},
        {QString(36, u'k') + QStringLiteral(".TXT"), QString(36, u'k') + QStringLiteral(".TXT")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        startWithFile(c.name, [](const QString &path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("123\r\n");
        });
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].prompt.startsWith(QStringLiteral("Datei '") + c.shown
                                                        + QStringLiteral("' enthält keine")))
            << messages.shown[0].prompt.toStdString();
        QFile::remove(folder.path(c.name));
    }
}
