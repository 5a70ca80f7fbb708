#include "platform/widgets/windowframe.h"

#include <QGuiApplication>
#include <QWidget>

#if ZARMEK_HAVE_XCB
#include <QLibrary>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#endif

#if ZARMEK_HAVE_XCB
namespace {

// The calls of the X client library that the request needs, taken from the
// copy the toolkit already runs on. Linked into the game, the library would
// stand first among the ones the program needs, and the dynamic loader would
// look in it first for every symbol that any of the program's libraries
// binds at start.
struct Xcb
{
    decltype(&::xcb_get_setup) getSetup = nullptr;
    decltype(&::xcb_setup_roots_iterator) setupRootsIterator = nullptr;
    decltype(&::xcb_intern_atom) internAtom = nullptr;
    decltype(&::xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&::xcb_get_property) getProperty = nullptr;
    decltype(&::xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&::xcb_get_property_value) getPropertyValue = nullptr;
    decltype(&::xcb_get_property_value_length) getPropertyValueLength = nullptr;
    decltype(&::xcb_send_event) sendEvent = nullptr;
    decltype(&::xcb_flush) flush = nullptr;
};

// Null when the library or one of its calls is not there.
const Xcb *xcb()
{
    static const std::optional<Xcb> calls = []() -> std::optional<Xcb> {
        QLibrary library(QStringLiteral("xcb"), 1);
        Xcb found;
        bool complete = true;
        const auto take = [&library, &complete](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
            complete = complete && call;
        };
        take(found.getSetup, "xcb_get_setup");
        take(found.setupRootsIterator, "xcb_setup_roots_iterator");
        take(found.internAtom, "xcb_intern_atom");
        take(found.internAtomReply, "xcb_intern_atom_reply");
        take(found.getProperty, "xcb_get_property");
        take(found.getPropertyReply, "xcb_get_property_reply");
        take(found.getPropertyValue, "xcb_get_property_value");
        take(found.getPropertyValueLength, "xcb_get_property_value_length");
        take(found.sendEvent, "xcb_send_event");
        take(found.flush, "xcb_flush");
        return complete ? std::optional<Xcb>(found) : std::nullopt;
    }();
    return calls ? &*calls : nullptr;
}

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> own(Reply *reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

// The atoms the request needs. All are asked for before the first answer
// is awaited, so that they cost one round trip to the server, not one each.
struct Atoms
{
    xcb_atom_t supportingCheck = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

Atoms internAtoms(const Xcb &x, xcb_connection_t *connection)
{
    const auto ask = [&x, connection](const char *name) {
        return x.internAtom(connection, false, static_cast<std::uint16_t>(strlen(name)), name);
    };
    const auto answer = [&x, connection](xcb_intern_atom_cookie_t cookie) {
        const auto reply = own(x.internAtomReply(connection, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_intern_atom_cookie_t supportingCheck = ask("_NET_SUPPORTING_WM_CHECK");
    const xcb_intern_atom_cookie_t supported = ask("_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t request = ask("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t extents = ask("_NET_FRAME_EXTENTS");
    Atoms atoms;
    atoms.supportingCheck = answer(supportingCheck);
    atoms.supported = answer(supported);
    atoms.request = answer(request);
    atoms.extents = answer(extents);
    return atoms;
}

xcb_get_property_cookie_t askProperty(const Xcb &x, xcb_connection_t *connection,
                                      xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                      std::uint32_t longest)
{
    return x.getProperty(connection, false, window, name, type, 0, longest);
}

XcbReply<xcb_get_property_reply_t> property(const Xcb &x, xcb_connection_t *connection,
                                            xcb_get_property_cookie_t cookie)
{
    return own(x.getPropertyReply(connection, cookie, nullptr));
}

// A window manager runs and says it answers _NET_REQUEST_FRAME_EXTENTS. Both
// properties of the root window are asked for at once: one round trip.
bool managerAnswersRequests(const Xcb &x, xcb_connection_t *connection, xcb_window_t root,
                            const Atoms &atoms)
{
    constexpr std::uint32_t kMostAtoms = 1024;
    const xcb_get_property_cookie_t checkCookie =
        askProperty(x, connection, root, atoms.supportingCheck, XCB_ATOM_WINDOW, 1);
    const xcb_get_property_cookie_t supportedCookie =
        askProperty(x, connection, root, atoms.supported, XCB_ATOM_ATOM, kMostAtoms);
    const auto check = property(x, connection, checkCookie);
    const auto supported = property(x, connection, supportedCookie);
    if (!check || check->format != 32 || x.getPropertyValueLength(check.get()) < 4)
        return false;
    if (!supported || supported->format != 32)
        return false;
    const auto *list = static_cast<const xcb_atom_t *>(x.getPropertyValue(supported.get()));
    const auto count =
        static_cast<std::size_t>(x.getPropertyValueLength(supported.get())) / sizeof(xcb_atom_t);
    return std::find(list, list + count, atoms.request) != list + count;
}

std::optional<QMargins> askWindowManager(QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const Xcb *calls = connection ? xcb() : nullptr;
    if (!calls)
        return std::nullopt;
    const Xcb &x = *calls;
    const xcb_window_t root = x.setupRootsIterator(x.getSetup(connection)).data->root;
    const Atoms atoms = internAtoms(x, connection);
    if (!managerAnswersRequests(x, connection, root, atoms))
        return QMargins(); // no window manager: no frame
    const auto id = static_cast<xcb_window_t>(window.winId());

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms.request;
    x.sendEvent(connection, false, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                reinterpret_cast<const char *>(&message));
    x.flush(connection);

    // The manager answers by setting the extents on the window, in a few
    // milliseconds; one that does not answer at all costs this long once.
    using namespace std::chrono_literals;
    constexpr auto kLongestWait = 200ms;
    constexpr auto kPollInterval = 1ms;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    constexpr std::uint32_t kSides = 4;
    do {
        const auto reply =
            property(x, connection,
                     askProperty(x, connection, id, atoms.extents, XCB_ATOM_CARDINAL, kSides));
        if (reply && reply->format == 32
            && x.getPropertyValueLength(reply.get()) == kSides * sizeof(std::uint32_t)) {
            // Left, right, top, bottom, in device pixels.
            const auto *e = static_cast<const std::uint32_t *>(x.getPropertyValue(reply.get()));
            const qreal ratio = window.devicePixelRatioF();
            const auto logical = [ratio](std::uint32_t pixels) { return qRound(pixels / ratio); };
            return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
        }
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace
#endif

std::optional<QMargins> WindowFrame::beforeFirstShow(QWidget &window)
{
#if ZARMEK_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return askWindowManager(window);
#endif
    Q_UNUSED(window);
    return std::nullopt;
}

QSize WindowFrame::outerSize(const QWidget &window, const std::optional<QMargins> &frame)
{
    return frame ? window.size().grownBy(*frame) : window.frameGeometry().size();
}

void WindowFrame::placeOuterAt(QWidget &window, QPoint outerTopLeft,
                               const std::optional<QMargins> &frame)
{
    if (frame) {
        const QPoint client = outerTopLeft + QPoint(frame->left(), frame->top());
        if (window.geometry().topLeft() != client)
            window.setGeometry(QRect(client, window.size()));
    } else if (window.pos() != outerTopLeft) {
        window.move(outerTopLeft);
    }
}
