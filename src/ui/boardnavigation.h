#pragma once

#include <Qt>

#include <optional>

// How the keyboard moves the focus over the letter board, as the player
// sees it: fifteen columns of two letters, A-O above P-ß. Left and Right
// go along a row, Up and Down (and Page Up and Down) within a column, Home
// and End to the first and the last letter; a move never leaves the board.
enum class BoardMove { Left, Right, Up, Down, First, Last };

// The move a key stands for on the board, if any.
std::optional<BoardMove> boardMoveForKey(Qt::Key key);

// The letter the focus moves to from current, on a board of letterCount
// letters in reading order; with no letter focused yet (current < 0),
// every move starts at the first.
int letterAfterMove(int current, BoardMove move, int letterCount);
