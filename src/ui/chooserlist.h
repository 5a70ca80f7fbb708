#pragma once

#include <QListWidget>

// The list chooser's file list: one entry is chosen by a click, or by
// Return or Space on the focused entry.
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
};
