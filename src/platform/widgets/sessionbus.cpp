#include "platform/widgets/sessionbus.h"

#include "platform/core/platforms.h"

#include <QByteArray>

#if ZARMEK_UNIX_DESKTOP && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <unistd.h>
#define ZARMEK_SESSION_BUS_AUTOLAUNCH 1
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
