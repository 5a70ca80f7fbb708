#pragma once

#include "game/drawingelement.h"
#include "game/placement.h"
#include "words/wordlist.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <iterator>
#include <vector>

class MessageBoxService;
class RandomSource;
struct ListFileContent;

// One item of the letter board: its text (a blank, the letter, a blank)
// and its mark, set once the letter has been guessed in the running game.
struct BoardItem
{
    QString text;
    bool marked = false;
};

// What the game needs from outside.
struct GameServices
{
    MessageBoxService &messages;
    RandomSource &random;
    QDir workingFolder;               // list files are read relative to it
    std::function<void()> endProgram; // ends the run at once
};

// The whole game: its state, and the handlers of the main window's events
// as methods. The window forwards each event here and draws what the game
// holds; it keeps no game state of its own.
class Game
{
public:
    static constexpr int kLossLimit = 10;
    static constexpr int kBoardSize = 30;
    // The board's letters in the order they are added: filled column by
    // column, two to a column, they read A-O above P-ß.
    static constexpr char16_t kBoardLetters[] = u"APBQCRDSETFUGVHWIXJYKZLÄMÖNÜOß";
    static QStringView boardLetterOrder() { return {kBoardLetters, kBoardSize}; }
    static constexpr QLatin1StringView kStartupListName{"ZARMEK.TXT"};

    // Reads the chooser's file names from the working folder, once.
    explicit Game(GameServices services);

    // Event handlers.
    void Form_Load(const ScreenAndWindowTwips &sizes);
    void Liste1_Click(int index);
    void Bild1_Click(); // quit question
    void Bild3_Click(); // show or hide the list chooser
    void Bild4_Click(); // new word
    void Bild5_Click(); // hint
    void Datei1_Click(int index);

    // Routines no event is bound to.
    void LoadWordList();
    void DrawWord();
    void NewGame();

    // The board index of a board letter (capital, or ß), or -1.
    static int boardIndexOf(QChar letter);

    const QString &currentWord() const { return m_CurrentWord; }
    const QString &maskedWord() const { return m_MaskedWord; }
    int missCount() const { return m_MissCount; }
    // One character of the word as the player sees it (a grapheme cluster:
    // a letter with its accents, an emoji), with the place in MaskedWord
    // that shows it or its hidden mark.
    struct WordCharacter
    {
        QStringView text;
        qsizetype maskedAt = 0;
        bool hidden = false;
    };
    // Worked out afresh from the word and MaskedWord on every call.
    std::vector<WordCharacter> wordCharacters() const;

    const std::vector<BoardItem> &liste1() const { return m_Liste1; }
    const WordList &liste2() const { return m_Liste2; }
    // The chooser's file names in German order. Read when the game is made,
    // they are put in order when first asked for: the order matters only
    // once the list is shown, and working it out loads a collation that
    // the start-up does without.
    const QStringList &datei1() const;
    bool isDatei1Visible() const { return m_Datei1Visible; }
    bool isShown(DrawingElement e) const { return m_shown[static_cast<std::size_t>(e)]; }

    // The masked word field shows the masked word unchanged.
    const QString &bezeichnung1() const { return m_MaskedWord; }
    const QString &bezeichnung2() const { return m_Bezeichnung2; }   // solution
    const QString &bezeichnung8() const { return m_Bezeichnung8; }   // won
    const QString &bezeichnung9() const { return m_Bezeichnung9; }   // lost
    const QString &bezeichnung10() const { return m_Bezeichnung10; } // hints

    TwipsPosition startPosition() const { return m_startPosition; }

private:
    void setShown(DrawingElement e, bool shown) { m_shown[static_cast<std::size_t>(e)] = shown; }
    struct Uncovering
    {
        bool hit = false;           // the word holds the letter
        bool nothingHidden = false; // afterwards
    };
    // Uncovers every occurrence of a guessed board letter.
    Uncovering uncover(QChar letter);
    void fillWithBuiltInWords();
    void tellAboutSkippedLines(const ListFileContent &content, const QString &fileName);
    void tell(const QString &prompt, const QString &title);

    MessageBoxService &m_messages;
    RandomSource &m_random;
    QDir m_folder;
    std::function<void()> m_endProgram;

    QString m_CurrentWord;
    QString m_MaskedWord;
    int m_MissCount = 0;

    std::vector<BoardItem> m_Liste1;
    WordList m_Liste2;
    mutable QStringList m_Datei1;
    mutable bool m_Datei1Ordered = false;
    bool m_Datei1Visible = false;
    std::array<bool, kDrawingElementCount> m_shown{};

    QString m_Bezeichnung2;
    QString m_Bezeichnung8 = QStringLiteral("0");
    QString m_Bezeichnung9 = QStringLiteral("0");
    QString m_Bezeichnung10 = QStringLiteral("0");

    TwipsPosition m_startPosition;
};

static_assert(std::size(Game::kBoardLetters) == Game::kBoardSize + 1, "thirty board letters");
