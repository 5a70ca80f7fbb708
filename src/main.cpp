#include "platform/widgets/sessionbus.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SessionBus::useOnlyARunningBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Riviridovov"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Riviridovov"));

    MainWindow window;
    window.load();
    window.show();
    return QApplication::exec();
}
