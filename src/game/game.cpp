#include "game/game.h"

#include "game/gametexts.h"
#include "platform/core/filenames.h"
#include "platform/core/messageboxservice.h"
#include "platform/core/randomsource.h"
#include "platform/core/text.h"
#include "words/boardletters.h"
#include "words/builtinwords.h"
#include "words/listfilereader.h"
#include "words/listfolder.h"
#include "words/listreading.h"

#include <algorithm>
#include <limits>

namespace {

constexpr QChar kHiddenMark = u'_';

// A longer file name would widen a message box beyond the screen; it is
// shortened in its middle, so that its start and its end (".TXT") show.
constexpr qsizetype kMaxNameCharacters = 40;
constexpr QChar kEllipsis = u'\u2026';

QString quotedName(const QString &name)
{
    const std::vector<QStringView> characters = text::characters(name);
    QString shown = name;
    if (static_cast<qsizetype>(characters.size()) > kMaxNameCharacters) {
        const qsizetype tail = kMaxNameCharacters / 2;
        const qsizetype head = kMaxNameCharacters - tail - 1;
        const QStringView whole(name);
        const qsizetype headEnd = characters[head].data() - whole.data();
        const qsizetype tailStart = characters[characters.size() - tail].data() - whole.data();
        shown = whole.first(headEnd).toString();
        shown += kEllipsis;
        shown += whole.sliced(tailStart);
    }
    // A name written right to left stands apart from the sentence around
    // it, which would otherwise run the other way from the name on.
    if (text::holdsRightToLeftLetter(shown))
        shown = u'\u2068' + shown + u'\u2069';
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

QString skippedLinesText(int lines)
{
    return GameTexts::linesSkipped(lines, ListFile::maxWordCharacters);
}

// Why a list file could not be read, for every way but a missing file,
// which start-up and the chooser tell in words of their own.
QString unreadableReason(ListFileContent::Status status, const QString &quoted)
{
    switch (status) {
    case ListFileContent::Status::NotRegularFile: return GameTexts::listNotARegularFile(quoted);
    case ListFileContent::Status::CannotOpen: return GameTexts::listCannotBeOpened(quoted);
    case ListFileContent::Status::ReadError: return GameTexts::listReadError(quoted);
    case ListFileContent::Status::TooLarge:
        return GameTexts::listTooLarge(quoted, ListFile::maxFileMebibytes);
    case ListFileContent::Status::NotAnswering: return GameTexts::listNotAnswering(quoted);
    case ListFileContent::Status::Missing:
    case ListFileContent::Status::Ok: break;
    }
    return {};
}

QString startUpFailurePrompt(const ListFileContent &content, const QString &name)
{
    const QString quoted = quotedName(name);
    QString reason;
    if (content.status == ListFileContent::Status::Missing)
        reason = GameTexts::startUpListMissing(quoted);
    else if (content.ok())
        reason = GameTexts::listHoldsNoWords(quoted);
    else
        reason = unreadableReason(content.status, quoted);
    return reason + GameTexts::kUsingBuiltInWords;
}

QString chooserFailurePrompt(const ListFileContent &content, const QString &name)
{
    const QString quoted = quotedName(name);
    QString reason;
    if (content.status == ListFileContent::Status::Missing) {
        reason = GameTexts::listNotFound(quoted);
    } else if (content.ok()) {
        reason = GameTexts::listHoldsNoWords(quoted);
        if (content.skippedLines() > 0)
            reason += skippedLinesText(content.skippedLines());
    } else {
        reason = unreadableReason(content.status, quoted);
    }
    return reason + GameTexts::kFormerListKept;
}

} // namespace

Game::Game(GameServices services)
    : m_messages(services.messages),
      m_random(services.random),
      m_folder(std::move(services.workingFolder)),
      m_endProgram(std::move(services.endProgram)),
      m_reading(services.reading)
{
    if (!m_reading) {
        m_ownedReading = std::make_unique<ListReadingAtOnce>();
        m_reading = m_ownedReading.get();
    }
    m_reading->list(m_folder, [this](std::vector<ListFileName> names) {
        m_fileList = std::move(names);
        m_fileListNames.clear();
        m_fileListOrdered = false;
    });
}

Game::~Game() = default;

const QStringList &Game::fileListNames() const
{
    if (!m_fileListOrdered) {
        m_fileList = inGermanOrder(std::move(m_fileList));
        for (const ListFileName &name : m_fileList)
            m_fileListNames << name.shown;
        m_fileListOrdered = true;
    }
    return m_fileListNames;
}

void Game::incrementSaturating(int &tally)
{
    if (tally < std::numeric_limits<int>::max())
        ++tally;
}

void Game::showMessage(const QString &prompt, const QString &title, Then then)
{
    m_messages.open(prompt, MessageBoxStyle::Ok, title, [then = std::move(then)](MessageBoxResult) {
        if (then)
            then();
    });
}

int Game::boardIndexOf(QChar letter)
{
    return static_cast<int>(boardLetters().indexOf(letter));
}

// --- start-up and setup ----------------------------------------------------

void Game::startUp(Then started)
{
    m_random.seed(secondsSinceMidnight());
    loadWordList([this, started = std::move(started)] {
        drawWord([this, started] {
            setUpGame();
            if (started)
                started();
        });
    });
}

void Game::setUpGame()
{
    ++m_gameNumber;
    m_board.clear();
    for (const QChar letter : boardLetters())
        m_board.push_back(BoardItem{letter, false});

    // A character that is no board letter cannot be guessed, so it is shown
    // open from the start; otherwise such a word could never be won. A
    // hidden letter keeps its invisible format characters after its mark,
    // so that each character takes as many code units masked as open.
    m_maskedWord.clear();
    for (const QStringView c : text::characters(m_currentWord)) {
        m_maskedWord.append(QLatin1Char(' '));
        if (isBoardLetter(c)) {
            m_maskedWord.append(kHiddenMark);
            m_maskedWord.append(formatCharactersOf(c));
        } else {
            m_maskedWord.append(c);
        }
    }

    // No miss and no win: the drawing area is empty.
    m_missCount = 0;
    m_won = false;
    m_solution.clear();
}

// --- word list ---------------------------------------------------------------

void Game::fillWithBuiltInWords()
{
    for (const QString &word : builtInWords())
        m_wordList.add(word);
}

void Game::showSkippedLinesMessage(const ListFileContent &content, const QString &fileName,
                                   Then then)
{
    QString prompt;
    if (content.moreThanMaxWords)
        prompt += GameTexts::listHoldsMoreWords(quotedName(fileName), ListFile::maxWords);
    if (content.skippedLines() > 0)
        prompt += skippedLinesText(content.skippedLines());
    if (!prompt.isEmpty())
        showMessage(prompt, GameTexts::kListTitle, std::move(then));
    else if (then)
        then();
}

void Game::loadWordList(Then then)
{
    m_wordList.clear();
    ++m_readsUnderWay;
    // Matched by name as the reading is done: on a file system that stalls,
    // asking for the name stalls too.
    m_reading->readNamed(m_folder, kStartupListName,
                         [this, then = std::move(then)](ListFileContent content) {
                             --m_readsUnderWay;
                             takeStartUpList(std::move(content), then);
                         });
}

void Game::takeStartUpList(ListFileContent content, const Then &then)
{
    if (!content.ok() || content.words.empty()) {
        // Whatever was read before a failure stays; the built-in words are
        // added after it. A list that is there but cannot be used is told
        // by its reason, as the chooser tells it.
        m_wordList.assign(std::move(content.words));
        showMessage(startUpFailurePrompt(content, kStartupListName), GameTexts::kLoadErrorTitle,
                    [this, then] {
                        fillWithBuiltInWords();
                        if (then)
                            then();
                    });
        return;
    }
    m_wordList.assign(std::move(content.words));
    showSkippedLinesMessage(content, kStartupListName, then);
}

void Game::drawWord(Then then)
{
    // Every way of filling the list leaves at least one entry; this keeps a
    // draw from an empty list from ever spinning.
    if (m_wordList.count() == 0)
        fillWithBuiltInWords();

    if (m_wordList.markedCount() == m_wordList.count()) {
        showMessage(GameTexts::kStartOver, GameTexts::kListTitle, [this, then = std::move(then)] {
            m_wordList.clearMarks();
            takeUnmarkedWord();
            if (then)
                then();
        });
        return;
    }
    takeUnmarkedWord();
    if (then)
        then();
}

void Game::takeUnmarkedWord()
{
    const int k = m_wordList.drawUnmarked(m_random);
    m_currentWord = m_wordList.text(k);
    m_wordList.setMarked(k, true);
}

// --- letter guess ------------------------------------------------------------

std::vector<Game::WordCharacter> Game::wordCharacters() const
{
    // Each character of the word stands in the masked word after a blank, as
    // itself or, a board letter only, as the hidden mark and the letter's
    // format characters, as long as the letter with them; so every
    // character before it takes its own length plus one there.
    const std::vector<QStringView> characters = text::characters(m_currentWord);
    std::vector<WordCharacter> result;
    result.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const QStringView c = characters[i];
        const qsizetype maskedAt =
            (c.data() - m_currentWord.constData()) + static_cast<qsizetype>(i) + 1;
        // Only a board letter can be hidden: an underscore of the word itself
        // is shown open, although it looks like the mask. Where the masked word
        // is still too short for the word (a new word drawn, not yet set
        // up), the character counts as hidden rather than read past the end.
        const bool hidden = isBoardLetter(c)
            && (maskedAt >= m_maskedWord.size() || m_maskedWord.at(maskedAt) == kHiddenMark);
        result.push_back(WordCharacter{c, maskedAt, hidden});
    }
    return result;
}

