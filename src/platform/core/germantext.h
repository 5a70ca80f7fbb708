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

// True for the thirty letters of the board, as capital or small letter,
// and for the capital sharp s, which the board's ß stands for.
bool isBoardLetter(QChar c);

// A character as a player sees it (one grapheme cluster) is a board letter
// when it is a single board letter; with an accent it is another character.
bool isBoardLetter(QStringView character);

// The small form of a board letter (A -> a, Ä -> ä, ß and its capital ->
// ß); any other character is returned unchanged.
QChar smallForm(QChar c);

// The characters of text as a player sees them: grapheme clusters, so that
// an emoji or a letter with its combining accents is one character, never
// split. The views point into text.
std::vector<QStringView> characters(QStringView text);

// The board letter that a typed character stands for (a -> A, ä -> Ä,
// ß and the capital sharp s -> ß), or a null QChar when it is none.
QChar boardLetterForTyped(QChar c);

// True when character (as a player sees it) is the board letter letter, as
// capital or small letter.
bool isLetterIgnoringCase(QStringView character, QChar letter);

} // namespace german
