#include "platform/widgets/pagefit.h"

#include <QWidget>

#ifdef Q_OS_WASM
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <cmath>
#endif

namespace pagefit {

#ifdef Q_OS_WASM

void dropTitleBar(QWidget &window)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

namespace {

// The factor that makes a window of windowSize as large as the page
// allows. The screen's logical size is the page's divided by it and cut to
// whole pixels, so it is taken a little small rather than a pixel too
// large, where the window would stand a pixel out of the page.
qreal factorFor(QSize page, QSize windowSize)
{
    if (page.isEmpty() || windowSize.isEmpty())
        return 1.0;
    const qreal factor = std::min(qreal(page.width()) / windowSize.width(),
                                  qreal(page.height()) / windowSize.height());
    return std::floor(factor * 1000.0) / 1000.0;
}

void fit(QScreen *screen, QSize windowSize)
{
    // The platform's own geometry is the page's, in its CSS pixels,
    // whatever factor is set.
    const qreal factor = factorFor(screen->handle()->geometry().size(), windowSize);
    if (factor <= 0)
        return;
    const bool changed = !qFuzzyCompare(QHighDpiScaling::factor(screen), factor);
    // Set again even when it is the same: that gives the screen its logical
    // size anew from the page's, which the toolkit reckoned by the factor
    // it had when the page told it of its size (a page may tell it twice,
    // as the window and its visual viewport change).
    QHighDpiScaling::setScreenFactor(screen, factor);
    if (!changed)
        return;
    // The windows keep their logical places and sizes; the page's canvas
    // is told their new size in its pixels, and each draws itself anew at
    // the new scale.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (QPlatformWindow *native = window->handle())
            native->setGeometry(QHighDpi::toNativePixels(window->geometry(), window));
    }
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->update();
}

} // namespace

void fitScreenTo(QSize windowSize)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    fit(screen, windowSize);
    QObject::connect(screen, &QScreen::geometryChanged, screen,
                     [screen, windowSize] { fit(screen, windowSize); });
}

#else

void dropTitleBar(QWidget &)
{}

void fitScreenTo(QSize)
{}

#endif

} // namespace pagefit
