#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// The text rules of the game. Case pairs are those of the German letter
// board (boardletters.h): A-Z with a-z, Ä Ö Ü with ä ö ü, and the capital
// sharp s with ß.
// This is deliberately not Unicode case folding (which would turn ß into
// "ss").
namespace german {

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

// True for the thirty letters of the board, as capital or small letter,
// and for the capital sharp s, which the board's ß stands for.
bool isBoardLetter(QChar c);

// A character as a player sees it is a board letter when it shows a single
// board letter: with an accent it is another character, but an invisible
// format character (one that is default-ignorable) takes nothing from it,
// as the joiner that keeps the f and l of "Auf\u200Clage" apart.
bool isBoardLetter(QStringView character);

// The board letter a character shows, as it stands in it (capital or
// small), or a null QChar when it shows none.
QChar boardLetterOf(QStringView character);

// What a character holds besides its board letter: its invisible format
// characters, in their order.
QString formatCharactersOf(QStringView character);

// True when text lies wholly between U+0020 and U+02FF, the soft hyphen
// apart: there no code unit is a control, a mark or a joiner, or shows
// nothing, so each is a character of its own and the text is in NFC.
bool eachUnitIsACharacter(QStringView text);

// The small form of a board letter (A -> a, Ä -> ä, ß and its capital ->
// ß); any other character is returned unchanged.
QChar smallForm(QChar c);

// The characters of text as a player sees them: grapheme clusters, so that
// an emoji or a letter with its combining accents is one character, never
// split. Invisible format characters that stand alone belong to the
// character before them (at the start, to the one after them), so that
// they never make a character of their own. The views point into text.
std::vector<QStringView> characters(QStringView text);

// The board letter that a typed character stands for (a -> A, ä -> Ä,
// ß and the capital sharp s -> ß), or a null QChar when it is none.
QChar boardLetterForTyped(QChar c);

// True when character (as a player sees it) is the board letter letter, as
// capital or small letter.
bool isLetterIgnoringCase(QStringView character, QChar letter);

} // namespace german
