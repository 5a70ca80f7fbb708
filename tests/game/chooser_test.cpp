#include "gamefixture.h"

#include "support/ordinaryuser.h"
#include "support/wordlisttext.h"
#include "words/listfilereader.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <psapi.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>

namespace {

// Everything the player could lose: the list with its marks, the game in
// progress and the tallies.
struct Snapshot
{
    QStringList entries;
    std::vector<bool> marks;
    QString word;
    QString masked;
    int misses;
    int won, lost, hints;
    // The defaulted comparison takes in a new member by itself, but snapshot() has to fill it, or
    // both sides compare equal whatever the game did.
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const Game &g)
{
    Snapshot s{{},
               {},
               g.currentWord(),
               g.maskedWord(),
               g.missCount(),
               g.wonTally(),
               g.lostTally(),
               g.hintTally()};
    for (int i = 0; i < g.wordList().count(); ++i) {
        s.entries << g.wordList().text(i);
        s.marks.push_back(g.wordList().isMarked(i));
    }
    return s;
}

#ifdef Q_OS_WIN
// Windows counts handles where Unix counts descriptors.
int openDescriptors()
{
    DWORD n = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &n);
    return static_cast<int>(n);
}

long peakResidentKilobytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}
#else
int openDescriptors()
{
    int n = 0;
    if (DIR *d = ::opendir("/proc/self/fd")) {
        while (::readdir(d))
            ++n;
        ::closedir(d);
    }
    return n;
}

long peakResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
#endif

} // namespace

class Chooser : public GameTest
{
protected:
    // Starts a game over a two-word ZARMEK.TXT with a game in progress (one
    // hit, one miss, a hint) and the other list files given.
    void startWithFiles(const std::vector<std::pair<QString, QByteArray>> &files)
    {
        for (const auto &[name, bytes] : files)
            folder.write(name, bytes);
        // The draw is scripted before start() makes it: index 0 of 2 is "Haus". The guess A then
        // hits its second letter and X misses, leaving " _ a _ _" with one miss.
        random.scriptIndex(0, 2);
        start({"Haus", "Maus"});
        guess("AX");
        game->giveHint();
        // The hint has put up a box of its own; without this, tests that count boxes would find
        // one too many.
        messages.shown.clear();
    }

    void choose(const QString &name)
    {
        // A name that is not listed gives -1. The assertion then leaves this helper before
        // chooseList() sees it, but the calling test runs on.
        const int index = static_cast<int>(game->fileListNames().indexOf(name));
        ASSERT_GE(index, 0) << name;
        game->chooseList(index);
    }
};

