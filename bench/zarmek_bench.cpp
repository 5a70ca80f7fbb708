// Micro-benchmarks of the game's hot paths. Ratios against a baseline are
// measured in one run, so the machine's speed cancels out.
#include "game/game.h"
#include "platform/core/messageboxservice.h"
#include "platform/core/randomsource.h"
#include "platform/widgets/picturebutton.h"
#include "ui/chooserlist.h"
#include "ui/mainwindow.h"
#include "ui/pictures.h"
#include "words/listfilereader.h"
#include "words/wordlist.h"

#include "support/fakemessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A full list: 32,767 German-looking words of 4 to 21 letters, Windows-1252,
// CR LF line ends.
const QString &fullListPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString p = folder.filePath(QStringLiteral("ZARMEK.TXT"));
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        // clang-format off
        const char *syllables[] = {"sch", "ei", "ber", "gen", "\xE4u", "st", "ra", "\xDF" "e",
                                   "k\xFC", "fl", "o", "n", "\xF6l", "tt", "ach", "un"};
        // clang-format on
        std::uint32_t state = 1;
        for (int i = 0; i < WordList::maxEntries; ++i) {
            QByteArray word = "W";
            const int parts = 2 + static_cast<int>(i % 6);
            for (int j = 0; j < parts; ++j) {
                state = state * 1664525u + 1013904223u;
                word += syllables[(state >> 16) % 16];
            }
            file.write(word + "\r\n");
        }
        return p;
    }();
    return path;
}

// A folder whose ZARMEK.TXT holds the one word given.
std::unique_ptr<QTemporaryDir> folderWithWord(const QByteArray &word)
{
    auto folder = std::make_unique<QTemporaryDir>();
    QFile list(folder->filePath(QStringLiteral("ZARMEK.TXT")));
    list.open(QIODevice::WriteOnly);
    list.write(word + "\r\n");
    return folder;
}

void BM_LoadWordListFromFile(benchmark::State &state)
{
    const QString path = fullListPath();
    for (auto _ : state) {
        ListFileContent content = readListFile(path);
        WordList list;
        list.assign(std::move(content.words));
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_LoadWordListFromFile)->Unit(benchmark::kMillisecond);

// A file just under the size limit that a player could still choose: made
// of one kind of line, none of them a word.
QString fileJustUnderTheLimit(const QString &name, const QByteArray &line)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (!QFile::exists(path)) {
        QByteArray bytes;
        bytes.reserve(ListFile::maxFileBytes);
        while (bytes.size() + line.size() < ListFile::maxFileBytes)
            bytes += line;
        bytes += QByteArray(ListFile::maxFileBytes - 1 - bytes.size(), '\n');
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    return path;
}

void readWithoutWords(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const ListFileContent content = readListFile(path);
        if (!content.ok() || !content.words.empty())
            state.SkipWithError("the file was not read as a file without words");
        benchmark::DoNotOptimize(content.overlongLines + content.wordlessLines);
    }
}

QByteArray repeated(const QByteArray &piece, qsizetype times)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// The kinds of file that cost the reader most, each filling the size
// limit with lines that are no words.
struct HostileFile
{
    const char *name;
    QByteArray line;
};

std::vector<HostileFile> hostileFiles()
{
    const QByteArray marks = "\xCC\x96\xCC\x81"; // U+0316 U+0301: normalising reorders them
    const QByteArray umlaut = "a\xCC\x88";       // a decomposed ä, which NFC composes
    const QByteArray prefix = "\xD8\x80";        // U+0600 ARABIC NUMBER SIGN
    const QByteArray flag = "\xF0\x9F\x87\xA9";  // a regional indicator
    const qsizetype longest = ListFile::maxLineUnits;
    const qsizetype characters = ListFile::maxWordCharacters;
    return {
        // One character more than a word may have.
        {"OverlongLines", QByteArray(characters + 1, 'x') + "\r\n"},
        // Longer than a line may be at all.
        {"OverlongUnits", QByteArray(longest + 1, 'x') + "\r\n"},
        {"EmptyLines", "\r\n"},
        // The whole file one line.
        {"OneHugeLine", repeated(umlaut, ListFile::maxFileBytes / 3)},
        // Letters buried under as many marks as a word may put on one,
        // in the order that normalising takes longest to sort.
        {"RunsOfMarks",
         repeated("1" + repeated(marks, ListFile::maxMarksInARow / 2),
                  longest / (ListFile::maxMarksInARow + 1))
             + "\r\n"},
        // A letter with one mark too many.
        {"TooManyMarks", "a" + repeated(marks, ListFile::maxMarksInARow / 2 + 1) + "\r\n"},
        // As many decomposed umlauts as a line holds, each composed by NFC.
        {"DecomposedUmlauts", "1" + repeated(umlaut, longest / 2 - 1) + "\r\n"},
        {"ComposedAfterADigit",
         repeated("1\xCC\x88", characters) + "\r\n"}, // digits with a diaeresis
        // Lines whose one letter a sign before it joins into another
        // character.
        {"PrefixedLetters", prefix + "a\n"},
        // The shortest lines that take the whole way: a mark alone.
        {"LoneMarks", "\xCC\x81\n"},
        {"LongPrefixedLetters", repeated(prefix + "a", characters) + "\r\n"},
        // Flags and letters by turns: runs of regional indicators.
        {"FlagsAndDigits", repeated(flag + flag + flag + "1", characters / 4) + "\r\n"},
    };
}