Game::Uncovering Game::uncover(QChar letter)
{
    // Each occurrence in the form it has in the word: a capital where the
    // word has one, a small letter where it has a small one. The word's
    // characters are worked out once for the whole guess.
    bool hit = false;
    bool hiddenLeft = false;
    for (const WordCharacter &c : wordCharacters()) {
        if (isLetterIgnoringCase(c.text, letter)) {
            m_maskedWord.replace(c.maskedAt, c.text.size(), c.text.data(), c.text.size());
            hit = true;
        } else {
            hiddenLeft = hiddenLeft || c.hidden;
        }
    }
    return {hit, !hiddenLeft};
}

void Game::guessLetter(int index)
{
    if (index < 0 || index >= static_cast<int>(m_board.size()))
        return; // a click beside the items names no letter

    BoardItem &item = m_board[index];
    item.marked = true;
    const QChar letter = item.letter;

    // The hit test and the uncovering are one pass: only a hit changes
    // the masked word.
    const Uncovering uncovered = uncover(letter);
    if (!uncovered.hit) {
        ++m_missCount;
        if (m_missCount < kLossLimit)
            return;
        m_solution = m_currentWord;
        incrementSaturating(m_lostTally);
        // The lost game ends here: its letter is not carried into the game
        // that the new-word command sets up.
        showMessage(GameTexts::kLost, GameTexts::kGameTitle, [this] { newWord(); });
        return;
    }

    if (!uncovered.nothingHidden)
        return;

    m_won = true;
    incrementSaturating(m_wonTally);
    showMessage(GameTexts::kWon, GameTexts::kGameTitle,
                [this] { drawWord([this] { setUpGame(); }); });
}

