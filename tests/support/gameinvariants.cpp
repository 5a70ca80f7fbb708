#include "support/gameinvariants.h"

#include "game/game.h"
#include "platform/core/text.h"
#include "words/boardletters.h"

std::string gameInvariantViolation(const Game &g)
{
    if (g.board().size() != 30)
        return "the board does not hold 30 letters";
    // The board as designed: its letters in reading order.
    constexpr char16_t kBoardOrder[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
    for (int i = 0; i < 30; ++i) {
        if (g.board()[i].letter != QChar(kBoardOrder[i]))
            return "board item " + std::to_string(i) + " has the wrong letter";
    }
    // A loss always sets up the next game, so ten misses never remain.
    if (g.missCount() < 0 || g.missCount() >= 10)
        return "miss count " + std::to_string(g.missCount());
    // A win always sets up the next game, so a won game never remains.
    if (g.isWon())
        return "a won game is left standing";

    const QString &word = g.currentWord();
    const QString &masked = g.maskedWord();
    if (word.isEmpty())
        return "no word";
    // A blank, then the character, or while hidden the mark in place of its
    // letter, followed by what else it holds (its invisible format
    // characters), for each character as a player sees it.
    QString expectedOpen;
    bool hidden = false;
    bool guessable = false;
    const std::vector<QStringView> characters = text::characters(word);
    const std::vector<Game::WordCharacter> shown = g.wordCharacters();
    if (shown.size() != characters.size())
        return "the masked word does not have one pair per character";
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool letter = isBoardLetter(characters[i]);
        expectedOpen += QLatin1Char(' ');
        if (shown[i].hidden) {
            QString rest = characters[i].toString();
            rest.remove(rest.indexOf(boardLetterOf(characters[i])), 1);
            expectedOpen += QLatin1Char('_') + rest;
        } else {
            expectedOpen += characters[i];
        }
        if (shown[i].hidden && !letter)
            return "character " + std::to_string(i) + " is hidden but no board letter";
        hidden = hidden || shown[i].hidden;
        guessable = guessable || letter;
    }
    if (masked != expectedOpen)
        return "the masked word is not a blank and a mark or character per character";
    // A won game is never left standing.
    if (hidden != guessable)
        return "a won game is left standing";

    for (int i = 0; i < g.wordList().count(); ++i) {
        if (g.wordList().text(i) == word && g.wordList().isMarked(i))
            return {};
    }
    return "the drawn word is not a marked entry of the list";
}
