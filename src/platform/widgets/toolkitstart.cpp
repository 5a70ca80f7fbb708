#include "platform/widgets/toolkitstart.h"

#include "platform/core/platforms.h"
#include "platform/widgets/sessionbus.h"
#include "platform/widgets/shippedface.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace {

// Set only on a Unix desktop (chooseWindowSystem).
[[maybe_unused]] constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char kRuntimeFolderVariable[] = "XDG_RUNTIME_DIR";
constexpr char kTemporaryFolderVariable[] = "TMPDIR";
// A folder in which no folder can ever be made, by any user.
constexpr char kNowhereToMakeFolders[] = "/proc/self/fd";

QtMessageHandler previousHandler = nullptr;

void dropRuntimeFolderMessages(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

ToolkitStart::ToolkitStart()
{
    // Named before the toolkit starts, so that every window it makes has
    // the class from the start.
    QGuiApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    chooseWindowSystem();
    SessionBus::useOnlyARunningBus();
    keepRuntimeFolderUnmade();
}

ToolkitStart::~ToolkitStart()
{
    putBackTemporaryFolder();
}

void ToolkitStart::toolkitStarted()
{
    putBackTemporaryFolder();
    ShippedFace::addCarriedFaces();
}

bool ToolkitStart::hasScreen()
{
    if (QGuiApplication::primaryScreen())
        return true;
    std::fprintf(stderr, "zarmek: the window system \"%s\" has no screen to show the game on\n",
                 qPrintable(QGuiApplication::platformName()));
    return false;
}

bool ToolkitStart::drawsTitleBars()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ToolkitStart::chooseWindowSystem()
{
#if ZARMEK_UNIX_DESKTOP
    if (qEnvironmentVariableIsEmpty(kPlatformVariable) && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv(kPlatformVariable, "xcb");
#endif
    // Elsewhere the toolkit has one window system, its own. Wine names its
    // X display to Windows programs too: on Windows it is no choice, but
    // its text engine is; nor in a browser.
    ShippedFace::chooseTextEngine();
}

void ToolkitStart::keepRuntimeFolderUnmade()
{
#if !ZARMEK_UNIX_DESKTOP
    // A runtime folder is a matter of Unix desktops only: not of Windows,
    // nor of a browser, though the toolkit counts it as Unix.
    return;
#endif
    if (m_tmpdirReplaced || !qEnvironmentVariableIsEmpty(kRuntimeFolderVariable))
        return;
    if (qEnvironmentVariableIsSet(kTemporaryFolderVariable))
        m_tmpdir = qgetenv(kTemporaryFolderVariable);
    qputenv(kTemporaryFolderVariable, kNowhereToMakeFolders);
    previousHandler = qInstallMessageHandler(dropRuntimeFolderMessages);
    m_tmpdirReplaced = true;
}

void ToolkitStart::putBackTemporaryFolder()
{
    if (!m_tmpdirReplaced)
        return;
    if (m_tmpdir)
        qputenv(kTemporaryFolderVariable, *m_tmpdir);
    else
        qunsetenv(kTemporaryFolderVariable);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    m_tmpdirReplaced = false;
}
