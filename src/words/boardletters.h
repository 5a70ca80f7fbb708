#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <iterator>

// The thirty letters of the letter board, capitals and ß, in the order the
// player reads them: A to O in the top row, P to ß in the bottom row. Every
// other use of the board's letters is derived from this one table (the
// small letters, the typed keys, the list reader's judgement of a line).
inline constexpr char16_t kBoardLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
inline constexpr int kBoardLetterCount = static_cast<int>(std::size(kBoardLetters)) - 1;
static_assert(kBoardLetterCount == 30);

constexpr QStringView boardLetters()
{
    return {kBoardLetters, kBoardLetterCount};
}

// The rules of the board's letters. Case pairs are those of the board: A-Z
// with a-z, Ä Ö Ü with ä ö ü, and the capital sharp s with ß. This is
// deliberately not Unicode case folding (which would turn ß into "ss").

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

// The small form of a board letter (A -> a, Ä -> ä, ß and its capital ->
// ß); any other character is returned unchanged.
QChar smallForm(QChar c);

// The board letter that a typed character stands for (a -> A, ä -> Ä,
// ß and the capital sharp s -> ß), or a null QChar when it is none.
QChar boardLetterForTyped(QChar c);

// True when character (as a player sees it) is the board letter letter, as
// capital or small letter.
bool isLetterIgnoringCase(QStringView character, QChar letter);
