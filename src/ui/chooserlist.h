#pragma once

#include <QListWidget>

// The list chooser's file list: one entry is chosen by a click, a tap, or
// by Return or Space on the focused entry. A finger swiped up or down
// scrolls it and chooses nothing.
class ChooserList : public QListWidget
{
    Q_OBJECT

public:
    explicit ChooserList(QWidget *parent = nullptr);

    // The list's place and size as designed; it grows by a scroll bar's
    // width while it has one, so that the bar takes no name's room.
    void setDesignedGeometry(const QRect &designed);
    // The entries: the files, each drawn so that it stays told apart from
    // the others where it is too long for the list, then the others (such
    // as a last entry that opens another list), as they are.
    void setEntries(const QStringList &files, const QStringList &others = {});

signals:
    void fileChosen(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}
    bool viewportEvent(QEvent *event) override;

private:
    class ShortNames;
    // The entries as drawn, each file told apart from the others.
    void shortenNames();
    void fitScrollBar();

    ShortNames *m_shortNames = nullptr;
    QStringList m_files;
    QRect m_designed;
    // Where a touch began, and the first entry shown then; whether it has
    // moved far enough to be a swipe rather than a tap.
    QPointF m_touchStart;
    int m_scrollAtTouchStart = 0;
    bool m_swiping = false;
};
