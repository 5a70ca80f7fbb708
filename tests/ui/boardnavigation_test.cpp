// The board's keyboard movement as a plain function of the focused letter
// and the key: A-O above P-ß, a letter's index its place in reading order.
#include "ui/boardnavigation.h"

#include <gtest/gtest.h>

#include <QString>

namespace {
const QString kReadingOrder = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß");

int indexOf(char16_t letter)
{
    return static_cast<int>(kReadingOrder.indexOf(QChar(letter)));
}
} // namespace

TEST(BoardNavigation, KeysMoveAlongTheRowsAndColumnsAsSeenAndNeverOffTheBoard)
{
    const struct
    {
        char16_t from;
        Qt::Key key;
        char16_t to;
    } cases[] = {
        {u'E', Qt::Key_Right, u'F'}, {u'E', Qt::Key_Left, u'D'},     {u'A', Qt::Key_Left, u'A'},
        {u'O', Qt::Key_Right, u'O'}, // a row has two ends
        {u'P', Qt::Key_Left, u'P'},  {u'ß', Qt::Key_Right, u'ß'},    {u'O', Qt::Key_Down, u'ß'},
        {u'ß', Qt::Key_Up, u'O'}, // a column holds two
        {u'E', Qt::Key_Down, u'T'},  {u'T', Qt::Key_Up, u'E'},       {u'E', Qt::Key_Up, u'E'},
        {u'T', Qt::Key_Down, u'T'},  {u'E', Qt::Key_PageDown, u'T'}, {u'T', Qt::Key_PageUp, u'E'},
        {u'T', Qt::Key_Home, u'A'},  {u'E', Qt::Key_End, u'ß'},
    };
    for (const auto &c : cases) {
        const std::optional<BoardMove> move = boardMoveForKey(c.key);
        ASSERT_TRUE(move.has_value()) << c.key;
        EXPECT_EQ(letterAfterMove(indexOf(c.from), *move, 30), indexOf(c.to))
            << QChar(c.from).toLatin1() << " with key " << c.key;
    }
}

TEST(BoardNavigation, WithNoLetterFocusedEveryMoveStartsAtTheFirstAndOtherKeysMoveNothing)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End})
        EXPECT_EQ(letterAfterMove(-1, *boardMoveForKey(key), 30), 0) << key;
    for (const Qt::Key key :
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_A, Qt::Key_Escape})
        EXPECT_FALSE(boardMoveForKey(key).has_value()) << key;
}
