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
    // Long enough for a busy manager, short enough that no player moves the
    // window before it is over.
    constexpr int kManagerSettlesWithinMs = 1000;
    m_settling.setSingleShot(true);
    m_settling.setInterval(kManagerSettlesWithinMs);
    connect(&m_settling, &QTimer::timeout, this, &WindowFrame::putBack);
}

namespace {
constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *native = m_window.windowHandle();
    if (watched == native && native) {
        if (event->type() == QEvent::Expose && native->isExposed())
            emit exposed();
        return false;
    }
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists once the window is shown; its expose
        // events are watched from then on.
        if (native && native != m_watchedNative) {
            native->installEventFilter(this);
            m_watchedNative = native;
        }
        break;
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
    // Managed anew, the window goes where the manager places new windows
    // (awesome places them apart from the others), at times only a while
    // after it has mapped the window (under load, tens of milliseconds):
    // the put-back lasts for a second from the window's mapping again, and
    // puts back every move the manager makes meanwhile.
    m_placeOnceMapped = true;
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
    else if (m_managerPutStateBack && !m_placeOnceMapped && !m_settling.isActive())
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
            QWindow *native = m_window.windowHandle();
            if (native && !m_window.isHidden() && m_onX11) {
                // A shown window's native window is told its place with the
                // size the window may have: its designed size while a
                // put-back lasts, else its own within its limits. The
                // widget's own move passes on the native window's size,
                // which may be the maximised one the manager gave it a
                // moment ago, and asked for again, that size comes back
                // after the put-back is over, and stays (X11 managers
                // answer so; elsewhere the widget's own move is kept).
                const QSize size = m_puttingBack ? m_window.minimumSize()
                                                 : m_window.size()
                                                       .expandedTo(m_window.minimumSize())
                                                       .boundedTo(m_window.maximumSize());
                native->setGeometry(QRect(client, size));
                return;
            }
            // A hidden window's place reaches the native window only where
            // it differs from the native window's own; the native window
            // is told directly, so that a place of 0,0 is given too.
            if (native)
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
