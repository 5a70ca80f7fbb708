#pragma once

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
