#pragma once

#include "game/game.h"

#include <QFrame>

#include <vector>

class QStyleOptionViewItem;

// The letter board: fifteen columns of two letters in a framed box, drawn
// as a list box draws its items, a guessed letter as a selected one. Its
// letters are the game's, in reading order (A to O, then P to ß), so that
// the arrow keys and a screen reader follow the rows the player sees; a
// letter's index is its place in that order, as in the game.
//
// The board is a widget of its own rather than a list view: it needs none
// of a list view's selection, scrolling, editing or dragging, each of which
// would have to be kept from changing a mark, and the start-up is spared
// their code. The marks it shows are the game's; one click or one Space
// press on a letter is exactly one guess.
class LetterBoard : public QFrame
{
    Q_OBJECT

public:
    explicit LetterBoard(QWidget *parent = nullptr);
    ~LetterBoard() override;

    void showItems(const std::vector<BoardItem> &items);
    // Moves the focused letter without marking anything.
    void setCurrentLetter(int index);
    // Moves the focused letter onto a letter about to be guessed, untold: the
    // guess's news names the letter, and a screen reader told of the focus
    // now would read the letter only once the guess has marked it, as one
    // guessed before.
    void moveFocusForGuess(int index);
    // What a click on the letter does: it is chosen (letterChosen).
    void chooseLetter(int index);
    // The focused letter's index, or -1.
    int currentLetter() const;
    int letterCount() const { return static_cast<int>(m_letters.size()); }
    // The letter's cell in the board's coordinates.
    QRect letterRect(int index) const;
    // The letter under a point of the board, or -1.
    int letterAt(QPoint position) const;
    // What a screen reader says for the letter: it and whether it was guessed.
    QString spokenLetter(int index) const;

signals:
    void letterChosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The tests look at the letters' marks.
    friend struct LetterBoardTestAccess;

    QSize cellSize() const;
    // Moves the focus to a letter; a screen reader is told, unless the
    // board is just taking the focus, which tells it of the letter itself.
    enum class Tell { Yes, No };
    void setCurrent(int index, Tell tell = Tell::Yes);
    void updateLetter(int index);
    void paintLetter(QPainter &painter, QStyleOptionViewItem &option, int index) const;
    void tellFocusedLetter(int index);

    std::vector<BoardItem> m_letters;
    int m_current = -1;            // the focused letter
    int m_pressed = -1;            // the letter a left press began on
    bool m_focusedByPress = false; // the press to come gave the board the focus
};

// A typed character that names a board letter, as that letter's board
// index; -1 for any other key or for a key with Ctrl, Alt or Meta.
int boardIndexForKey(const QKeyEvent &event);