TEST_F(Chooser, TheListButtonTogglesTheFileListAndNothingElse)
{
    startWithFiles({});
    const Snapshot before = snapshot(*game);
    game->toggleFileList();
    EXPECT_TRUE(game->isFileListShown());
    game->toggleFileList();
    EXPECT_FALSE(game->isFileListShown());
    EXPECT_EQ(snapshot(*game), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Chooser, AChosenFileBecomesTheListAndANewGameStartsSilently)
{
    // The empty second line must not become an entry: four lines give three words.
    startWithFiles({{"TIERE.TXT", "Hund\r\n\r\nKatze\r\nMaus\r\n"}});
    game->toggleFileList();
    choose("TIERE.TXT");
    EXPECT_FALSE(game->isFileListShown());
    QStringList entries;
    for (int i = 0; i < game->wordList().count(); ++i)
        entries << game->wordList().text(i);
    EXPECT_EQ(entries, (QStringList{"Hund", "Katze", "Maus"}));
    // The one mark belongs to the word drawn for the new game, as the lines below confirm.
    EXPECT_EQ(game->wordList().markedCount(), 1);
    EXPECT_TRUE(entries.contains(game->currentWord()));
    EXPECT_TRUE(game->wordList().isMarked(static_cast<int>(entries.indexOf(game->currentWord()))));
    EXPECT_EQ(game->missCount(), 0);
    EXPECT_FALSE(game->maskedWord().contains(u'A'));
    EXPECT_TRUE(messages.shown.empty());
    // The tallies are the run's, not the list's.
    EXPECT_EQ(game->hintTally(), 1);
}

TEST_F(Chooser, ChoosingTheStartUpListReloadsItWithEveryMarkCleared)
{
    startWithFiles({});
    // One word was marked at the start, so this draw can only take the other.
    game->newWord(); // both words used now
    ASSERT_EQ(game->wordList().markedCount(), 2);
    messages.shown.clear();
    choose("ZARMEK.TXT");
    EXPECT_EQ(game->wordList().count(), 2);
    // Both old marks are gone and the new draw has set one. Had they survived, the list would have
    // been used up and the start-over message would have come.
    EXPECT_EQ(game->wordList().markedCount(), 1);
    EXPECT_TRUE(messages.shown.empty()) << "a fresh list never starts over";
}

TEST_F(Chooser, TheFileListIsReadOnceWhenTheWindowIsCreated)
{
    startWithFiles({{"ALT.TXT", "Wort"}});
    // Written after the start, this file must not turn up below; ZARMEK.TXT does, because start()
    // writes it before the game is made.
    folder.write(QStringLiteral("NEU.TXT"), "Wort");
    EXPECT_EQ(game->fileListNames(), (QStringList{"ALT.TXT", "ZARMEK.TXT"}));
}

TEST_F(Chooser, AFileChosenByItsPlaceIsTheOneAtThatPlaceInGermanOrderBeforeTheListWasLookedAt)
{
    // Each file holds its own name as its one word. German order differs
    // from the order of the code units, and the files are made in two
    // orders, so that the folders list them differently.
    QStringList names = {"Zebra", QStringLiteral("Öl"), "apfel", QStringLiteral("Äpfel"), "Birne"};
    const QStringList german = {"apfel", QStringLiteral("Äpfel"), "Birne", QStringLiteral("Öl"),
                                "Zebra"};
    for (const bool reversed : {false, true}) {
        TempFolder lists;
        if (reversed)
            std::reverse(names.begin(), names.end());
        for (const QString &name : names)
            lists.write(name + QStringLiteral(".TXT"), name.toUtf8());
        for (int place = 0; place < german.size(); ++place) {
            Game fresh(GameServices{messages, random, lists.dir(), [] {}});
            fresh.startUp();
            fresh.chooseList(place);
            ASSERT_EQ(fresh.wordList().count(), 1) << reversed << place;
            EXPECT_EQ(fresh.wordList().text(0), german[place]) << reversed << place;
        }
    }
}

TEST_F(Chooser, OddButReadableFilesAndNamesLoad)
{
    QByteArray garbage;
    // The factor is odd, so 256 steps in a row give each byte value once, and 4096 steps give
    // sixteen such rounds. Zero bytes, line ends and invalid UTF-8 are thus all among them.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    garbage += "\r\nBaum\r\n"; // the rest holds no word
    QByteArray many;
    // These are 40000 different words, more than the 32767 that WordList::maxEntries allows, so
    // the load has to succeed with a message.
    for (int i = 0; i < 40000; ++i)
        many += "W" + QByteArray::number(i) + "\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
        // Whether the load is expected to put up one box although it succeeds.
        bool told;
    } cases[] = {
        {"mit Leerzeichen.TXT", "Baum\r\n", false},
        {"Ärger.TXT", "Baum\r\n", false},
        {"-strich.TXT", "Baum\r\n", false},
        {"müll.txt", garbage, true},
        {"viele.TXT", many, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        startWithFiles({{QString::fromUtf8(c.name), c.bytes}});
        game->toggleFileList();
        choose(QString::fromUtf8(c.name));
        EXPECT_FALSE(game->isFileListShown());
        EXPECT_GT(game->wordList().count(), 0);
        EXPECT_EQ(game->wordList().markedCount(), 1);
        EXPECT_EQ(game->missCount(), 0);
        EXPECT_EQ(messages.shown.size(), c.told ? 1u : 0u);
    }
}

// A name's controls of writing direction show as marks, in the file list
// and in the message: the name seems to end as it does, and the message
// reads in its order. A name written right to left stands apart from the
// sentence around it.
TEST_F(Chooser, ANameCannotTurnItsMessageAround)
{
    const struct
    {
        QString file;
        QString shown;
        QString quoted;
    } cases[] = {
        {QStringLiteral("ABC\u202EFED.TXT"), QStringLiteral("ABC\uFFFDFED.TXT"),
         QStringLiteral("'ABC\uFFFDFED.TXT'")},
        {QStringLiteral("A\u200F\u2067B.TXT"), QStringLiteral("A\uFFFD\uFFFDB.TXT"),
         QStringLiteral("'A\uFFFD\uFFFDB.TXT'")},
        {QStringLiteral("\u05E9\u05DC\u05D5\u05DD.TXT"),
         QStringLiteral("\u05E9\u05DC\u05D5\u05DD.TXT"),
         QStringLiteral("'\u2068\u05E9\u05DC\u05D5\u05DD.TXT\u2069'")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        messages.shown.clear();
        folder.write(c.file, "123\r\n");
        startWithFiles({});
        game->toggleFileList();
        EXPECT_TRUE(game->fileListNames().contains(c.shown))
            << game->fileListNames().join(u'|').toStdString();
        choose(c.shown);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt,
                  QStringLiteral("Datei %1 enthält keine Wörter.\r1 Zeile(n) mit mehr als 80 "
                                 "Zeichen oder ohne Wort wurden übersprungen.\rDie bisherige "
                                 "Wörterliste bleibt erhalten!\r")
                      .arg(c.quoted));
        QFile::remove(folder.path(c.file));
    }
}

// Every way a chosen file can fail leaves the list, its marks and the game
// exactly as they were, keeps the file list open and tells the player which
// file and why.
TEST_F(Chooser, AFileThatFailsChangesNothingAndIsExplained)
{
    const QByteArray spaceOnly = "\r\n\n\r";
    const struct
    {
        const char *name;
        std::function<void(const TempFolder &, const QString &)> spoil;
        const char *reason;
    } cases[] = {
        {"deleted after the listing",
         [](const TempFolder &f, const QString &p) { QFile::remove(f.path(p)); },
         "wurde nicht gefunden"},
#ifdef Q_OS_UNIX
        // FIFOs and devices are Unix's.
        {"replaced by a FIFO",
         [](const TempFolder &f, const QString &p) {
             QFile::remove(f.path(p));
             ASSERT_EQ(::mkfifo(QFile::encodeName(f.path(p)).constData(), 0600), 0);
         },
         "ist keine gewöhnliche Datei"},
        {"replaced by a link to /dev/zero",
         [](const TempFolder &f, const QString &p) {
             QFile::remove(f.path(p));
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), f.path(p)));
         },
         "ist keine gewöhnliche Datei"},
