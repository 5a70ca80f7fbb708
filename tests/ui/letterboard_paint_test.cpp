// The board paints its letters itself; they must look exactly as the
// toolkit's standard list delegate draws them, in every state a letter has.
#include "uitestsupport.h"

#include <QStyledItemDelegate>

namespace {

class BoardPaint : public WindowTest
{
protected:
    QImage board(QAbstractItemDelegate *delegate)
    {
        LetterBoard *list = w().letterBoard();
        QAbstractItemDelegate *own = list->itemDelegate();
        if (delegate)
            list->setItemDelegate(delegate);
        const QImage image = list->grab().toImage();
        list->setItemDelegate(own);
        return image;
    }

    void expectStandardLook(const char *state)
    {
        QStyledItemDelegate standard;
        EXPECT_EQ(board(nullptr), board(&standard)) << state;
    }
};

TEST_F(BoardPaint, LettersLookAsTheStandardListDrawsThemMarkedOrNotWithOrWithoutFocus)
{
    open({"Lesebuch"});
    expectStandardLook("at start");
    clickLetter(u'E');
    clickLetter(u'X');
    expectStandardLook("with guessed letters");

    // Moved by keys, the current letter shows the focus frame.
    LetterBoard *list = w().letterBoard();
    ASSERT_TRUE(list->hasFocus());
    type(list, Qt::Key_Right, QString());
    expectStandardLook("the focus frame on a letter not guessed");
    type(list, Qt::Key_Left, QString());
    ASSERT_TRUE(list->currentItem()->isSelected());
    expectStandardLook("the focus frame on a guessed letter");
}

} // namespace
