#include "platform/widgets/desktopstart.h"
#include "ui/fonts.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    DesktopStart start;
    QApplication app(argc, argv);
    start.toolkitStarted();
    if (!DesktopStart::hasScreen())
        return 1;
    setFontOfDrawnTitleBars();

    MainWindow window;
    window.load([&window] { window.show(); });
    return QApplication::exec();
}
