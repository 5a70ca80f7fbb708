#include "ui/letterboard.h"

#include "game/spokentexts.h"
#include "words/boardletters.h"

#include "platform/widgets/accessiblefactory.h"
#include "platform/widgets/modality.h"
#include "platform/widgets/widgetpartaccessible.h"
#include "ui/boardnavigation.h"
#include "ui/mainwindowlayout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <utility>

using MainWindowLayout::kLetterBoardColumns;
using MainWindowLayout::kLetterBoardRows;
static_assert(kLetterBoardColumns * kLetterBoardRows == kBoardLetterCount);

namespace {

// A letter of the board, as a screen reader sees it: an item of the list
// the board is, named by its letter and whether it was guessed. Pressed, it
// is guessed; focused, it becomes the board's focused letter; neither while
// a modal window blocks the board, as the mouse cannot reach it then.
class LetterAccessible final : public WidgetPartAccessible, public QAccessibleActionInterface
{
public:
    LetterAccessible(LetterBoard *board, int index)
        : WidgetPartAccessible(board), m_board(board), m_index(index)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &action) override
    {
        if (!isValid() || isBlockedByModalWindow(*m_board))
            return;
        if (action == pressAction()) {
            // Guessed a moment later, so that the request returns at once
            // even when the guess opens a message box.
            QMetaObject::invokeMethod(
                m_board, [board = m_board, index = m_index] { board->chooseLetter(index); },
                Qt::QueuedConnection);
        } else if (action == setFocusAction()) {
            m_board->setCurrentLetter(m_index);
            m_board->setFocus(Qt::OtherFocusReason);
        }
    }

    bool isValid() const override
    {
        return WidgetPartAccessible::isValid() && m_index < m_board->letterCount();
    }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_board->spokenLetter(m_index) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!WidgetPartAccessible::isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = m_board->hasFocus() && m_board->currentLetter() == m_index;
        s.invisible = !m_board->isVisible();
        return s;
    }

protected:
    QRect localRect() const override { return m_board->letterRect(m_index); }

private:
    LetterBoard *m_board; // valid while the base says so
    int m_index;
};

