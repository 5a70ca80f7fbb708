#include "support/gameinvariants.h"

#include "game/game.h"
#include "platform/germantext.h"

std::string gameInvariantViolation(const Game &g)
{
    if (g.liste1().size() != 30)
        return "the board does not hold 30 letters";
    for (int i = 0; i < 30; ++i) {
        if (g.liste1()[i].text != QLatin1Char(' ') + Game::boardLetterOrder()[i] + QLatin1Char(' '))
            return "board item " + std::to_string(i) + " has the wrong text";
    }
    // A loss always sets up the next game, so ten misses never remain.
    if (g.missCount() < 0 || g.missCount() >= Game::kLossLimit)
        return "miss count " + std::to_string(g.missCount());
    for (int s = 0; s < 10; ++s) {
        if (g.isShown(kMissStages[s]) != (s < g.missCount()))
            return "miss stage " + std::to_string(s + 1) + " does not match the miss count";
    }
    for (const DrawingElement e : kWinFigure) {
        if (g.isShown(e))
            return "the win figure is left standing";
    }

    const QString &word = g.currentWord();
    const QString &masked = g.maskedWord();
    if (word.isEmpty())
        return "no word";
    if (masked.size() != 2 * word.size())
        return "the masked word is not two characters per character";
    bool hidden = false;
    bool guessable = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (masked[2 * i] != u' ')
            return "no blank before character " + std::to_string(i);
        const QChar shown = masked[2 * i + 1];
        if (german::isBoardLetter(word[i]) ? (shown != u'_' && shown != word[i]) : shown != word[i])
            return "character " + std::to_string(i) + " is shown wrongly";
        hidden = hidden || g.isHidden(static_cast<int>(i));
        guessable = guessable || german::isBoardLetter(word[i]);
    }
    // A won game is never left standing (a word without any board letter,
    // such as a lone blank, has nothing to uncover from the start).
    if (hidden != guessable)
        return "a won game is left standing";

    for (int i = 0; i < g.liste2().count(); ++i) {
        if (g.liste2().text(i) == word && g.liste2().isMarked(i))
            return {};
    }
    return "the drawn word is not a marked entry of the list";
}
