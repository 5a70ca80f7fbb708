#include "support/hermeticrun.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> &home()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

} // namespace

void makeTestRunHermetic()
{
    const QByteArray scale = qgetenv("ZARMEK_TEST_SCALE_FACTOR");
    // Set from outside, these change how the toolkit lays out, draws and
    // talks to the desktop (support/desktop-variables.txt).
    for (const QByteArray &name : QByteArrayLiteral(ZARMEK_DESKTOP_VARIABLES).split(' '))
        qunsetenv(name.constData());
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    home() = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                             + QStringLiteral("/zarmek-test-home-XXXXXX"));
    if (!home()->isValid()) {
        std::fprintf(stderr, "no temporary home folder: %s\n", qPrintable(home()->errorString()));
        std::exit(1);
    }
    const QDir folder(home()->path());
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    if (!folder.mkpath(QStringLiteral("runtime"))
        || !QFile::setPermissions(runtime,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "no runtime folder in the temporary home\n");
        std::exit(1);
    }
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".local/share"))));
    // The folder goes when the process ends normally.
    std::atexit([] { home().reset(); });
}