// The floor: the plainest reading of the same file into a sorted vector.
void BM_LoadBaseline(benchmark::State &state)
{
    const std::string path = fullListPath().toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> words;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                words.push_back(line);
        }
        std::sort(words.begin(), words.end());
        benchmark::DoNotOptimize(words.data());
    }
}
BENCHMARK(BM_LoadBaseline)->Unit(benchmark::kMillisecond);

// The list that comes with the game, read as the start-up reads it.
const std::vector<QString> &shippedWords()
{
    static const std::vector<QString> words =
        readListFile(QStringLiteral(ZARMEK_LISTS_FOLDER "/ZARMEK.TXT")).words;
    return words;
}

// The word list's order with every code unit folded by the toolkit's case
// folding, ASCII too: the same order, without the list's own folding of
// ASCII letters.
bool beforeFoldingEveryUnit(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = a[i];
        const QChar y = b[i];
        if (x == y)
            continue;
        const char16_t fx = x.toCaseFolded().unicode();
        const char16_t fy = y.toCaseFolded().unicode();
        if (fx != fy)
            return fx < fy;
    }
    return a.size() < b.size();
}

// Putting a list in the word list's order, the bulk of reading it in: the
// list that comes with the game and a full list, each by the word list's
// order and by the same order folding every code unit.
void sortWords(benchmark::State &state, const std::vector<QString> &words,
               bool (*before)(const QString &, const QString &))
{
    for (auto _ : state) {
        std::vector<QString> sorted = words;
        std::stable_sort(sorted.begin(), sorted.end(), before);
        benchmark::DoNotOptimize(sorted.data());
    }
}
void BM_SortShippedList(benchmark::State &state)
{
    sortWords(state, shippedWords(), WordList::alphabeticallyBefore);
}
void BM_SortShippedListFoldingEveryUnit(benchmark::State &state)
{
    sortWords(state, shippedWords(), beforeFoldingEveryUnit);
}
void BM_SortFullList(benchmark::State &state)
{
    static const std::vector<QString> words = readListFile(fullListPath()).words;
    sortWords(state, words, WordList::alphabeticallyBefore);
}
void BM_SortFullListFoldingEveryUnit(benchmark::State &state)
{
    static const std::vector<QString> words = readListFile(fullListPath()).words;
    sortWords(state, words, beforeFoldingEveryUnit);
}
BENCHMARK(BM_SortShippedList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortShippedListFoldingEveryUnit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortFullList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortFullListFoldingEveryUnit)->Unit(benchmark::kMillisecond);

