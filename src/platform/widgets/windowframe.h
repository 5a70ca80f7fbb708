#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// The frame that the window manager puts around a top-level window, and
// the window's place on the screen by that outer frame.
//
// On X11 the frame is asked for before the window is first shown, where
// the manager answers that question; otherwise it is taken as none until
// the window is mapped. Once mapped, the frame is learnt from the window
// itself (the extents the manager set on it, else the frame window it was
// reparented into), and frameLearnt() says when it differs from the one
// taken so far, so that the window can be placed anew before the player
// acts. Elsewhere the frame is what the window system tells.
class WindowFrame final : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Belongs to window, and lives as long as it.
    explicit WindowFrame(QWidget &window);
    ~WindowFrame() override;

    // Before the window is first shown: asks the window manager for the
    // frame it will put around the window. Creates the native window.
    void learnFrameBeforeFirstShow();

    // The screen area a window is placed on: the primary screen's, the one
    // the player works on (with two monitors, not always the one at the top
    // left). Empty where the system reports no screen.
    static QRect placementScreen();

    // The window's size with its frame, as far as the frame is known.
    QSize outerSize() const;

    // Puts the outer frame's top-left corner at outerTopLeft, or, where that
    // lies above or left of the screen, as near to it as keeps the corner
    // (the title bar and its buttons) on the screen. Does nothing where the
    // window stands already, so that placing it from a paint causes no
    // further paint.
    void placeOuterAt(QPoint outerTopLeft);

    // Before each show: no entry in the taskbar, where the manager honours
    // that wish.
    void keepOffTaskbar();

    // The frame as known now; none where the window system does not tell.
    std::optional<QMargins> frame() const { return m_frame; }

signals:
    // The window was mapped and its frame turned out other than the one
    // taken so far; outerSize() gives the new size.
    void frameLearnt();
    // The window belongs at its designed place again: it was maximised or
    // made full screen through the window manager and is back at its
    // designed size, or its frame changed while it stood where it was put.
    void putBackInPlace();

protected:
    // The window keeps its designed size, its smallest: it is never
    // maximised or made full screen. A window manager may offer that
    // whatever the window asks for (openbox and awesome do for a window that
    // can be resized, and on Wayland the toolkit draws a title bar whose
    // buttons would do so): the state is put back, and the size with it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What each window system does in its own way, defined in a file per
    // system (windowframe_x11.cpp and its neighbours).
    // Starts watching the window system's own events for the window.
    void watchNativeEvents();
    // The frame as the window system tells it before the window is first
    // shown, where it does.
    std::optional<QMargins> frameBeforeFirstShow();
    void keepOffTaskbarNatively();
    // Before the window is mapped anew: it names none of the states that
    // resize it.
    void dropResizingStates();
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // Once mapped: the frame from the window itself (X11).
    void learnFrame();
    void putBack();
    void mapAgain();

    QWidget &m_window;
    std::optional<QMargins> m_frame;
    bool m_onX11 = false;
    bool m_mapped = false;
    bool m_puttingBack = false;
    bool m_managerPutStateBack = false;
    bool m_keptOffTaskbar = false;
    // Where the window's client area was last put.
    std::optional<QPoint> m_placedClient;
};