// --- commands ----------------------------------------------------------------

void Game::giveHint()
{
    const std::vector<QStringView> characters = text::characters(m_currentWord);
    const int length = static_cast<int>(characters.size());
    if (length == 0)
        return;
    const int p = randomIndex(m_random.next(), length);
    showMessage(GameTexts::hint(characters[static_cast<std::size_t>(p)].toString()),
                GameTexts::kHintTitle, [this] { incrementSaturating(m_hintTally); });
}

void Game::newWord(Then then)
{
    drawWord([this, then = std::move(then)] {
        setUpGame();
        showMessage(GameTexts::kNewWord, GameTexts::kWindowTitle, then);
    });
}

void Game::askToQuit()
{
    m_messages.open(GameTexts::kQuitQuestion, kQuitQuestionFlags, GameTexts::kQuitTitle,
                    [this](MessageBoxResult answer) {
                        if (answer == MessageBoxResult::Yes && m_endProgram)
                            m_endProgram();
                    });
}

// --- list chooser --------------------------------------------------------------

void Game::toggleFileList()
{
    m_fileListShown = !m_fileListShown;
}

void Game::chooseList(int index)
{
    const QStringList &names = fileListNames();
    if (index < 0 || index >= names.size() || isReading())
        return; // also an empty file list: nothing to choose
    const QString name = names.at(index);
    ++m_readsUnderWay;
    m_reading->read(pathInFolder(m_folder, m_fileList[static_cast<std::size_t>(index)].bytes),
                    [this, name](ListFileContent content) {
                        --m_readsUnderWay;
                        chooseListContent(name, std::move(content));
                    });
}

void Game::chooseListContent(const QString &name, ListFileContent content)
{
    // The file was read completely before anything changes, so a file that
    // fails leaves the list, its marks and the running game as they were.
    if (!content.ok() || content.words.empty()) {
        showMessage(chooserFailurePrompt(content, name), GameTexts::kLoadErrorTitle);
        return;
    }
    m_wordList.assign(std::move(content.words));
    m_fileListShown = false;
    showSkippedLinesMessage(content, name, [this] { drawWord([this] { setUpGame(); }); });
}
