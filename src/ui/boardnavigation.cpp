#include "ui/boardnavigation.h"

#include "ui/mainwindowlayout.h"

#include <algorithm>

using MainWindowLayout::kLetterBoardColumns;
using MainWindowLayout::kLetterBoardRows;

std::optional<BoardMove> boardMoveForKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left: return BoardMove::Left;
    case Qt::Key_Right: return BoardMove::Right;
    case Qt::Key_Up:
    case Qt::Key_PageUp: return BoardMove::Up;
    case Qt::Key_Down:
    case Qt::Key_PageDown: return BoardMove::Down;
    case Qt::Key_Home: return BoardMove::First;
    case Qt::Key_End: return BoardMove::Last;
    default: return std::nullopt;
    }
}

int letterAfterMove(int current, BoardMove move, int letterCount)
{
    const int last = letterCount - 1;
    if (last < 0)
        return -1;
    if (current < 0)
        return 0;
    int row = current / kLetterBoardColumns;
    int column = current % kLetterBoardColumns;
    switch (move) {
    case BoardMove::Left: column = std::max(column - 1, 0); break;
    case BoardMove::Right: column = std::min(column + 1, kLetterBoardColumns - 1); break;
    case BoardMove::Up: row = 0; break;
    case BoardMove::Down: row = kLetterBoardRows - 1; break;
    case BoardMove::First: row = column = 0; break;
    case BoardMove::Last:
        row = last / kLetterBoardColumns;
        column = last % kLetterBoardColumns;
        break;
    }
    return std::min(row * kLetterBoardColumns + column, last);
}