#endif
        {"replaced by a folder",
         [](const TempFolder &f, const QString &p) {
             QFile::remove(f.path(p));
             ASSERT_TRUE(f.dir().mkdir(p));
         },
         "ist keine gewöhnliche Datei"},
        {"emptied", [](const TempFolder &f, const QString &p) { f.write(p, ""); },
         "enthält keine Wörter"},
        {"line ends only", [&](const TempFolder &f, const QString &p) { f.write(p, spaceOnly); },
         "enthält keine Wörter"},
        {"one line of 2 MiB",
         [](const TempFolder &f, const QString &p) {
             QFile file(f.path(p));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             ASSERT_TRUE(file.resize(2LL * 1024 * 1024));
         },
         "enthält keine Wörter"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("LISTE.TXT"), "Baum\r\nStrauch\r\n");
        startWithFiles({});
        game->toggleFileList();
        const Snapshot before = snapshot(*game);
        c.spoil(folder, QStringLiteral("LISTE.TXT"));

        const int descriptors = openDescriptors();
        const long peakBefore = peakResidentKilobytes();
        choose(QStringLiteral("LISTE.TXT"));
        EXPECT_LT(peakResidentKilobytes() - peakBefore, 64 * 1024) << "memory must stay bounded";
        EXPECT_EQ(openDescriptors(), descriptors) << "the file must be closed again";

        EXPECT_EQ(snapshot(*game), before);
        EXPECT_TRUE(game->isFileListShown());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].flags, 0);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Ladefehler"));
        EXPECT_TRUE(messages.shown[0].prompt.contains(QStringLiteral("'LISTE.TXT'")));
        EXPECT_TRUE(messages.shown[0].prompt.contains(QString::fromUtf8(c.reason)))
            << messages.shown[0].prompt;
        messages.shown.clear();
        // The game goes on as before.
        guess("H");
        EXPECT_EQ(game->maskedWord(), QStringLiteral(" H a _ _"));
        QFile::remove(folder.path(QStringLiteral("LISTE.TXT")));
        QDir(folder.path(QStringLiteral("LISTE.TXT"))).removeRecursively();
    }
}

