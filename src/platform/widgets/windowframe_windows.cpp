#include "platform/widgets/windowframe.h"

#include <QGuiApplication>
#include <QWidget>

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
{}

void WindowFrame::dropResizingStates()
{}

bool WindowFrame::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
