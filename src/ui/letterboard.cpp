#include "ui/letterboard.h"

#include "platform/germantext.h"
#include "ui/letterboarddelegate.h"
#include "ui/mainwindowlayout.h"

#include <QKeyEvent>

using MainWindowLayout::kLetterBoardColumns;
using MainWindowLayout::kLetterBoardRows;
static_assert(kLetterBoardColumns * kLetterBoardRows == Game::kBoardSize);

namespace {

constexpr int kMarkedRole = LetterBoardDelegate::kMarkedRole;

// A letter of the board. What a screen reader says for it is worked out
// from its text and its mark when one asks, so that no spoken text is
// built while no screen reader listens.
class LetterItem final : public QListWidgetItem
{
public:
    explicit LetterItem(const BoardItem &source) : QListWidgetItem(source.text, nullptr, UserType)
    {
        setData(kMarkedRole, source.marked);
    }

    QVariant data(int role) const override
    {
        if (role != Qt::AccessibleTextRole)
            return QListWidgetItem::data(role);
        const QString letter = text().trimmed();
        return QListWidgetItem::data(kMarkedRole).toBool()
            ? letter + QStringLiteral(", schon geraten")
            : letter;
    }

    QListWidgetItem *clone() const override { return new LetterItem(*this); }
};

// The game adds the letters column by column; the board shows them row by row.
int readingPosition(int index)
{
    return (index % kLetterBoardRows) * kLetterBoardColumns + index / kLetterBoardRows;
}

int gameIndex(int position)
{
    return (position % kLetterBoardColumns) * kLetterBoardRows + position / kLetterBoardColumns;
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
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setSelectionMode(QAbstractItemView::NoSelection);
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
            [this](QListWidgetItem *item) { emit letterChosen(gameIndex(row(item))); });
}

void LetterBoard::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void LetterBoard::updateGrid()
{
    // Each cell is one pixel short of an exact fit, across and down: Qt
    // starts a new row once the next cell would reach the edge, and the
    // rows keep the height they were designed with.
    const QSize inner = viewport()->size();
    setGridSize(
        QSize((inner.width() - 1) / kLetterBoardColumns, (inner.height() - 1) / kLetterBoardRows));
    // Every letter takes its grid cell: no text needs measuring to lay the
    // board out, which keeps font loading out of the way until first paint.
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(gridSize());
}

QListWidgetItem *LetterBoard::letterItem(int index) const
{
    return item(readingPosition(index));
}

bool LetterBoard::isMarked(int index) const
{
    const QListWidgetItem *entry = letterItem(index);
    return entry && entry->data(kMarkedRole).toBool();
}

void LetterBoard::showItems(const std::vector<BoardItem> &items)
{
    const QSignalBlocker blocker(this);
    if (count() != static_cast<int>(items.size())) {
        clear();
        // Each letter is made whole before it joins the list: filling the
        // board then tells the view of thirty new items, not of ninety
        // changes to items it already has.
        for (int position = 0; position < static_cast<int>(items.size()); ++position) {
            auto *entry = new LetterItem(items[static_cast<std::size_t>(gameIndex(position))]);
            entry->setSizeHint(gridSize());
            addItem(entry);
        }
        return;
    }
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *entry = letterItem(i);
        const BoardItem &source = items[static_cast<std::size_t>(i)];
        if (entry->text() != source.text)
            entry->setText(source.text);
        entry->setData(kMarkedRole, source.marked);
    }
}

void LetterBoard::setCurrentLetter(int index)
{
    selectionModel()->setCurrentIndex(model()->index(readingPosition(index), 0),
                                      QItemSelectionModel::NoUpdate);
}

int LetterBoard::currentLetter() const
{
    return currentRow() < 0 ? -1 : gameIndex(currentRow());
}

QModelIndex LetterBoard::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int position = currentRow();
    if (position < 0)
        return QListWidget::moveCursor(action, modifiers);
    int row = position / kLetterBoardColumns;
    int column = position % kLetterBoardColumns;
    switch (action) {
    case MoveLeft: column = std::max(column - 1, 0); break;
    case MoveRight: column = std::min(column + 1, kLetterBoardColumns - 1); break;
    case MoveUp:
    case MovePageUp: row = 0; break;
    case MoveDown:
    case MovePageDown: row = kLetterBoardRows - 1; break;
    default: return QListWidget::moveCursor(action, modifiers); // Home and End: A and ß
    }
    return model()->index(row * kLetterBoardColumns + column, 0);
}

void LetterBoard::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers a double-click's second press as this event alone; taken
    // as a press, its release is a click like any other.
    mousePressEvent(event);
}

void LetterBoard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // A held key repeats its press; only the first is a guess.
        if (!event->isAutoRepeat() && currentRow() >= 0)
            emit letterChosen(currentLetter());
        return;
    }
    if (boardIndexForKey(*event) >= 0) {
        event->ignore(); // the window guesses typed letters
        return;
    }
    QListWidget::keyPressEvent(event);
}
