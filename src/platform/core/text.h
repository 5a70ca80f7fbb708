#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Unicode's rules for text as a player sees it: where one character ends
// and the next begins (grapheme clusters), and which code points show
// nothing. Nothing here is particular to German or to the board.
namespace text {

// A regional indicator: two in a row are one flag.
constexpr bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Unicode's default-ignorable code points (its Default_Ignorable_Code_Point
// property, as of Unicode 14): the joiners, variation selectors, soft
// hyphen, direction marks, tags and the like, which a text shows as
// nothing.
bool isDefaultIgnorable(char32_t c);

// The control characters: C0, DEL and C1 (U+0000 to U+001F, U+007F to
// U+009F), and the line and paragraph separators (U+2028, U+2029), which
// break a line where one line is meant.
constexpr bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The controls of writing direction: the embeddings, overrides and isolates
// (U+202A to U+202E, U+2066 to U+2069) and the direction marks (U+200E,
// U+200F, U+061C). Invisible, they turn the text around them: in a file's
// name they could make it seem to end otherwise, and the rest of a sentence
// run backwards.
constexpr bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E
        || c == 0x200F || c == 0x061C;
}

// Whether text holds a letter written right to left (Hebrew, Arabic and the
// like): only such a letter can turn a run of other characters around.
bool holdsRightToLeftLetter(QStringView text);

// The code point at i, a surrogate pair as one; i is moved past it.
char32_t nextCodePoint(QStringView text, qsizetype &i);

// True when text lies wholly between U+0020 and U+02FF, the soft hyphen
// apart: there no code unit is a control, a mark or a joiner, or shows
// nothing, so each is a character of its own and the text is in NFC.
bool eachUnitIsACharacter(QStringView text);

// The characters of text as a player sees them: grapheme clusters, so that
// an emoji or a letter with its combining accents is one character, never
// split. Invisible format characters that stand alone belong to the
// character before them (at the start, to the one after them), so that
// they never make a character of their own. The views point into text.
std::vector<QStringView> characters(QStringView text);

} // namespace text
