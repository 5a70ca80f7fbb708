#include "ui/chooserlist.h"

#include "game/spokentexts.h"
#include "platform/widgets/modality.h"
#include "ui/letterboard.h"
#include "ui/toldapart.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {

// The file list's marks and focused entry, which no one changes while a
// modal window blocks the list: assistive technology selects entries
// through this model, past the mouse and keyboard that the box holds off.
class BlockableSelection final : public QItemSelectionModel
{
public:
    BlockableSelection(QAbstractItemModel *model, QWidget *view)
        : QItemSelectionModel(model, view), m_view(view)
    {}

    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override
    {
        if (!isBlockedByModalWindow(*m_view))
            QItemSelectionModel::setCurrentIndex(index, command);
    }
    void select(const QModelIndex &index, SelectionFlags command) override
    {
        if (!isBlockedByModalWindow(*m_view))
            QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        if (!isBlockedByModalWindow(*m_view))
            QItemSelectionModel::select(selection, command);
    }

private:
    QWidget *m_view;
};

} // namespace

// Draws each file's entry as namesToldApart shortens it; its item keeps the
// whole name, which a screen reader reads.
class ChooserList::ShortNames final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QHash<QString, QString> shortened;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QString name = value.toString();
        return shortened.value(name, QStyledItemDelegate::displayText(value, locale));
    }
};

ChooserList::ChooserList(QWidget *parent) : QListWidget(parent)
{
    QItemSelectionModel *toolkits = selectionModel();
    setSelectionModel(new BlockableSelection(model(), this));
    delete toolkits;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A name too long for the list is drawn told apart from the others
    // (shortenNames); the middle goes of an entry that is longer still.
    m_shortNames = new ShortNames(this);
    setItemDelegate(m_shortNames);
    setTextElideMode(Qt::ElideMiddle);
    setAccessibleName(SpokenTexts::kFileList);
    setFocusPolicy(Qt::StrongFocus);
    // Touches come as themselves, not as a mouse the toolkit makes of them,
    // which would drag the mark along the list instead of scrolling it.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileChosen(row(item)); });
}

void ChooserList::setDesignedGeometry(const QRect &designed)
{
    m_designed = designed;
    fitScrollBar();
}

void ChooserList::setEntries(const QStringList &files, const QStringList &others)
{
    clear();
    m_files = files;
    addItems(files);
    addItems(others);
    fitScrollBar();
    shortenNames();
}

void ChooserList::updateGeometries()
{
    QListWidget::updateGeometries();
    fitScrollBar();
}

void ChooserList::fitScrollBar()
{
    if (m_designed.isNull())
        return;
    // While the entries overflow the designed height the list has a scroll
    // bar, and is wider by it.
    QScrollBar *bar = verticalScrollBar();
    const bool scrolls = bar->maximum() > bar->minimum();
    QRect placed = m_designed;
    if (scrolls)
        placed.setWidth(placed.width() + bar->sizeHint().width());
    if (geometry() != placed)
        setGeometry(placed);
}

void ChooserList::shortenNames()
{
    // The room of an entry's text: the list's inside, less the margins the
    // style draws a text within.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const qreal room = viewport()->width() - 2 * margin;
    const QFontMetricsF metrics(font());
    const QStringList shown = namesToldApart(
        m_files, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); }, room);
    m_shortNames->shortened.clear();
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (shown[i] != m_files[i])
            m_shortNames->shortened.insert(m_files[i], shown[i]);
    }
    viewport()->update();
}

void ChooserList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    shortenNames();
}

void ChooserList::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The toolkit tells a screen reader of the focused file first and of
    // the list last, which then reads as the focus with no file named: so
    // the file is told once more, after the list.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent focused(this, QAccessible::Focus);
            focused.setChild(currentRow());
            QAccessible::updateAccessibility(&focused);
        },
        Qt::QueuedConnection);
}

bool ChooserList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        touch->accept();
        if (touch->points().isEmpty())
            return true;
        const QPointF at = touch->points().first().position();
        if (event->type() == QEvent::TouchBegin) {
            m_touchStart = at;
            m_scrollAtTouchStart = verticalScrollBar()->value();
            m_swiping = false;
            return true;
        }
        const qreal moved = at.y() - m_touchStart.y();
        if (!m_swiping && std::abs(moved) >= QGuiApplication::styleHints()->startDragDistance())
            m_swiping = true;
        if (m_swiping) {
            // The list scrolls by whole entries: it follows the finger by
            // as many entries as it has moved over.
            const int row = std::max(1, sizeHintForRow(0));
            verticalScrollBar()->setValue(m_scrollAtTouchStart
                                          - static_cast<int>(std::lround(moved / row)));
        } else if (event->type() == QEvent::TouchEnd) {
            // A tap: the entry under the finger is chosen, as by a click.
            if (QListWidgetItem *tapped = itemAt(at.toPoint())) {
                setCurrentItem(tapped);
                emit fileChosen(row(tapped));
            }
        }
        return true;
    }
    case QEvent::TouchCancel: m_swiping = false; return true;
    default: return QListWidget::viewportEvent(event);
    }
}

void ChooserList::keyPressEvent(QKeyEvent *event)
{
    const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier);
    if (choose && currentRow() >= 0) {
        // A held key repeats its press; only the first chooses.
        if (!event->isAutoRepeat())
            emit fileChosen(currentRow());
        return;
    }
    if (boardIndexForKey(*event) >= 0) {
        event->ignore(); // typed letters are guesses everywhere in the window
        return;
    }
    QListWidget::keyPressEvent(event);
}