// The board as a list of its letters in reading order. The letters'
// interfaces are made when first asked for and kept while the board lives,
// so a screen reader's references to them stay valid.
class LetterBoardAccessible final : public QAccessibleWidget
{
public:
    explicit LetterBoardAccessible(LetterBoard *board) : QAccessibleWidget(board, QAccessible::List)
    {}
    ~LetterBoardAccessible() override
    {
        for (const QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return board()->letterCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (m_ids.size() <= static_cast<std::size_t>(index))
            m_ids.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id &id = m_ids[static_cast<std::size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new LetterAccessible(board(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }
    void doAction(const QString &action) override
    {
        if (!isBlockedByModalWindow(*widget()))
            QAccessibleWidget::doAction(action);
    }
    QAccessible::State state() const override
    {
        // While a letter has the focus, the board is only its container, as
        // a list box whose item has the focus: so a screen reader entering
        // the board names that letter.
        QAccessible::State s = QAccessibleWidget::state();
        if (s.focused && board()->currentLetter() >= 0)
            s.focused = false;
        return s;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = board()->letterAt(board()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }
    QAccessibleInterface *focusChild() const override
    {
        const int index = board()->currentLetter();
        return board()->hasFocus() && index >= 0 ? child(index) : nullptr;
    }

private:
    LetterBoard *board() const { return static_cast<LetterBoard *>(widget()); }

    mutable std::vector<QAccessible::Id> m_ids;
};

// A letter's item as a list box holds it: a blank, the letter and a blank.
QString itemText(QChar letter)
{
    return QLatin1Char(' ') + letter + QLatin1Char(' ');
}

} // namespace

int boardIndexForKey(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const QString text = event.text();
    if (text.size() != 1)
        return -1;
    const QChar letter = boardLetterForTyped(text.front());
    return letter.isNull() ? -1 : Game::boardIndexOf(letter);
}

LetterBoard::LetterBoard(QWidget *parent) : QFrame(parent)
{
    installAccessibleFactory<LetterBoard, LetterBoardAccessible>();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAccessibleName(SpokenTexts::kBoard);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LetterBoard::~LetterBoard()
{
    // The letters go with the members, before the toolkit's own clean-up of
    // the widget, which may still tell assistive technology of a lost focus
    // or a hidden widget: the board's interface and its letters' go first.
    if (QAccessibleInterface *board = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(board));
}

QSize LetterBoard::cellSize() const
{
    // Each cell is one pixel short of an exact fit, across and down, as a
    // list box lays out cells of a fixed grid.
    const QSize inner = contentsRect().size();
    return {(inner.width() - 1) / kLetterBoardColumns, (inner.height() - 1) / kLetterBoardRows};
}

QRect LetterBoard::letterRect(int index) const
{
    if (index < 0 || index >= letterCount())
        return {};
    const QSize cell = cellSize();
    const QPoint origin = contentsRect().topLeft();
    return {origin
                + QPoint((index % kLetterBoardColumns) * cell.width(),
                         (index / kLetterBoardColumns) * cell.height()),
            cell};
}

int LetterBoard::letterAt(QPoint position) const
{
    const QSize cell = cellSize();
    if (cell.isEmpty())
        return -1;
    const QPoint inside = position - contentsRect().topLeft();
    if (inside.x() < 0 || inside.y() < 0)
        return -1;
    const int column = inside.x() / cell.width();
    const int row = inside.y() / cell.height();
    if (column >= kLetterBoardColumns || row >= kLetterBoardRows)
        return -1;
    const int index = row * kLetterBoardColumns + column;
    return index < letterCount() ? index : -1;
}

QString LetterBoard::spokenLetter(int index) const
{
    if (index < 0 || index >= letterCount())
        return {};
    const BoardItem &letter = m_letters[static_cast<std::size_t>(index)];
    return letter.marked ? SpokenTexts::kGuessedLetter.arg(letter.letter) : QString(letter.letter);
}

void LetterBoard::showItems(const std::vector<BoardItem> &items)
{
    if (items.size() != m_letters.size()) {
        m_letters = items;
        m_current = std::min(m_current, letterCount() - 1);
        m_pressed = -1;
        update();
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
        return;
    }
    for (int index = 0; index < letterCount(); ++index) {
        BoardItem &shown = m_letters[static_cast<std::size_t>(index)];
        const BoardItem &source = items[static_cast<std::size_t>(index)];
        if (shown.letter == source.letter && shown.marked == source.marked)
            continue;
        shown = source;
        updateLetter(index);
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            event.setChild(index);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void LetterBoard::setCurrentLetter(int index)
{
    if (index >= 0 && index < letterCount())
        setCurrent(index);
}

void LetterBoard::moveFocusForGuess(int index)
{
    if (index >= 0 && index < letterCount())
        setCurrent(index, Tell::No);
}

void LetterBoard::chooseLetter(int index)
{
    if (index >= 0 && index < letterCount())
        emit letterChosen(index);
}

int LetterBoard::currentLetter() const
{
    return m_current;
}

void LetterBoard::setCurrent(int index, Tell tell)
{
    if (index == m_current)
        return;
    const int before = m_current;
    m_current = index;
    if (before >= 0)
        updateLetter(before);
    updateLetter(index);
    if (tell == Tell::Yes)
        tellFocusedLetter(index);
}

void LetterBoard::updateLetter(int index)
{
    update(letterRect(index));
}

void LetterBoard::tellFocusedLetter(int index)
{
    // As a list view does: which item has the focus, while the board has it.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void LetterBoard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().brush(QPalette::Base));

    // The item options a list view gives its items: the board's state, its
    // font and palette, and the focus only for the focused letter.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus())
        option.state &= ~QStyle::State_Active;
    option.font = font();
    const int iconSize = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    option.decorationSize = QSize(iconSize, iconSize);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideNone;
    option.showDecorationSelected =
        style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.locale = locale();
    option.widget = this;
    const QStyle::State state = option.state;
    painter.setClipRect(contentsRect());
    for (int index = 0; index < letterCount(); ++index) {
        const QRect cell = letterRect(index);
        if (!event->rect().intersects(cell))
            continue;
        option.rect = cell;
        option.state = state;
        if (hasFocus() && index == m_current)
            option.state |= QStyle::State_HasFocus;
        paintLetter(painter, option, index);
    }
    painter.setClipping(false);
    drawFrame(&painter);
}

void LetterBoard::paintLetter(QPainter &painter, QStyleOptionViewItem &option, int index) const
{
    // As the toolkit's standard delegate paints a plain text item, a guessed
    // letter as a selected one: the highlight under a marked letter, the
    // text at the style's text margin and centred in height, the focus frame
    // on the focused letter. The text is drawn straight away, as every letter
    // has its fixed cell and needs no layout to place it.
    const BoardItem &letter = m_letters[static_cast<std::size_t>(index)];
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;

    painter.save();
    painter.setClipRect(option.rect, Qt::IntersectClip);
    if (letter.marked)
        painter.fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QRect textBox = option.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF metrics(option.font);
    const int lineHeight = static_cast<int>(metrics.ascent() + metrics.descent());
    const int top = textBox.top() + (textBox.height() - lineHeight) / 2;
    painter.setFont(option.font);
    painter.setPen(
        option.palette.color(group, letter.marked ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(QPointF(textBox.left(), top + metrics.ascent()), itemText(letter.letter));

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, this);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(group, letter.marked ? QPalette::Highlight : QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.restore();
}

void LetterBoard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // A held key repeats its press; only the first is a guess.
        if (!event->isAutoRepeat() && m_current >= 0)
            emit letterChosen(m_current);
        return;
    }
    if (boardIndexForKey(*event) >= 0) {
        event->ignore(); // the window guesses typed letters
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // As in any list box: the focused item's text.
        if (m_current >= 0)
            QGuiApplication::clipboard()->setText(
                itemText(m_letters[static_cast<std::size_t>(m_current)].letter));
        return;
    }
    // The arrows, Home and End move the focus; nothing else belongs to the
    // board.
    const std::optional<BoardMove> move = boardMoveForKey(static_cast<Qt::Key>(event->key()));
    if (!move || letterCount() == 0) {
        QFrame::keyPressEvent(event);
        return;
    }
    setCurrent(letterAfterMove(m_current, *move, letterCount()));
}

void LetterBoard::mousePressEvent(QMouseEvent *event)
{
    // A press that gave the board the focus has had it told already, with
    // the letter focused by then: this one.
    const bool focusTold = std::exchange(m_focusedByPress, false);
    m_pressed = letterAt(event->position().toPoint());
    if (m_pressed >= 0)
        setCurrent(m_pressed, focusTold ? Tell::No : Tell::Yes);
}

void LetterBoard::mouseMoveEvent(QMouseEvent *event)
{
    // The focus follows a held button across the letters; only a release on
    // the letter pressed guesses.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int index = letterAt(event->position().toPoint());
    if (index >= 0)
        setCurrent(index);
}

void LetterBoard::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    const int index = letterAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed >= 0 && index == pressed)
        emit letterChosen(index);
}

void LetterBoard::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers a double-click's second press as this event alone; taken
    // as a press, its release is a click like any other.
    mousePressEvent(event);
}

void LetterBoard::focusInEvent(QFocusEvent *event)
{
    // Reached by the keyboard, the board shows the focus on its first
    // letter until a letter is focused; a click focuses the letter it hits.
    // Either way the toolkit tells a screen reader that the board took the
    // focus once this returns, and the focused letter with it, so the letter
    // is not told on its own.
    m_focusedByPress = event->reason() == Qt::MouseFocusReason;
    if (m_current < 0 && letterCount() > 0 && !m_focusedByPress)
        setCurrent(0, Tell::No);
    else if (m_current >= 0)
        updateLetter(m_current);
    QFrame::focusInEvent(event);
}

void LetterBoard::focusOutEvent(QFocusEvent *event)
{
    if (m_current >= 0)
        updateLetter(m_current);
    QFrame::focusOutEvent(event);
}
