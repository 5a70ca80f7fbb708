#include "platform/widgets/windowframe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <qt_windows.h>

// The frame on Windows: Windows frames a window as it makes it.

namespace {

// The frame Windows put around the window, title bar included: the
// window's rectangle around its client area, as Windows itself holds them,
// in logical pixels. The toolkit's own figure for a frame is computed from
// the window's style, which Wine answers otherwise than it frames.
QMargins windowsFrameOf(QWidget &window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer = {};
    RECT client = {};
    POINT origin = {0, 0};
    if (!::GetWindowRect(handle, &outer) || !::GetClientRect(handle, &client)
        || !::ClientToScreen(handle, &origin))
        return QMargins();
    const qreal ratio = window.devicePixelRatioF();
    const auto l = [ratio](long pixels) { return qRound(static_cast<qreal>(pixels) / ratio); };
    return QMargins(l(origin.x - outer.left), l(origin.y - outer.top),
                    l(outer.right - origin.x - client.right),
                    l(outer.bottom - origin.y - client.bottom));
}

// The owner of the windows kept out of the taskbar. Windows gives a
// taskbar button (and a place in Alt+Tab) to every shown window that has
// no owner; an owned window has none, and stays above its owner. Owned by
// a window that is never shown, a window has no button and stays an
// ordinary one towards the others: the main window comes in front of it
// when clicked. It lives as long as the program, for Windows destroys
// the windows an owner owns along with it.
QWindow *ownerOffTaskbar()
{
    static QWindow *const owner = [] {
        auto *window = new QWindow;
        window->create();
        return window;
    }();
    return owner;
}

} // namespace

void WindowFrame::watchNativeEvents()
{}

std::optional<QMargins> WindowFrame::frameBeforeFirstShow()
{
    // Made now, the window has its frame, and so its outer size, before it
    // is placed.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    return windowsFrameOf(m_window);
}

void WindowFrame::keepOffTaskbarNatively()
{
    // The toolkit sets the owner on the native window as it shows it.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    m_window.winId();
    if (QWindow *native = m_window.windowHandle())
        native->setTransientParent(ownerOffTaskbar());
}

void WindowFrame::dropResizingStates()
{}

bool WindowFrame::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
