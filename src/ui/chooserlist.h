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

signals:
    void fileChosen(int row);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}
    bool viewportEvent(QEvent *event) override;

private:
    // Where a touch began, and the first entry shown then; whether it has
    // moved far enough to be a swipe rather than a tap.
    QPointF m_touchStart;
    int m_scrollAtTouchStart = 0;
    bool m_swiping = false;
};