// What a player waits for when choosing a list: the click on its entry in
// the shown window until the window, repainted, shows a word of it (the
// list read away from the window's thread). Argument 0: the list that comes
// with the game; 1: a full list.
void BM_ChooseList(benchmark::State &state)
{
    QTemporaryDir folder;
    QFile::copy(state.range(0) == 0 ? QStringLiteral(ZARMEK_LISTS_FOLDER "/ZARMEK.TXT")
                                    : fullListPath(),
                folder.filePath(QStringLiteral("GEWAEHLT.TXT")));
    QFile startUpList(folder.filePath(QStringLiteral("ZARMEK.TXT")));
    startUpList.open(QIODevice::WriteOnly);
    startUpList.write("Haus\r\n");
    startUpList.close();
    FakeMessageBox boxes;
    boxes.recording = false;
    MainWindow window(MainWindowServices{&boxes, nullptr, QDir(folder.path()), [] {}});
    window.load([&window] { window.show(); });
    while (!window.isVisible() || window.game().fileListNames().size() < 2)
        QCoreApplication::processEvents();
    ChooserList *chooser = window.ensureChooser();
    const int row = static_cast<int>(window.game().fileListNames().indexOf("GEWAEHLT.TXT"));
    for (auto _ : state) {
        emit chooser->fileChosen(row);
        while (window.game().isReading())
            QCoreApplication::processEvents();
        window.repaint();
        if (window.game().wordList().count() < 1000)
            state.SkipWithError("the chosen list was not read");
    }
}
BENCHMARK(BM_ChooseList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The file list shown for the first time in a window started in a folder
// of the lists that come with the game: the list made and its names put in
// German order, which the start-up leaves to this click.
void BM_ShowFileListFirstTime(benchmark::State &state)
{
    QTemporaryDir folder;
    for (const QString &name : QDir(QStringLiteral(ZARMEK_LISTS_FOLDER)).entryList({"*.TXT"}))
        QFile::copy(QStringLiteral(ZARMEK_LISTS_FOLDER "/") + name, folder.filePath(name));
    FakeMessageBox boxes;
    boxes.recording = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>(
            MainWindowServices{&boxes, nullptr, QDir(folder.path()), [] {}});
        window->load([&window] { window->show(); });
        while (!window->isVisible() || window->game().fileListNames().isEmpty())
            QCoreApplication::processEvents();
        window->repaint();
        state.ResumeTiming();
        window->button(MainWindowLayout::Button::Lists)->click();
        window->repaint();
        if (!window->ensureChooser()->isVisible())
            state.SkipWithError("the file list was not shown");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowFileListFirstTime)->Unit(benchmark::kMillisecond);

// A draw from a full list of which all entries but one are used.
void BM_DrawWordWorstCase(benchmark::State &state)
{
    WordList list;
    list.assign(std::vector<QString>(WordList::maxEntries, QStringLiteral("Wort")));
    for (int i = 0; i < list.count(); ++i)
        list.setMarked(i, true);
    const int unused = list.count() / 2;
    list.setMarked(unused, false);
    TimerSeededRandom random;
    random.seed(1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.drawUnmarked(random));
}
BENCHMARK(BM_DrawWordWorstCase)->Unit(benchmark::kMicrosecond);

// One evaluation of a letter on a 21-letter word.
void BM_Guess(benchmark::State &state)
{
    const auto folder = folderWithWord("Donaudampfschifffahrt");
    FakeMessageBox boxes;
    boxes.recording = false;
    TimerSeededRandom random;
    Game game(GameServices{boxes, random, QDir(folder->path()), {}});
    game.startUp();
    const int f = Game::boardIndexOf(u'F'); // a hit that leaves the game open
    for (auto _ : state) {
        game.guessLetter(f);
        benchmark::DoNotOptimize(game.maskedWord().constData());
    }
}
BENCHMARK(BM_Guess)->Unit(benchmark::kNanosecond);

// One offscreen render of the main window in play.
void BM_RenderMainWindow(benchmark::State &state)
{
    const auto folder = folderWithWord("Lesebuch");
    FakeMessageBox boxes;
    boxes.recording = false;
    MainWindow window(MainWindowServices{&boxes, nullptr, QDir(folder->path()), [] {}});
    window.load();
    for (const QChar c : QStringLiteral("EXQ"))
        window.guessLetter(Game::boardIndexOf(c));
    QImage image(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderMainWindow)->Unit(benchmark::kMicrosecond);

// The pictures the main window reads before its first paint: the five
// buttons' and the window icon's three sizes, each read from its XPM.
void BM_ReadStartUpPictures(benchmark::State &state)
{
    const char *names[] = {"ende.xpm", "info.xpm",     "liste.xpm",  "neu.xpm",
                           "tipp.xpm", "zarmek16.xpm", "zarmek.xpm", "zarmek@2x.xpm"};
    for (auto _ : state) {
        for (const char *name : names)
            benchmark::DoNotOptimize(loadPicture(QLatin1String(name), 1.0).cacheKey());
    }
}
BENCHMARK(BM_ReadStartUpPictures)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const HostileFile &file : hostileFiles()) {
        const QString name = QString::fromLatin1(file.name) + QStringLiteral(".TXT");
        benchmark::RegisterBenchmark(
            (std::string("BM_ReadJustUnderTheSizeLimit/") + file.name).c_str(),
            [path = fileJustUnderTheLimit(name, file.line)](benchmark::State &state) {
                readWithoutWords(state, path);
            })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