#ifdef Q_OS_UNIX
TEST_F(Chooser, AFileThePlayerMayNotReadChangesNothing)
{
    folder.write(QStringLiteral("GEHEIM.TXT"), "Wort\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path(QStringLiteral("GEHEIM.TXT"))).constData(), 0),
              0);
    // Open to the ordinary user below, who writes the start-up list.
    ::chmod(QFile::encodeName(folder.dir().path()).constData(), 0777);
    const auto check = [this]() -> bool {
        startWithFiles({});
        const Snapshot before = snapshot(*game);
        choose(QStringLiteral("GEHEIM.TXT"));
        return snapshot(*game) == before && messages.shown.size() == 1
            && messages.shown[0].prompt.contains(QStringLiteral("kann nicht geöffnet werden"));
    };
    EXPECT_TRUE(asOrdinaryUser(check));
}
#endif

// The same kinds of bad file as the start-up list: the player is told and
// plays with the built-in words.
TEST_F(Chooser, ABadStartUpListFallsBackToTheBuiltInWords)
{
    const struct
    {
        const char *name;
        std::function<void(const TempFolder &)> make;
    } cases[] = {
        {"missing", [](const TempFolder &) {}},
#ifdef Q_OS_UNIX
        {"a FIFO",
         [](const TempFolder &f) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(f.path("ZARMEK.TXT")).constData(), 0600), 0);
         }},
        {"a link to /dev/zero",
         [](const TempFolder &f) { ASSERT_TRUE(QFile::link("/dev/zero", f.path("ZARMEK.TXT"))); }},
