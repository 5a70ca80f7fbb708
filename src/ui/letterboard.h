#pragma once

#include "game/game.h"

#include <QListWidget>

// The letter board: fifteen columns of two letters. The game adds its
// letters column by column (A, P, B, Q, ...); the board holds them in the
// order they are read, row by row (A to O, then P to ß), and lays them out
// left to right in two rows, so the arrow keys and a screen reader follow
// the rows the player sees. Outside the board a letter is always named by
// the game's index.
//
// The board cannot select: the marks it shows are the game's, painted as
// the classic selection, so no gesture of a list box can set or clear one.
// One click or one Space press on a letter is exactly one guess.
class LetterBoard : public QListWidget
{
    Q_OBJECT

public:
    explicit LetterBoard(QWidget *parent = nullptr);

    void showItems(const std::vector<BoardItem> &items);
    // Moves the focused letter without marking anything.
    void setCurrentLetter(int index);
    // The focused letter's index, or -1.
    int currentLetter() const;
    QListWidgetItem *letterItem(int index) const;
    bool isMarked(int index) const;

signals:
    void letterChosen(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Every item starts with a blank, so type-ahead would turn Space into a
    // jump to the next letter.
    void keyboardSearch(const QString &) override {}
    // The second click of a double-click is a click of its own.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGrid();
};

// A typed character that names a board letter, as that letter's board
// index; -1 for any other key or for a key with Ctrl, Alt or Meta.
int boardIndexForKey(const QKeyEvent &event);
