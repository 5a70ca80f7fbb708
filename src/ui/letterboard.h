#pragma once

#include "game/game.h"

#include <QListWidget>

// The letter board: fifteen columns of two letters, filled top to bottom.
// The marks it shows are the game's; the board never changes them itself,
// so one click or one Space press is exactly one guess.
class LetterBoard : public QListWidget
{
    Q_OBJECT

public:
    explicit LetterBoard(QWidget *parent = nullptr);

    void showItems(const std::vector<BoardItem> &items);
    // Moves the focused letter without marking anything.
    void setCurrentLetter(int row);

signals:
    void letterChosen(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &,
                                                         const QEvent *) const override
    {
        return QItemSelectionModel::NoUpdate;
    }
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGrid();
};

// A typed character that names a board letter, as that letter's board
// index; -1 for any other key or for a key with Ctrl, Alt or Meta.
int boardIndexForKey(const QKeyEvent &event);
