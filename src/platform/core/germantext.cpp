#include "platform/core/germantext.h"

#include "platform/core/boardletters.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <string_view>

namespace german {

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

// Below the combining accents, which begin at U+0300, and above the
// controls every character is a grapheme cluster of its own: no character
// there extends or joins its neighbour.
constexpr char16_t kFirstControlFree = 0x20;
constexpr char16_t kFirstCombiningMark = 0x300;

bool eachUnitIsACharacter(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < kFirstControlFree || c.unicode() >= kFirstCombiningMark)
            return false;
    }
    return true;
}
constexpr qsizetype kRegionalIndicatorUnits = 2;

bool isRegionalIndicatorAt(QStringView text, qsizetype i)
{
    if (i + 1 >= text.size() || !text[i].isHighSurrogate() || !text[i + 1].isLowSurrogate())
        return false;
    const char32_t code = QChar::surrogateToUcs4(text[i], text[i + 1]);
    return isRegionalIndicator(code);
}

// Two regional indicators in a row are one flag, counted in pairs from the
// start of their run. Qt 6.4 miscounts a run that follows an emoji and
// splits each of its flags in two; the breaks inside every run are set
// here as the pairing rule has them, the others left as Qt found them.
void pairRegionalIndicators(QStringView text, std::vector<qsizetype> &ends)
{
    for (qsizetype i = 0; i < text.size();) {
        if (!isRegionalIndicatorAt(text, i)) {
            ++i;
            continue;
        }
        const qsizetype runStart = i;
        while (isRegionalIndicatorAt(text, i))
            i += kRegionalIndicatorUnits;
        const qsizetype runEnd = i;
        std::erase_if(ends, [&](qsizetype end) { return end > runStart && end < runEnd; });
        for (qsizetype end = runStart + 2 * kRegionalIndicatorUnits; end < runEnd;
             end += 2 * kRegionalIndicatorUnits)
            ends.push_back(end);
    }
    std::sort(ends.begin(), ends.end());
}
} // namespace

bool isBoardLetter(QChar c)
{
    const char16_t u = c.unicode();
    return isBoardCapital(u) || isSmallBoardLetter(u) || u == kCapitalSharpS;
}

bool isBoardLetter(QStringView character)
{
    return character.size() == 1 && isBoardLetter(character.front());
}

std::vector<QStringView> characters(QStringView text)
{
    std::vector<QStringView> result;
    if (eachUnitIsACharacter(text)) {
        result.reserve(static_cast<std::size_t>(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i)
            result.push_back(text.sliced(i, 1));
        return result;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    std::vector<qsizetype> ends;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
        ends.push_back(end);
    pairRegionalIndicators(text, ends);
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        result.push_back(text.sliced(start, end - start));
        start = end;
    }
    return result;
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
    return isBoardLetter(character) && smallForm(character.front()) == smallForm(letter);
}

} // namespace german
