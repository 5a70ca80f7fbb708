#pragma once

#include "words/listfolder.h"
#include "words/wordlist.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

class ListReading;
class MessageBoxService;
class RandomSource;
struct ListFileContent;

// One item of the letter board: its letter (a capital, or ß) and its mark,
// set once the letter has been guessed in the running game. The board holds
// its items in reading order, A-O then P-ß.
struct BoardItem
{
    QChar letter;
    bool marked = false;
};

// What the game needs from outside.
struct GameServices
{
    MessageBoxService &messages;
    RandomSource &random;
    QDir workingFolder;               // list files are read relative to it
    std::function<void()> endProgram; // ends the run at once
    // How list files are read and the folder listed; none reads at once.
    ListReading *reading = nullptr;
};

// The whole game: its state, and the handlers of the main window's events
// as methods. The window forwards each event here and draws what the game
// holds; it keeps no game state of its own.
class Game
{
public:
    static constexpr QLatin1StringView kStartupListName{"ZARMEK.TXT"};
    // The tenth miss loses the game.
    static constexpr int kLossLimit = 10;

    // Reads the chooser's file names from the working folder, once.
    explicit Game(GameServices services);
    ~Game();

    // A step that runs once the message boxes before it are closed.
    using Then = std::function<void()>;

    // What the window's events do. Each follows the design's steps one by
    // one, and a step after a message box runs once the player has closed
    // the box: at once where boxes wait for their answer, later where they
    // cannot (see MessageBoxService::open), so the window shows what each
    // box is about behind it, on every platform.
    // Start-up, once the window is placed: seeds the random source, loads
    // the words, draws the first one and sets up the first game; then
    // started runs.
    void startUp(Then started = {});
    // One guess: the board letter at index.
    void guessLetter(int index);
    void askToQuit();
    void toggleFileList();
    void newWord(Then then = {});
    void giveHint();
    // Loads the file list's entry at index as the word list, opening the
    // file by the name the folder holds. Nothing is chosen while a list is
    // being read.
    void chooseList(int index);
    // The same for a list file read already, from outside the working
    // folder (in a browser, the one the player opened through its file
    // picker); name is the name it is told by.
    void chooseListContent(const QString &name, ListFileContent content);

    // A list file is being read: the step after it runs once it is read.
    bool isReading() const { return m_readsUnderWay > 0; }

    // The steps no event is bound to.
    // Fills the word list from ZARMEK.TXT, or with the built-in words.
    void loadWordList(Then then = {});
    // Draws an unused word, starting the list over when all are used.
    void drawWord(Then then = {});
    // Refills the board, masks the word, clears the misses, the win and the
    // solution field.
    void setUpGame();

    // The board index of a board letter (capital, or ß), or -1: its place
    // in reading order, A-O then P-ß.
    static int boardIndexOf(QChar letter);

    // The running game's number in this run, counted by its setup: 1 for
    // the first game, 0 before it.
    std::uint64_t gameNumber() const { return m_gameNumber; }

    const QString &currentWord() const { return m_currentWord; }
    const QString &maskedWord() const { return m_maskedWord; }
    int missCount() const { return m_missCount; }
    // One character of the word as the player sees it (a grapheme cluster:
    // a letter with its accents, an emoji), with the place in the masked word
    // that shows it or its hidden mark.
    struct WordCharacter
    {
        QStringView text;
        qsizetype maskedAt = 0;
        bool hidden = false;
    };
    // Worked out afresh from the word and the masked word on every call.
    std::vector<WordCharacter> wordCharacters() const;

    // The letter board's thirty letters with their marks.
    const std::vector<BoardItem> &board() const { return m_board; }
    // The words with their used marks; never shown.
    const WordList &wordList() const { return m_wordList; }
    // The file list's names in German order, as the player sees them (see
    // shownFileName()). Read when the game is made, they are put in order
    // when first asked for: the order matters only once the list is shown,
    // and working it out loads a collation (2 MB) that the start-up does
    // without.
    const QStringList &fileListNames() const;
    bool isFileListShown() const { return m_fileListShown; }
    // The running game has been won: from the winning guess until the next
    // game is set up, while the win is announced.
    bool isWon() const { return m_won; }

    // The word shown after a loss, until the next game is set up.
    const QString &solution() const { return m_solution; }
    // Games won and lost and hints taken in this run; each stops at the
    // largest int rather than overflow.
    int wonTally() const { return m_wonTally; }
    int lostTally() const { return m_lostTally; }
    int hintTally() const { return m_hintTally; }

private:
    struct Uncovering
    {
        bool hit = false;           // the word holds the letter
        bool nothingHidden = false; // afterwards
    };
    // Uncovers every occurrence of a guessed board letter.
    Uncovering uncover(QChar letter);
    void fillWithBuiltInWords();
    void takeStartUpList(ListFileContent content, const Then &then);
    void takeUnmarkedWord();
    void showSkippedLinesMessage(const ListFileContent &content, const QString &fileName,
                                 Then then);
    // An information box; then runs once it is closed.
    void showMessage(const QString &prompt, const QString &title, Then then = {});
    static void incrementSaturating(int &tally);

    MessageBoxService &m_messages;
    RandomSource &m_random;
    QDir m_folder;
    std::function<void()> m_endProgram;
    ListReading *m_reading = nullptr;
    std::unique_ptr<ListReading> m_ownedReading;
    int m_readsUnderWay = 0;

    std::uint64_t m_gameNumber = 0;
    QString m_currentWord;
    QString m_maskedWord;
    int m_missCount = 0;
    bool m_won = false;

    std::vector<BoardItem> m_board;
    WordList m_wordList;
    // The file list's files, with the names they are opened by, and their
    // shown names in the same order.
    mutable std::vector<ListFileName> m_fileList;
    mutable QStringList m_fileListNames;
    mutable bool m_fileListOrdered = false;
    bool m_fileListShown = false;

    QString m_solution;
    int m_wonTally = 0;
    int m_lostTally = 0;
    int m_hintTally = 0;
};
