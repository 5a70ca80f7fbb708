#include "platform/widgets/desktopstart.h"

#include "platform/widgets/sessionbus.h"
#include "platform/widgets/shippedface.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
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

DesktopStart::DesktopStart()
{
    // Named before the toolkit starts, so that every window it makes has
    // the class from the start.
    QGuiApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    chooseWindowSystem();
    SessionBus::useOnlyARunningBus();
    keepRuntimeFolderUnmade();
}

DesktopStart::~DesktopStart()
{
    putBackTemporaryFolder();
}

void DesktopStart::toolkitStarted()
{
    putBackTemporaryFolder();
    ShippedFace::addCarriedFaces();
}

bool DesktopStart::hasScreen()
{
    if (QGuiApplication::primaryScreen())
        return true;
    std::fprintf(stderr, "zarmek: the window system \"%s\" has no screen to show the game on\n",
                 qPrintable(QGuiApplication::platformName()));
    return false;
}

void DesktopStart::chooseWindowSystem()
{
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty(kPlatformVariable) && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv(kPlatformVariable, "xcb");
#endif
    // Elsewhere the toolkit has one window system, its own. Wine names its
    // X display to Windows programs too: on Windows it is no choice, but
    // its text engine is.
    ShippedFace::chooseTextEngine();
}

void DesktopStart::keepRuntimeFolderUnmade()
{
#ifndef Q_OS_UNIX
    // A runtime folder is a matter of Unix desktops only.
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

void DesktopStart::putBackTemporaryFolder()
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
