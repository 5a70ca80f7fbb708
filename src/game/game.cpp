#include "game/game.h"

#include "game/gametexts.h"
#include "platform/germantext.h"
#include "platform/messageboxservice.h"
#include "platform/randomsource.h"
#include "words/builtinwords.h"
#include "words/listfilereader.h"
#include "words/listfolder.h"

namespace {

constexpr QChar kHiddenMark = u'_';

QString chooserFailurePrompt(ListFileContent::Status status, const QString &name)
{
    const QString quoted = QLatin1Char('\'') + name + QLatin1Char('\'');
    QString reason;
    switch (status) {
    case ListFileContent::Status::Missing:
        reason = QStringLiteral("Datei %1 wurde nicht gefunden.").arg(quoted);
        break;
    case ListFileContent::Status::NotRegularFile:
        reason = QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(quoted);
        break;
    case ListFileContent::Status::CannotOpen:
        reason = QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(quoted);
        break;
    case ListFileContent::Status::ReadError:
        reason = QStringLiteral("Datei %1 konnte nicht gelesen werden.").arg(quoted);
        break;
    case ListFileContent::Status::Read:
        reason = QStringLiteral("Datei %1 enthält keine Wörter.").arg(quoted);
        break;
    }
    return reason + QStringLiteral("\rDie bisherige Wörterliste bleibt erhalten!\r");
}

} // namespace

Game::Game(GameServices services)
    : m_messages(services.messages),
      m_random(services.random),
      m_folder(std::move(services.workingFolder)),
      m_endProgram(std::move(services.endProgram))
{
    m_Datei1 = listFilesInFolder(m_folder);
}

void Game::tell(const QString &prompt, const QString &title)
{
    m_messages.show(prompt, MessageBoxStyle::Ok, title);
}

int Game::boardIndexOf(QChar letter)
{
    const qsizetype i = boardLetterOrder().indexOf(letter);
    return static_cast<int>(i);
}

// --- start-up and setup ----------------------------------------------------

void Game::Form_Load(const ScreenAndWindowTwips &sizes)
{
    m_startPosition = mainWindowStartPosition(sizes);
    m_random.seed(secondsSinceMidnight());
    LoadWordList();
    DrawWord();
    NewGame();
}

void Game::NewGame()
{
    m_Liste1.clear();
    for (const QChar letter : boardLetterOrder())
        m_Liste1.push_back(BoardItem{QLatin1Char(' ') + letter + QLatin1Char(' '), false});

    // A character that is no board letter cannot be guessed, so it is shown
    // open from the start; otherwise such a word could never be won.
    m_MaskedWord.clear();
    m_MaskedWord.reserve(m_CurrentWord.size() * 2);
    for (const QChar c : m_CurrentWord) {
        m_MaskedWord.append(QLatin1Char(' '));
        m_MaskedWord.append(german::isBoardLetter(c) ? kHiddenMark : c);
    }

    // The gallows figure, then the win figure: the drawing area is empty.
    // Nothing is drawn between these steps, so their order cannot be seen.
    for (const DrawingElement e : kMissStages)
        setShown(e, false);
    for (const DrawingElement e : kWinFigure)
        setShown(e, false);
    m_MissCount = 0;
    m_Bezeichnung2.clear();
}

// --- word list ---------------------------------------------------------------

void Game::fillWithBuiltInWords()
{
    for (const QString &word : builtInWords())
        m_Liste2.add(word);
}

void Game::tellAboutSkippedLines(const ListFileContent &content, const QString &fileName)
{
    QString prompt;
    if (content.moreThanMaxWords) {
        prompt += QStringLiteral("Datei '%1' enthält mehr als %2 Wörter.\rVerwendet werden die "
                                 "ersten %2!\r")
                      .arg(fileName)
                      .arg(ListFile::maxWords);
    }
    if (content.overlongLines > 0) {
        prompt += QStringLiteral("%1 Zeile(n) mit mehr als %2 Zeichen wurden übersprungen.\r")
                      .arg(content.overlongLines)
                      .arg(ListFile::maxWordBytes);
    }
    if (!prompt.isEmpty())
        tell(prompt, GameTexts::kListTitle);
}

void Game::LoadWordList()
{
    m_Liste2.clear();
    ListFileContent content = readListFile(resolveInFolder(m_folder, kStartupListName));
    if (!content.ok()) {
        // Whatever was read before the failure stays; the built-in words
        // are added after it.
        m_Liste2.assign(std::move(content.words));
        tell(GameTexts::kStartupListMissing, GameTexts::kLoadErrorTitle);
        fillWithBuiltInWords();
        return;
    }
    if (content.words.empty()) {
        tell(GameTexts::kStartupListEmpty, GameTexts::kLoadErrorTitle);
        fillWithBuiltInWords();
        return;
    }
    m_Liste2.assign(std::move(content.words));
    tellAboutSkippedLines(content, kStartupListName);
}

