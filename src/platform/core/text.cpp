#include "platform/core/text.h"

#include <QTextBoundaryFinder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace text {

namespace {
// The default-ignorable code points, from DerivedCoreProperties of Unicode
// 14, the version of Qt 6.4.
struct CodePointRange
{
    char32_t first;
    char32_t last;
};
constexpr CodePointRange kDefaultIgnorables[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

constexpr char16_t kSoftHyphen = 0x00AD;

bool isAllFormatCharacters(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        if (!isDefaultIgnorable(nextCodePoint(text, i)))
            return false;
    }
    return true;
}

constexpr qsizetype kRegionalIndicatorUnits = 2;

// Where each character of a text ends. Kept on the stack for a text of a
// word's length, as is the boundary finder's work below: a list file of
// many short lines that are no words is split line by line, and reads
// noticeably faster without two allocations per line.
constexpr qsizetype kCharactersOnTheStack = 128;
using CharacterEnds = QVarLengthArray<qsizetype, kCharactersOnTheStack>;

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
void pairRegionalIndicators(QStringView text, CharacterEnds &ends)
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
        ends.removeIf([&](qsizetype end) { return end > runStart && end < runEnd; });
        for (qsizetype end = runStart + 2 * kRegionalIndicatorUnits; end < runEnd;
             end += 2 * kRegionalIndicatorUnits)
            ends.push_back(end);
    }
    std::sort(ends.begin(), ends.end());
}
} // namespace

bool isDefaultIgnorable(char32_t c)
{
    return std::any_of(std::begin(kDefaultIgnorables), std::end(kDefaultIgnorables),
                       [c](CodePointRange r) { return c >= r.first && c <= r.last; });
}

char32_t nextCodePoint(QStringView text, qsizetype &i)
{
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

bool eachUnitIsACharacter(QStringView text)
{
    // Below the controls, and from the combining marks at U+0300 on, code
    // units join their neighbours; between them only the soft hyphen shows
    // nothing.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x300 && c.unicode() != kSoftHyphen;
    });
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
    std::array<unsigned char, kCharactersOnTheStack> work;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size(), work.data(),
                               static_cast<qsizetype>(work.size()));
    CharacterEnds ends;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
        ends.push_back(end);
    pairRegionalIndicators(text, ends);
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        const QStringView character = text.sliced(start, end - start);
        // One that shows nothing joins the character before it; a run of
        // them at the start, the first character after it.
        if (!result.empty()
            && (isAllFormatCharacters(character) || isAllFormatCharacters(result.back()))) {
            const qsizetype joinedStart = result.back().data() - text.data();
            result.back() = text.sliced(joinedStart, end - joinedStart);
        } else {
            result.push_back(character);
        }
        start = end;
    }
    return result;
}

bool holdsRightToLeftLetter(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar::Direction direction = QChar::direction(nextCodePoint(text, i));
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

} // namespace text
