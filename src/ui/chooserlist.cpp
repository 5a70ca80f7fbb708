#include "ui/chooserlist.h"

#include "game/spokentexts.h"
#include "ui/letterboard.h"

#include <QKeyEvent>

ChooserList::ChooserList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(SpokenTexts::kFileList);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileChosen(row(item)); });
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
