#include "platform/widgets/windowframe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

// The frame on X11: asked of the window manager before the window maps,
// where the manager answers, and learnt from the window once it is mapped.
// The toolkit may run on another system of the same build (Wayland,
// offscreen); then nothing here is asked.

namespace {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> own(Reply *reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms the frame needs, asked for once; all requests go out before
// the first answer is awaited, so that they cost one round trip.
struct Atoms
{
    xcb_atom_t supportingCheck = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t requestExtents = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t maximisedAcross = XCB_ATOM_NONE;
    xcb_atom_t maximisedDown = XCB_ATOM_NONE;
    xcb_atom_t fullScreen = XCB_ATOM_NONE;
};

const Atoms &atoms(xcb_connection_t *c)
{
    static const Atoms found = [c] {
        const char *const names[] = {"_NET_SUPPORTING_WM_CHECK",
                                     "_NET_SUPPORTED",
                                     "_NET_REQUEST_FRAME_EXTENTS",
                                     "_NET_FRAME_EXTENTS",
                                     "_NET_WM_STATE",
                                     "_NET_WM_STATE_SKIP_TASKBAR",
                                     "_NET_WM_STATE_MAXIMIZED_HORZ",
                                     "_NET_WM_STATE_MAXIMIZED_VERT",
                                     "_NET_WM_STATE_FULLSCREEN"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] =
                xcb_intern_atom(c, false, static_cast<std::uint16_t>(strlen(names[i])), names[i]);
        xcb_atom_t answers[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const auto reply = own(xcb_intern_atom_reply(c, cookies[i], nullptr));
            answers[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atoms{answers[0], answers[1], answers[2], answers[3], answers[4],
                     answers[5], answers[6], answers[7], answers[8]};
    }();
    return found;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XcbReply<xcb_get_property_reply_t> windowProperty(xcb_connection_t *c, xcb_window_t window,
                                                  xcb_atom_t name, xcb_atom_t type,
                                                  std::uint32_t longest)
{
    return own(xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, longest),
                                      nullptr));
}

// A window manager runs and says it answers _NET_REQUEST_FRAME_EXTENTS.
// Both properties of the root window are asked for at once: one round trip.
bool managerAnswersRequests(xcb_connection_t *c)
{
    const Atoms &a = atoms(c);
    const xcb_window_t root = rootOf(c);
    constexpr std::uint32_t kMostAtoms = 1024;
    const xcb_get_property_cookie_t checkCookie =
        xcb_get_property(c, false, root, a.supportingCheck, XCB_ATOM_WINDOW, 0, 1);
    const xcb_get_property_cookie_t supportedCookie =
        xcb_get_property(c, false, root, a.supported, XCB_ATOM_ATOM, 0, kMostAtoms);
    const auto check = own(xcb_get_property_reply(c, checkCookie, nullptr));
    const auto supported = own(xcb_get_property_reply(c, supportedCookie, nullptr));
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4)
        return false;
    if (!supported || supported->format != 32)
        return false;
    const auto *list = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(supported.get()))
        / sizeof(xcb_atom_t);
    return std::find(list, list + count, a.requestExtents) != list + count;
}

// The states the window has (_NET_WM_STATE), as the window manager keeps
// them once the window is mapped.
std::vector<xcb_atom_t> statesOf(xcb_connection_t *c, xcb_window_t window)
{
    constexpr std::uint32_t kMostStates = 64;
    std::vector<xcb_atom_t> states;
    if (const auto reply = windowProperty(c, window, atoms(c).state, XCB_ATOM_ATOM, kMostStates);
        reply && reply->format == 32) {
        const auto *list = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states.assign(list, list + xcb_get_property_value_length(reply.get()) / 4);
    }
    return states;
}

// A state that resizes the window: maximised either way, or full screen.
bool resizes(xcb_connection_t *c, xcb_atom_t state)
{
    const Atoms &a = atoms(c);
    return state == a.maximisedAcross || state == a.maximisedDown || state == a.fullScreen;
}

QMargins logical(const QMargins &devicePixels, qreal ratio)
{
    const auto l = [ratio](int pixels) { return qRound(pixels / ratio); };
    return QMargins(l(devicePixels.left()), l(devicePixels.top()), l(devicePixels.right()),
                    l(devicePixels.bottom()));
}

// The extents the manager set on the window (left, right, top, bottom, in
// device pixels), if it set them.
std::optional<QMargins> extentsOf(xcb_connection_t *c, xcb_window_t window)
{
    constexpr std::uint32_t kSides = 4;
    const auto reply = windowProperty(c, window, atoms(c).extents, XCB_ATOM_CARDINAL, kSides);
    if (!reply || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != kSides * sizeof(std::uint32_t))
        return std::nullopt;
    const auto *e = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

// The frame window the manager reparented the window into (the one of its
// ancestors whose parent is the root), measured around the window with
// the frame's own border; none while the window is the root's child.
QMargins frameWindowAround(xcb_connection_t *c, xcb_window_t window)
{
    xcb_window_t frame = window;
    for (;;) {
        const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    if (frame == window)
        return QMargins();
    const xcb_translate_coordinates_cookie_t offsetCookie =
        xcb_translate_coordinates(c, window, frame, 0, 0);
    const xcb_get_geometry_cookie_t frameCookie = xcb_get_geometry(c, frame);
    const xcb_get_geometry_cookie_t clientCookie = xcb_get_geometry(c, window);
    const auto offset = own(xcb_translate_coordinates_reply(c, offsetCookie, nullptr));
    const auto outer = own(xcb_get_geometry_reply(c, frameCookie, nullptr));
    const auto client = own(xcb_get_geometry_reply(c, clientCookie, nullptr));
    if (!offset || !outer || !client)
        return QMargins();
    // The offset counts from inside the frame's border; the border is part
    // of the outer frame, on every side.
    const int border = outer->border_width;
    const int left = offset->dst_x + border;
    const int top = offset->dst_y + border;
    const int right = outer->width + 2 * border - left - client->width;
    const int bottom = outer->height + 2 * border - top - client->height;
    return QMargins(left, top, right, bottom);
}

// Asks the manager for the frame of the still unmapped window. The manager
// answers by setting the extents on the window, in a few milliseconds; one
// that says it answers but does not costs this long once.
std::optional<QMargins> askManager(xcb_connection_t *c, xcb_window_t window)
{
    if (!managerAnswersRequests(c))
        return std::nullopt;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms(c).requestExtents;
    xcb_send_event(c, false, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    using namespace std::chrono_literals;
    constexpr auto kLongestWait = 200ms;
    constexpr auto kPollInterval = 1ms;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    do {
        if (const std::optional<QMargins> answer = extentsOf(c, window))
            return answer;
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace

void WindowFrame::watchNativeEvents()
{
    if (m_onX11 && connection())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

std::optional<QMargins> WindowFrame::frameBeforeFirstShow()
{
    xcb_connection_t *c = m_onX11 ? connection() : nullptr;
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(m_window.winId());
    // A manager that does not answer frames the window only when it maps
    // it: until then the frame is taken as none.
    const std::optional<QMargins> answer = askManager(c, id);
    return answer ? logical(*answer, m_window.devicePixelRatioF()) : QMargins();
}

void WindowFrame::keepOffTaskbarNatively()
{
    xcb_connection_t *c = m_onX11 ? connection() : nullptr;
    if (!c)
        return;
    // On a window not yet mapped the state is a property that the manager
    // reads as it maps the window; the toolkit keeps the states it does not
    // set itself.
    const auto id = static_cast<xcb_window_t>(m_window.winId());
    const Atoms &a = atoms(c);
    std::vector<xcb_atom_t> states = statesOf(c, id);
    if (std::find(states.begin(), states.end(), a.skipTaskbar) != states.end())
        return;
    states.push_back(a.skipTaskbar);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, a.state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(c);
}

void WindowFrame::dropResizingStates()
{
    // The window names its states itself while it is not mapped; a manager
    // that leaves them on a window it no longer manages (awesome does) would
    // take the maximised state up again from there.
    if (xcb_connection_t *c = connection()) {
        const auto id = static_cast<xcb_window_t>(m_window.winId());
        std::vector<xcb_atom_t> states = statesOf(c, id);
        std::erase_if(states, [c](xcb_atom_t state) { return resizes(c, state); });
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms(c).state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
        xcb_flush(c);
    }
}

bool WindowFrame::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_window.internalWinId())
        return false;
    const auto id = static_cast<xcb_window_t>(m_window.internalWinId());
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == id) {
            m_mapped = true;
            learnFrame();
        }
        break;
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == id)
            m_mapped = false;
        break;
    case XCB_REPARENT_NOTIFY:
        if (reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window == id && m_mapped)
            learnFrame();
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (changed->window != id)
            break;
        const Atoms &a = atoms(connection());
        if (m_mapped && changed->atom == a.extents) {
            learnFrame();
        } else if (changed->atom == a.state && m_puttingBack && !m_managerPutStateBack) {
            // The manager has taken the state back once the window's states
            // name none of those; what it moves and sizes after that is its
            // answer, and the put-back ends only once the size holds then.
            xcb_connection_t *c = connection();
            const std::vector<xcb_atom_t> states = statesOf(c, id);
            m_managerPutStateBack = std::none_of(
                states.begin(), states.end(), [c](xcb_atom_t state) { return resizes(c, state); });
            if (m_managerPutStateBack)
                QMetaObject::invokeMethod(this, &WindowFrame::putBack, Qt::QueuedConnection);
        }
        break;
    }
    default: break;
    }
    return false;
}

void WindowFrame::learnFrame()
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(m_window.internalWinId());
    const std::optional<QMargins> extents = extentsOf(c, id);
    const QMargins around = extents ? *extents : frameWindowAround(c, id);
    // A manager may reparent the window into a frame window that it sizes
    // only afterwards (KWin's is 1x1 at first): a frame smaller than the
    // window is none yet, and the extents it sets later tell the real one.
    if (around.left() < 0 || around.top() < 0 || around.right() < 0 || around.bottom() < 0)
        return;
    const QMargins learnt = logical(around, m_window.devicePixelRatioF());
    if (m_frame == learnt)
        return;
    m_frame = learnt;
    emit frameLearnt();
    // A window that stands where it was placed goes there by the frame it
    // has now: a maximised window's frame differs (openbox drops its
    // border), and a window mapped anew is framed anew, the frame at times
    // known only after the window is mapped. One the player has moved stays.
    if (m_placedClient && m_window.geometry().topLeft() == *m_placedClient)
        emit putBackInPlace();
}
