#include "platform/widgets/windowframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

// What every window system shares: the put-back of a resized window and the
// placing by the outer frame. What each system tells of its frames is in a
// file of its own (windowframe_x11.cpp, windowframe_windows.cpp,
// windowframe_web.cpp, windowframe_elsewhere.cpp).

WindowFrame::WindowFrame(QWidget &window)
    : QObject(&window),
      m_window(window),
      m_onX11(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    window.installEventFilter(this);
    watchNativeEvents();
}

namespace {
constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (m_window.windowState() & kResized) {
            // Put back once the toolkit has finished the change. Under a
            // window manager, the put-back lasts until it has answered: it
            // may size the window as maximised after the state is gone, or
            // leave it at that size (openbox does either at times).
            m_puttingBack = true;
            m_managerPutStateBack = !m_onX11;
            // One that keeps the state whatever it is asked (awesome 4.3)
            // has the window mapped anew: managed anew, it takes the state
            // the window names, none.
            if (m_onX11) {
                constexpr int kManagerAnswersWithinMs = 500;
                QTimer::singleShot(kManagerAnswersWithinMs, this, [this] {
                    if (m_puttingBack && !m_managerPutStateBack)
                        mapAgain();
                });
            }
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_window.setWindowState(m_window.windowState() & ~kResized);
                    putBack();
                },
                Qt::QueuedConnection);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_puttingBack)
            QMetaObject::invokeMethod(this, &WindowFrame::putBack, Qt::QueuedConnection);
        break;
    default: break;
    }
    return false;
}

void WindowFrame::mapAgain()
{
    const bool active = m_window.isActiveWindow();
    m_window.hide();
    m_managerPutStateBack = true;
    m_window.setWindowState(m_window.windowState() & ~kResized);
    dropResizingStates();
    m_window.resize(m_window.minimumSize());
    emit putBackInPlace();
    if (m_keptOffTaskbar)
        keepOffTaskbar();
    m_window.show();
    if (active) {
        m_window.raise();
        m_window.activateWindow();
    }
}

void WindowFrame::putBack()
{
    if (!m_puttingBack || (m_window.windowState() & kResized))
        return;
    // The designed size is the smallest the window takes.
    const QSize designed = m_window.minimumSize();
    if (m_window.size() != designed)
        m_window.resize(designed);
    else if (m_managerPutStateBack)
        m_puttingBack = false;
    emit putBackInPlace();
}

WindowFrame::~WindowFrame()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

void WindowFrame::learnFrameBeforeFirstShow()
{
    if (std::optional<QMargins> frame = frameBeforeFirstShow())
        m_frame = frame;
}

QSize WindowFrame::outerSize() const
{
    return m_frame ? m_window.size().grownBy(*m_frame) : m_window.frameGeometry().size();
}

QRect WindowFrame::placementScreen()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

void WindowFrame::placeOuterAt(QPoint outerTopLeft)
{
    const QRect screen = placementScreen();
    outerTopLeft.setX(std::max(outerTopLeft.x(), screen.left()));
    outerTopLeft.setY(std::max(outerTopLeft.y(), screen.top()));
    // A window never placed is placed even where it stands already: the
    // window manager puts a window given no place where it likes, or asks
    // the player to.
    const bool placed = m_window.testAttribute(Qt::WA_Moved);
    if (m_frame) {
        // The client area inside the frame: the window manager keeps it
        // where it is asked to be (the toolkit gives it static gravity).
        const QPoint client = outerTopLeft + QPoint(m_frame->left(), m_frame->top());
        m_placedClient = client;
        if (!placed || m_window.geometry().topLeft() != client) {
            // A hidden window's place reaches the native window only where
            // it differs from the native window's own; the native window
            // is told directly, so that a place of 0,0 is given too.
            if (QWindow *native = m_window.windowHandle(); native && m_window.isHidden())
                native->setPosition(client);
            m_window.setGeometry(QRect(client, m_window.size()));
        }
    } else if (!placed || m_window.pos() != outerTopLeft) {
        m_window.move(outerTopLeft);
    }
}

void WindowFrame::keepOffTaskbar()
{
    m_keptOffTaskbar = true;
    keepOffTaskbarNatively();
}
