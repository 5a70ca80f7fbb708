#include "support/gameinvariants.h"

#include "game/game.h"
#include "platform/germantext.h"
#include "support/designeddrawing.h"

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
    // Between events the drawing is exactly the stages of the misses so far:
    // a won game is never left standing.
    const std::set<DrawingElement> &expected = Drawing::kVisibleAfterMisses[g.missCount()];
    for (std::size_t i = 0; i < kDrawingElementCount; ++i) {
        const auto e = static_cast<DrawingElement>(i);
        if (g.isShown(e) != (expected.count(e) == 1))
            return "element " + std::to_string(i) + " does not match "
                + std::to_string(g.missCount()) + " misses";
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
