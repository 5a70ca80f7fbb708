#include "platform/widgets/picturebutton.h"

#include "platform/widgets/accessiblefactory.h"

#include "platform/widgets/modality.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// A picture button as assistive technology sees it: a button that can be
// pressed and focused, but not while a modal window blocks its window, just
// as the mouse cannot reach it then.
class PictureButtonAccessible final : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &action) override
    {
        if (isBlockedByModalWindow(*widget()))
            return;
        if (action == pressAction()) {
            // Pressed later, so that the request returns at once even when
            // the command opens a message box.
            static_cast<PictureButton *>(widget())->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

} // namespace

PictureButton::PictureButton(const QPixmap &picture, const QColor &background, QWidget *parent)
    : QAbstractButton(parent), m_picture(picture), m_background(background)
{
    installAccessibleFactory<PictureButton, PictureButtonAccessible>();
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

QSize PictureButton::sizeHint() const
{
    return m_picture.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.drawPixmap(QPoint(0, 0), m_picture);
    if (hasFocus()) {
        // The usual dotted focus frame, so keyboard players see where they are.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = m_background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        // A held key repeats its press; only the first is a command. (Space
        // is pressed on its release, which a held key does not repeat.)
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
