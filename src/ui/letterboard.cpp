#include "ui/letterboard.h"

#include "platform/germantext.h"
#include "ui/letterboarddelegate.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {
QString spokenLetter(const BoardItem &item)
{
    const QString letter = item.text.trimmed();
    return item.marked ? letter + QStringLiteral(", schon geraten") : letter;
}
} // namespace

int boardIndexForKey(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const QString text = event.text();
    if (text.size() != 1)
        return -1;
    const QChar letter = german::boardLetterForTyped(text.front());
    return letter.isNull() ? -1 : Game::boardIndexOf(letter);
}

LetterBoard::LetterBoard(QWidget *parent) : QListWidget(parent)
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(true);
    setSpacing(0);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setItemDelegate(new LetterBoardDelegate(this));
    setAccessibleName(QStringLiteral("Buchstaben"));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit letterChosen(row(item)); });
}

void LetterBoard::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void LetterBoard::updateGrid()
{
    // Qt starts a new column once the next item would reach the bottom, so
    // an exact half of the inner height would give one row; one pixel less
    // gives the two rows.
    const QSize inner = viewport()->size();
    setGridSize(QSize(inner.width() / 15, (inner.height() - 1) / 2));
    // Every letter takes its grid cell: no text needs measuring to lay the
    // board out, which keeps font loading out of the way until first paint.
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(gridSize());
}

void LetterBoard::showItems(const std::vector<BoardItem> &items)
{
    const QSignalBlocker blocker(this);
    if (count() != static_cast<int>(items.size())) {
        clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto *entry = new QListWidgetItem;
            entry->setSizeHint(gridSize());
            addItem(entry);
        }
    }
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *entry = item(i);
        const BoardItem &source = items[static_cast<std::size_t>(i)];
        if (entry->text() != source.text)
            entry->setText(source.text);
        entry->setData(Qt::AccessibleTextRole, spokenLetter(source));
        if (entry->isSelected() != source.marked)
            entry->setSelected(source.marked);
    }
}

void LetterBoard::setCurrentLetter(int row)
{
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

void LetterBoard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (currentRow() >= 0)
            emit letterChosen(currentRow());
        return;
    }
    if (boardIndexForKey(*event) >= 0) {
        event->ignore(); // the window guesses typed letters
        return;
    }
    QListWidget::keyPressEvent(event);
}
