#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A picture that acts as a button: its background colour, the picture
// unscaled at its top-left corner, no frame. It takes the keyboard focus
// by Tab and is pressed with the mouse, Space or Return.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QPixmap &picture, const QColor &background, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_picture;
    QColor m_background;
};
