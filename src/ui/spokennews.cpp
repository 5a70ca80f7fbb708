#include "ui/spokennews.h"

#include "game/gametexts.h"
#include "game/spokentexts.h"

#include <QRegularExpression>

#include <map>
#include <optional>

QString spokenCharacter(QStringView character)
{
    if (character.size() == 1) {
        switch (character.front().unicode()) {
        case u' ':
        case u'\u00A0': return SpokenTexts::kBlank;
        case u'\'':
        case u'\u2019':
        case u'\u02BC': return SpokenTexts::kApostrophe;
        case u'-':
        case u'\u2010':
        case u'\u2011': return SpokenTexts::kHyphen;
        case u'.': return SpokenTexts::kFullStop;
        case u',': return SpokenTexts::kComma;
        case u'!': return SpokenTexts::kExclamationMark;
        case u'?': return SpokenTexts::kQuestionMark;
        default: break;
        }
    }
    // A capital is told by its first code point: an accented capital is
    // one character of several.
    if (!character.isEmpty()) {
        const char32_t first = QStringView(character).toUcs4().value(0);
        if (QChar::isUpper(first) || QChar::category(first) == QChar::Letter_Titlecase)
            return SpokenTexts::kCapital.arg(character);
    }
    return character.toString();
}

QStringList spokenCharacters(const Game &game)
{
    // Characters as the player sees them: an emoji or an accented letter
    // is one character, not its code units.
    QStringList spoken;
    int gaps = 0;
    const auto endRun = [&] {
        if (gaps == 1)
            spoken << SpokenTexts::kGap;
        else if (gaps > 1)
            spoken << SpokenTexts::kGaps.arg(gaps);
        gaps = 0;
    };
    for (const Game::WordCharacter &c : game.wordCharacters()) {
        if (c.hidden) {
            ++gaps;
            continue;
        }
        endRun();
        spoken << spokenCharacter(c.text);
    }
    endRun();
    return spoken;
}

namespace {

QString counted(qsizetype count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

// The values of the %1, %2 ... of a shown text's template that make up
// part, by their numbers; nothing when part is not of that form. A number
// stands for digits, anything else for any text.
std::optional<std::map<int, QString>> filledIn(const QString &part, QString shownTemplate,
                                               const QList<int> &numbers = {})
{
    if (shownTemplate.endsWith(u'\r'))
        shownTemplate.chop(1);
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    QString pattern = QStringLiteral("^");
    std::vector<int> order;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(shownTemplate)) {
        pattern += QRegularExpression::escape(shownTemplate.mid(from, m.capturedStart() - from));
        const int n = m.captured(1).toInt();
        pattern += numbers.contains(n) ? QStringLiteral("(\\d+)") : QStringLiteral("(.+)");
        order.push_back(n);
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(shownTemplate.mid(from)) + u'$';
    const QRegularExpressionMatch match =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(part);
    if (!match.hasMatch())
        return std::nullopt;
    std::map<int, QString> values;
    for (std::size_t i = 0; i < order.size(); ++i)
        values[order[i]] = match.captured(static_cast<int>(i) + 1);
    return values;
}

// One line of a prompt in words.
QString spokenPromptPart(const QString &part)
{
    if (const auto hint = filledIn(part, GameTexts::kHint))
        return SpokenTexts::kHint.arg(spokenCharacter(hint->at(1)));
    if (const auto skipped = filledIn(part, GameTexts::kLinesSkipped, {1, 2})) {
        const QString &lines = skipped->at(1);
        const QString &limit = skipped->at(2);
        // Filled in at once, so that neither value is read as a placeholder.
        return lines == QLatin1String("1") ? SpokenTexts::kOneLineSkipped.arg(limit)
                                           : SpokenTexts::kLinesSkipped.arg(lines, limit);
    }
    if (const auto tooLarge = filledIn(part, GameTexts::kListTooLarge, {2}))
        return SpokenTexts::kListTooLarge.arg(tooLarge->at(1), tooLarge->at(2));
    return part;
}

} // namespace

QString spokenPrompt(const QString &prompt)
{
    // Each part of a prompt ends with a carriage return; each is a sentence
    // of its own, its line break a pause.
    QStringList spoken;
    for (const QString &part : prompt.split(u'\r', Qt::SkipEmptyParts))
        spoken << spokenPromptPart(part);
    return spoken.join(u' ');
}

QString spokenTally(const QString &caption, int count)
{
    // Without the colon the caption shows.
    QString spoken = caption.trimmed();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return SpokenTexts::kTally.arg(spoken, QString::number(count));
}

QString spokenStanding(const Game &game, const QString &wonCaption, const QString &lostCaption,
                       const QString &hintsCaption)
{
    const int left = Game::kLossLimit - game.missCount();
    return SpokenTexts::kStanding.arg(
        spokenTally(wonCaption, game.wonTally()), spokenTally(lostCaption, game.lostTally()),
        spokenTally(hintsCaption, game.hintTally()),
        counted(left, SpokenTexts::kOneMissLeft, SpokenTexts::kMissesLeft));
}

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
        // Once the game is over, the word sought comes first: a player who
        // answers the box at its first words has heard it.
        const bool over = !m_game.solution().isEmpty() || m_game.isWon();
        if (over)
            news << SpokenTexts::kWordSought.arg(m_game.currentWord());
        // A letter guessed again counts again: a miss is one more miss.
        if (m_game.missCount() > m_toldMisses)
            news << (m_guessedBefore ? SpokenTexts::kRepeatedMiss : SpokenTexts::kMiss)
                        .arg(m_guess)
                        .arg(m_game.missCount())
                        .arg(Game::kLossLimit);
        else
            news << (m_guessedBefore ? SpokenTexts::kRepeatedHit : SpokenTexts::kHit).arg(m_guess);
        if (!over)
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
