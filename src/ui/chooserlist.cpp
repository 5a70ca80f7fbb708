#include "ui/chooserlist.h"

#include "game/spokentexts.h"
#include "platform/widgets/modality.h"
#include "ui/letterboard.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QKeyEvent>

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

ChooserList::ChooserList(QWidget *parent) : QListWidget(parent)
{
    QItemSelectionModel *toolkits = selectionModel();
    setSelectionModel(new BlockableSelection(model(), this));
    delete toolkits;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(SpokenTexts::kFileList);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileChosen(row(item)); });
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
