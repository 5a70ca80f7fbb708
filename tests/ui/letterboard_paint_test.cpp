// The board paints its letters itself; they must look exactly as a list box
// of the toolkit shows them: in a one-pixel box, in cells of 26 by 23
// pixels, a guessed letter as a selected item, the focus frame on the
// focused letter, in every state a letter has.
#include "uitestsupport.h"

#include <QCoreApplication>
#include <QListWidget>

using namespace MainWindowLayout;

namespace {

class BoardPaint : public WindowTest
{
protected:
    // A list box set up as the board is designed, over the board, with the
    // game's letters in reading order and the guessed ones selected.
    void makeListBox()
    {
        const LetterBoard *board = w().letterBoard();
        listBox = new QListWidget(&w());
        listBox->setGeometry(board->geometry());
        listBox->setFont(board->font());
        listBox->setPalette(board->palette());
        listBox->setViewMode(QListView::ListMode);
        listBox->setFlow(QListView::LeftToRight);
        listBox->setWrapping(true);
        listBox->setMovement(QListView::Static);
        listBox->setResizeMode(QListView::Fixed);
        listBox->setSelectionMode(QAbstractItemView::MultiSelection);
        listBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        listBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        listBox->setTextElideMode(Qt::ElideNone);
        listBox->setUniformItemSizes(true);
        listBox->setSpacing(0);
        listBox->setFrameStyle(QFrame::Box | QFrame::Plain);
        listBox->setLineWidth(1);
        listBox->setGridSize(QSize(26, 23));
        listBox->show();
    }

    void fillListBox()
    {
        const std::vector<BoardItem> &letters = w().game().board();
        listBox->clear();
        for (const BoardItem &letter : letters) {
            // A list box's item of the board: a blank, the letter, a blank.
            auto *item = new QListWidgetItem(QLatin1Char(' ') + letter.letter + QLatin1Char(' '));
            item->setSizeHint(QSize(26, 23));
            listBox->addItem(item);
            item->setSelected(letter.marked);
        }
        const int current = w().letterBoard()->currentLetter();
        if (current >= 0)
            listBox->selectionModel()->setCurrentIndex(listBox->model()->index(current, 0),
                                                       QItemSelectionModel::NoUpdate);
    }

    void expectListBoxLook(const char *state)
    {
        LetterBoard *board = w().letterBoard();
        const bool boardFocused = board->hasFocus();
        fillListBox();
        if (boardFocused)
            listBox->setFocus();
        QCoreApplication::processEvents();
        // The board is opaque, the list box is not: the pixels are compared.
        const QImage expected = listBox->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (boardFocused)
            board->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(board->grab().toImage().convertToFormat(QImage::Format_ARGB32), expected)
            << state;
    }

    QListWidget *listBox = nullptr;
};

TEST_F(BoardPaint, LettersLookAsAListBoxShowsThemMarkedOrNotWithOrWithoutFocus)
{
    open({"Lesebuch"});
    makeListBox();
    LetterBoard *board = w().letterBoard();
    board->setFocus();
    expectListBoxLook("at start");
    clickLetter(u'E');
    clickLetter(u'X');
    expectListBoxLook("with guessed letters");

    // Moved by keys, the focused letter shows the focus frame.
    ASSERT_TRUE(board->hasFocus());
    type(board, Qt::Key_Right, QString());
    expectListBoxLook("the focus frame on a letter not guessed");
    type(board, Qt::Key_Left, QString());
    ASSERT_TRUE(isMarked(board, board->currentLetter()));
    expectListBoxLook("the focus frame on a guessed letter");

    w().button(Button::Hint)->setFocus();
    ASSERT_FALSE(board->hasFocus());
    expectListBoxLook("without the focus");
}

} // namespace
