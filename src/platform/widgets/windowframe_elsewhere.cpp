#include "platform/widgets/windowframe.h"

// Where the build knows no window system's frames (a Unix build without the
// X client library): the frame is what the toolkit tells once the window is
// shown.

void WindowFrame::watchNativeEvents()
{}

std::optional<QMargins> WindowFrame::frameBeforeFirstShow()
{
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
