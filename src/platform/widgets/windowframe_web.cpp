#include "platform/widgets/windowframe.h"

#include <QWidget>
#include <QWindow>

// The frame in a browser: the toolkit draws it itself, and knows it as soon
// as the window exists.

void WindowFrame::watchNativeEvents()
{}

std::optional<QMargins> WindowFrame::frameBeforeFirstShow()
{
    m_window.winId();
    if (const QWindow *native = m_window.windowHandle())
        return native->frameMargins();
    return std::nullopt;
}

void WindowFrame::keepOffTaskbarNatively()
{}

void WindowFrame::dropResizingStates()
{}

bool WindowFrame::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
