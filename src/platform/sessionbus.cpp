#include "platform/sessionbus.h"

#include <QByteArray>
#include <QGuiApplication>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <unistd.h>
#define ZARMEK_SESSION_BUS_AUTOLAUNCH 1
#endif

#if ZARMEK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

#if ZARMEK_SESSION_BUS_AUTOLAUNCH
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of no transport: connecting fails at once, and nothing is started.
constexpr char kNoBus[] = "disabled:";

// The bus of the user's login, which D-Bus finds without the environment.
bool userBusRuns()
{
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty())
        return false;
    struct stat socket = {};
    return lstat((runtimeFolder + "/bus").constData(), &socket) == 0 && S_ISSOCK(socket.st_mode)
        && socket.st_uid == getuid();
}

} // namespace
#endif

void SessionBus::useOnlyARunningBus()
{
#if ZARMEK_SESSION_BUS_AUTOLAUNCH
    if (qEnvironmentVariableIsSet(kAddressVariable) || userBusRuns())
        return;
    qputenv(kAddressVariable, kNoBus);
#endif
}

void SessionBus::findAccessibilityBusWithoutSessionBus()
{
#if ZARMEK_HAVE_XCB && ZARMEK_SESSION_BUS_AUTOLAUNCH
    constexpr char kAccessibilityBusVariable[] = "AT_SPI_BUS_ADDRESS";
    if (qgetenv(kAddressVariable) != kNoBus || qEnvironmentVariableIsSet(kAccessibilityBusVariable)
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The accessibility bus names itself on the root window.
    constexpr char kPropertyName[] = "AT_SPI_BUS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, true, sizeof kPropertyName - 1, kPropertyName),
            nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    constexpr std::uint32_t kLongestAddress = 1024; // in 32-bit units, as X counts
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, root, atom->atom,
                                                XCB_ATOM_STRING, 0, kLongestAddress),
                               nullptr),
        &std::free);
    if (!property || property->format != 8 || xcb_get_property_value_length(property.get()) <= 0)
        return;
    qputenv(kAccessibilityBusVariable,
            QByteArray(static_cast<const char *>(xcb_get_property_value(property.get())),
                       xcb_get_property_value_length(property.get())));
#endif
}
