#include "words/boardletters.h"

#include "platform/core/text.h"

#include <array>
#include <string_view>

namespace {
constexpr char16_t kSharpS = u'ß';
constexpr char16_t kCapitalSharpS = u'\u1E9E';

// Every board letter lies below U+0100, and there the small form of each
// capital (but ß, its own small form) lies 0x20 above it, as A and a or Ä
// and ä do.
constexpr char16_t kSmallOffset = 0x20;
constexpr std::size_t kLatin1 = 0x100;

struct BoardLetterCodes
{
    std::array<bool, kLatin1> capital{}; // a board letter as the board shows it
    std::array<bool, kLatin1> small{};   // its small form
};

constexpr BoardLetterCodes kBoardLetterCodes = [] {
    BoardLetterCodes codes;
    for (const char16_t letter : std::u16string_view(kBoardLetters)) {
        codes.capital[letter] = true;
        codes.small[letter == kSharpS ? letter : letter + kSmallOffset] = true;
    }
    return codes;
}();

bool isBoardCapital(char16_t u)
{
    return u < kLatin1 && kBoardLetterCodes.capital[u];
}

bool isSmallBoardLetter(char16_t u)
{
    return u < kLatin1 && kBoardLetterCodes.small[u];
}

} // namespace

bool isBoardLetter(QChar c)
{
    const char16_t u = c.unicode();
    return isBoardCapital(u) || isSmallBoardLetter(u) || u == kCapitalSharpS;
}

bool isBoardLetter(QStringView character)
{
    return !boardLetterOf(character).isNull();
}

QChar boardLetterOf(QStringView character)
{
    QChar letter;
    for (qsizetype i = 0; i < character.size();) {
        const qsizetype at = i;
        const char32_t c = text::nextCodePoint(character, i);
        if (text::isDefaultIgnorable(c))
            continue;
        if (!letter.isNull() || !isBoardLetter(character[at]) || i != at + 1)
            return {}; // more than a letter, or another character
        letter = character[at];
    }
    return letter;
}

QString formatCharactersOf(QStringView character)
{
    QString rest;
    for (qsizetype i = 0; i < character.size();) {
        const qsizetype at = i;
        if (text::isDefaultIgnorable(text::nextCodePoint(character, i)))
            rest += character.sliced(at, i - at);
    }
    return rest;
}

QChar smallForm(QChar c)
{
    const char16_t u = c.unicode();
    if (u == kCapitalSharpS)
        return QChar(kSharpS);
    if (isBoardCapital(u) && u != kSharpS)
        return QChar(char16_t(u + kSmallOffset));
    return c;
}

QChar boardLetterForTyped(QChar c)
{
    const char16_t u = c.unicode();
    if (u == kCapitalSharpS || isBoardCapital(u))
        return u == kCapitalSharpS ? QChar(kSharpS) : c;
    if (isSmallBoardLetter(u))
        return QChar(char16_t(u - kSmallOffset));
    return {};
}

bool isLetterIgnoringCase(QStringView character, QChar letter)
{
    const QChar shown = boardLetterOf(character);
    return !shown.isNull() && smallForm(shown) == smallForm(letter);
}
