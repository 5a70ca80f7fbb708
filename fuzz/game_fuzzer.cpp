// The game on arbitrary words and arbitrary sequences of clicks and
// commands. The input is a list file, a 0xFF byte, then one byte per step.
// After every step the game's invariants must hold.
#include "game/game.h"
#include "support/fakemessagebox.h"
#include "support/gameinvariants.h"
#include "support/scriptedrandom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The working folder of every game: ZARMEK.TXT with the input's list, and
// nothing else. The file stays open for the whole run and each input's list
// is written over the last one in place. Emptying the file and closing it
// for each input, as a fresh open for writing does, made ext4 start writing
// it to disk every time (its guard for files replaced by truncation), which
// took more than a third of the run.
class ListFolder
{
public:
    ListFolder() : m_file(m_dir.filePath(QString(Game::kStartupListName)))
    {
        if (!m_dir.isValid() || !m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            std::abort();
    }

    QString path() const { return m_dir.path(); }

    void hold(const char *list, qint64 size)
    {
        if (!m_file.seek(0) || m_file.write(list, size) != size || !m_file.resize(size))
            std::abort();
    }

private:
    QTemporaryDir m_dir;
    QFile m_file;
};

ListFolder &folder()
{
    static ListFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *end = data + size;
    const auto *separator = std::find(data, end, std::uint8_t{0xFF});
    folder().hold(reinterpret_cast<const char *>(data), separator - data);

    // Boxes are closed at once and the quit question is answered no, so the
    // run goes on; the random numbers follow from the input, so a crash
    // replays exactly.
    FakeMessageBox boxes;
    boxes.recording = false;
    boxes.questionAnswer = MessageBoxResult::No;
    ScriptedRandom random(size);
    Game game(GameServices{boxes, random, QDir(folder().path()), [] { std::abort(); }});
    game.startUp();
    if (const std::string violation = gameInvariantViolation(game); !violation.empty()) {
        std::fprintf(stderr, "after start-up: %s\n", violation.c_str());
        std::abort();
    }
    for (const auto *step = separator == end ? end : separator + 1; step < end; ++step) {
        const std::uint8_t b = *step;
        if (b < 200)
            game.guessLetter(b % 32 - 1);
        else if (b < 215)
            game.giveHint();
        else if (b < 230)
            game.newWord();
        else if (b < 240)
            game.askToQuit();
        else if (b < 248)
            game.toggleFileList();
        else
            game.chooseList(b - 248);
        if (const std::string violation = gameInvariantViolation(game); !violation.empty()) {
            std::fprintf(stderr, "after step %td: %s\n", step - data, violation.c_str());
            std::abort();
        }
    }
    return 0;
}
