// The board paints its letters itself; they must look exactly as the
// toolkit's standard list delegate draws them, a guessed letter as a
// selected item, in every state a letter has.
#include "uitestsupport.h"

#include "ui/letterboarddelegate.h"

#include <QStyledItemDelegate>

namespace {

// The standard delegate, drawing a marked letter as selected.
class StandardLook final : public QStyledItemDelegate
{
protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state.setFlag(QStyle::State_Selected,
                              index.data(LetterBoardDelegate::kMarkedRole).toBool());
    }
};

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
        StandardLook standard;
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
    ASSERT_TRUE(list->isMarked(list->currentLetter()));
    expectStandardLook("the focus frame on a guessed letter");
}

} // namespace