#endif
        {"a folder", [](const TempFolder &f) { ASSERT_TRUE(f.dir().mkdir("ZARMEK.TXT")); }},
        {"empty", [](const TempFolder &f) { f.write("ZARMEK.TXT", ""); }},
        {"one line of 300 MB",
         [](const TempFolder &f) {
             QFile file(f.path("ZARMEK.TXT"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(300LL * 1024 * 1024));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder own;
        c.make(own);
        FakeMessageBox boxes;
        const int descriptors = openDescriptors();
        Game g(GameServices{boxes, random, own.dir(), {}});
        g.startUp();
        EXPECT_EQ(openDescriptors(), descriptors);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Ladefehler"));
        EXPECT_EQ(g.wordList().count(), 10);
        EXPECT_EQ(g.maskedWord().size(), 2 * g.currentWord().size());
    }
}

// A name of any bytes, not UTF-8, is a Unix matter: on Windows a name is
// UTF-16.
#ifdef Q_OS_UNIX
namespace {
// Writes a file whose name is given in the file system's bytes.
void writeByBytes(const TempFolder &folder, const QByteArray &name, const QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(folder.dir().absolutePath()) + '/' + name;
    FILE *file = std::fopen(path.constData(), "wb");
    ASSERT_NE(file, nullptr) << path.constData();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    std::fclose(file);
}
} // namespace

TEST_F(Chooser, ANameThatIsNoUtf8IsListedAndItsOwnFileIsRead)
{
    // Two Latin-1 names from an old archive, Käse and Köse, both shown with
    // a replacement mark for the letter UTF-8 cannot read; a name with a tab
    // and one with a line feed. Each file holds a word of its own.
    writeByBytes(folder, "K\xe4se.TXT", "Kaese\r\n");
    // A hexadecimal escape takes in every hexadecimal digit that follows. Here "s" ends it; a name
    // going on with a letter from a to f would need a split literal.
    writeByBytes(folder, "K\xf6se.TXT", "Koese\r\n");
    writeByBytes(folder, "Reiter\tTab.TXT", "Reiter\r\n");
    writeByBytes(folder, "Zwei\nZeilen.TXT", "Zeilen\r\n");
    start({"Haus"});
    EXPECT_EQ(game->fileListNames(),
              (QStringList{QStringLiteral("K\uFFFDse.TXT"), QStringLiteral("K\uFFFDse.TXT"),
                           QStringLiteral("Reiter\u2409Tab.TXT"), QStringLiteral("ZARMEK.TXT"),
                           QStringLiteral("Zwei\u240AZeilen.TXT")}));
    QStringList read;
    // Place 3 is ZARMEK.TXT and is left out. Places are used instead of choose(), since a search
    // by name would find the first of the two equal names both times.
    for (int place : {0, 1, 2, 4}) {
        game->chooseList(place);
        ASSERT_EQ(game->wordList().count(), 1) << place;
        read << game->wordList().text(0);
    }
    // The two alike are ordered by their bytes: ä (E4) before ö (F6).
    EXPECT_EQ(read, (QStringList{"Kaese", "Koese", "Reiter", "Zeilen"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Chooser, AFileOfAnUndecodableNameIsNamedAsShownWhenItFails)
{
    // The line has digits only and so counts as one skipped line, which is the "1 Zeile(n)" in the
    // message.
    writeByBytes(folder, "Leer\xe4.TXT", "123\r\n");
    start({"Haus"});
    game->chooseList(0);
    EXPECT_EQ(messages.shown,
              (std::vector<FakeMessageBox::Shown>{
                  box(QStringLiteral("Datei 'Leer\uFFFD.TXT' enthält keine Wörter.\r1 Zeile(n) "
                                     "mit mehr als 80 Zeichen oder ohne Wort wurden "
                                     "übersprungen.\rDie bisherige Wörterliste bleibt erhalten!\r"),
                      QStringLiteral("Ladefehler"))}));
}

namespace {

// Removes the folder that handle refers to's entry name, with all it holds,
// through handles alone: no path of it is ever longer than one name.
void removeTree(int parent, const char *name)
{
    const int handle = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle >= 0) {
        if (DIR *dir = ::fdopendir(::dup(handle))) {
            while (const dirent *entry = ::readdir(dir)) {
                const std::string child = entry->d_name;
                if (child == "." || child == "..")
                    continue;
                if (::unlinkat(handle, child.c_str(), 0) != 0)
                    removeTree(handle, child.c_str());
            }
            ::closedir(dir);
        }
        ::close(handle);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// The game started in a folder of 30 nested folders of 200 characters:
// deeper than the longest path the system tells (PATH_MAX), as the
// toolkit's own listing would need it.
class DeepFolder
{
public:
    explicit DeepFolder(const TempFolder &base)
        : m_base(::open(QFile::encodeName(base.dir().path()).constData(), O_RDONLY | O_DIRECTORY)),
          m_startedIn(::open(".", O_RDONLY | O_DIRECTORY))
    {
        EXPECT_EQ(::fchdir(m_base), 0);
        const std::string name(200, 'd');
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(::mkdir(name.c_str(), 0700), 0);
            EXPECT_EQ(::chdir(name.c_str()), 0);
        }
    }
    ~DeepFolder()
    {
        EXPECT_EQ(::fchdir(m_startedIn), 0);
        removeTree(m_base, std::string(200, 'd').c_str());
        ::close(m_base);
        ::close(m_startedIn);
    }

private:
    int m_base;
    int m_startedIn;
};

} // namespace

TEST_F(Chooser, EveryFileIsOfferedAndLoadsInAFolderOfAnyDepth)
{
    const DeepFolder deep(folder);
    for (const auto &[name, words] :
         {std::pair{"ZARMEK.TXT", "Haus\r\n"}, std::pair{"TIERE.TXT", "Hund\r\nKatze\r\n"}}) {
        FILE *file = std::fopen(name, "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(words, file);
        std::fclose(file);
    }
    Game g(GameServices{messages, random, QDir::current(), {}});
    g.startUp();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(g.currentWord(), QStringLiteral("Haus"));
    ASSERT_EQ(g.fileListNames(), (QStringList{"TIERE.TXT", "ZARMEK.TXT"}));
    g.toggleFileList();
    g.chooseList(0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(entriesOf(g.wordList()), (QStringList{"Hund", "Katze"}));
}
#endif

// The game started in a folder whose path holds a letter beyond ASCII reads
// its start-up list and the lists chosen there.
TEST(ChooserFolder, AFolderOfAnyLettersHoldsTheListsTheGameReads)
{
    TempFolder root;
    ASSERT_TRUE(root.dir().mkpath(QStringLiteral("Wörter/Übung")));
    QDir folder = root.dir();
    ASSERT_TRUE(folder.cd(QStringLiteral("Wörter/Übung")));
    const auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("ZARMEK.TXT"), "Haus\r\n");
    write(QStringLiteral("TIERE.TXT"), "Hund\r\n");
    FakeMessageBox boxes;
    ScriptedRandom random;
    Game game(GameServices{boxes, random, folder, {}});
    game.startUp();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(game.currentWord(), QStringLiteral("Haus"));
    game.toggleFileList();
    const qsizetype tiere = game.fileListNames().indexOf(QStringLiteral("TIERE.TXT"));
    ASSERT_GE(tiere, 0);
    game.chooseList(static_cast<int>(tiere));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(game.currentWord(), QStringLiteral("Hund"));
}
