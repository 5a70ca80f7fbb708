#include "ui/spokennews.h"

#include "game/spokentexts.h"

QStringList spokenCharacters(const Game &game)
{
    // Characters as the player sees them: an emoji or an accented letter
    // is one character, not its code units.
    QStringList spoken;
    for (const Game::WordCharacter &c : game.wordCharacters()) {
        if (c.hidden)
            spoken << SpokenTexts::kGap;
        else if (c.text == QLatin1String(" "))
            spoken << SpokenTexts::kBlank;
        else
            spoken << c.text.toString();
    }
    return spoken;
}

namespace {

QString counted(qsizetype count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

} // namespace

void SpokenNews::guessing(QChar letter)
{
    m_guess = letter;
    const int index = Game::boardIndexOf(letter);
    m_guessedBefore = index >= 0 && index < static_cast<int>(m_game.board().size())
        && m_game.board()[static_cast<std::size_t>(index)].marked;
}

QString SpokenNews::sinceLastTold()
{
    QStringList news;
    const bool sameGame = m_game.gameNumber() == m_toldGame;
    if (!m_guess.isNull() && sameGame) {
        // A letter guessed again counts again: a miss is one more miss.
        if (m_game.missCount() > m_toldMisses)
            news << (m_guessedBefore ? SpokenTexts::kRepeatedMiss : SpokenTexts::kMiss)
                        .arg(m_guess)
                        .arg(m_game.missCount())
                        .arg(Game::kLossLimit);
        else
            news << (m_guessedBefore ? SpokenTexts::kRepeatedHit : SpokenTexts::kHit).arg(m_guess);
        const bool over = !m_game.solution().isEmpty() || m_game.isWon();
        if (over)
            news << SpokenTexts::kWordSought.arg(m_game.currentWord());
        else
            news << SpokenTexts::kWordNow.arg(
                spokenCharacters(m_game).join(SpokenTexts::kCharacterSeparator));
        m_guess = QChar();
    }
    if (m_game.isFileListShown() != m_toldFileListShown) {
        if (m_game.isFileListShown()) {
            news << SpokenTexts::kFileListShown.arg(
                counted(m_game.fileListNames().size(), SpokenTexts::kOneFile, SpokenTexts::kFiles));
        } else if (!m_chosenList.isEmpty()) {
            // Only a list that loads hides the file list it was chosen from.
            // Filled in at once, so that a "%2" in the file's name stays.
            news << SpokenTexts::kListLoaded.arg(
                m_chosenList,
                counted(m_game.wordList().count(), SpokenTexts::kOneWord, SpokenTexts::kWords));
        } else {
            news << SpokenTexts::kFileListHidden;
        }
    }
    if (!sameGame)
        news << SpokenTexts::kNewWord.arg(m_game.wordCharacters().size());

    m_toldGame = m_game.gameNumber();
    m_toldMisses = m_game.missCount();
    m_toldFileListShown = m_game.isFileListShown();
    return news.join(u' ');
}

QString SpokenNews::atEventEnd()
{
    const QString news = sinceLastTold();
    m_guess = QChar();
    // A chosen list is told once it is read, at the end of that event.
    if (!m_game.isReading())
        m_chosenList.clear();
    return news;
}
