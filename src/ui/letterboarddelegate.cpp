/*
 * Draws one letter cell straight onto the given painter. The option's state flags choose the
 * colour group and the item's mark role chooses highlighted or plain colours; background, text and
 * focus frame then follow in that order, each over the last.
 */
#include "ui/letterboarddelegate.h"

#include <QApplication>
#include <QPainter>

void LetterBoardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // An enabled item in a window that is not active takes the Inactive colours; a disabled one
    // stays Disabled either way.
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool marked = index.data(kMarkedRole).toBool();

    painter->save();
    painter->setClipRect(option.rect);
    if (marked)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    // One line, left-aligned inside the margin and centred in height with
    // whole pixels above it, where the standard delegate puts it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textBox = option.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF metrics(option.font);
    const int lineHeight = static_cast<int>(metrics.ascent() + metrics.descent());
    // For a cell 20 high and a font with ascent 11.4 and descent 3.2, lineHeight is cut to 14, top
    // is 3 and the baseline lies at 14.4.
    const int top = textBox.top() + (textBox.height() - lineHeight) / 2;
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, marked ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QPointF(textBox.left(), top + metrics.ascent()),
                      index.data(Qt::DisplayRole).toString());

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base part of the option, as the focus option is another subclass.
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(group, marked ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