void Game::DrawWord()
{
    // Every way of filling the list leaves at least one entry; this keeps a
    // draw from an empty list from ever spinning.
    if (m_Liste2.count() == 0)
        fillWithBuiltInWords();

    if (m_Liste2.markedCount() == m_Liste2.count()) {
        tell(GameTexts::kStartOver, GameTexts::kListTitle);
        m_Liste2.clearMarks();
    }
    const int k = m_Liste2.drawUnmarked(m_random);
    m_CurrentWord = m_Liste2.text(k);
    m_Liste2.setMarked(k, true);
}

// --- letter guess ------------------------------------------------------------

bool Game::isHidden(int i) const
{
    // An underscore of the word itself is shown open and never counts as
    // hidden, although it looks like the mask.
    return m_MaskedWord.at(2 * i + 1) == kHiddenMark && m_CurrentWord.at(i) != kHiddenMark;
}

bool Game::allUncovered() const
{
    for (int i = 0; i < m_CurrentWord.size(); ++i) {
        if (isHidden(i))
            return false;
    }
    return true;
}

void Game::uncover(QChar letter)
{
    const QChar small = german::smallForm(letter);
    for (int i = 0; i < m_CurrentWord.size(); ++i) {
        const QChar c = m_CurrentWord.at(i);
        if (c == letter)
            m_MaskedWord[2 * i + 1] = letter;
        if (c == small)
            m_MaskedWord[2 * i + 1] = small;
    }
}

void Game::Liste1_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Liste1.size()))
        return; // a click beside the items names no letter

    BoardItem &item = m_Liste1[index];
    item.marked = true;
    const QChar letter = item.text.at(1);

    if (!german::containsLetterIgnoringCase(m_CurrentWord, letter)) {
        ++m_MissCount;
        setShown(kMissStages[m_MissCount - 1], true);
        if (m_MissCount < kLossLimit)
            return;
        m_Bezeichnung2 = m_CurrentWord;
        m_Bezeichnung9 = german::raisedTally(m_Bezeichnung9);
        tell(GameTexts::kLost, GameTexts::kGameTitle);
        // The lost game ends here: its letter is not carried into the game
        // that the new-word command has just set up.
        Bild4_Click();
        return;
    }

    uncover(letter);
    if (!allUncovered())
        return;

    for (const DrawingElement e : kWinFigure)
        setShown(e, true);
    m_Bezeichnung8 = german::raisedTally(m_Bezeichnung8);
    tell(GameTexts::kWon, GameTexts::kGameTitle);
    DrawWord();
    NewGame();
}

// --- commands ----------------------------------------------------------------

void Game::Bild5_Click()
{
    const int length = static_cast<int>(m_CurrentWord.size());
    if (length == 0)
        return;
    const int p = randomIndex(m_random.next(), length);
    tell(GameTexts::kHintPrefix + m_CurrentWord.at(p) + QLatin1Char('\r'), GameTexts::kHintTitle);
    m_Bezeichnung10 = german::raisedTally(m_Bezeichnung10);
}

void Game::Bild4_Click()
{
    DrawWord();
    NewGame();
    tell(GameTexts::kNewWord, GameTexts::kWindowTitle);
}

void Game::Bild1_Click()
{
    const MessageBoxResult answer =
        m_messages.show(GameTexts::kQuitQuestion, kQuitQuestionFlags, GameTexts::kQuitTitle);
    if (answer == MessageBoxResult::Yes && m_endProgram)
        m_endProgram();
}

// --- list chooser --------------------------------------------------------------

void Game::Bild3_Click()
{
    m_Datei1Visible = !m_Datei1Visible;
}

void Game::Datei1_Click(int index)
{
    if (index < 0 || index >= m_Datei1.size())
        return; // also an empty file list: nothing to choose
    const QString name = m_Datei1.at(index);

    // The file is read completely before anything changes, so a file that
    // fails leaves the list, its marks and the running game as they were.
    ListFileContent content = readListFile(resolveInFolder(m_folder, name));
    if (!content.ok() || content.words.empty()) {
        tell(chooserFailurePrompt(content.status, name), GameTexts::kLoadErrorTitle);
        return;
    }
    m_Liste2.assign(std::move(content.words));
    m_Datei1Visible = false;
    tellAboutSkippedLines(content, name);
    DrawWord();
    NewGame();
}
