#pragma once

#include <QStyledItemDelegate>

// Paints a letter of the board as the toolkit's standard delegate paints a
// plain text item of a list, a guessed letter as a selected one: the
// highlight under a marked letter, the text at the style's text margin and
// centred in height, the focus frame on the current letter. It draws the
// text straight away, as every letter has its fixed grid cell: the
// standard delegate lays each item's text out to find where it goes and
// twice more to draw it, which would make the board the largest part of
// the first paint.
class LetterBoardDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The item's mark: set once its letter has been guessed. The board
    // selects nothing; its marks are the game's.
    static constexpr int kMarkedRole = Qt::UserRole;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
