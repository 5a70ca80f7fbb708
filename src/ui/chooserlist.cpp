#include "ui/chooserlist.h"

#include "game/spokentexts.h"
#include "platform/widgets/modality.h"
#include "ui/letterboard.h"
#include "ui/toldapart.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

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
