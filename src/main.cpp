#include "platform/widgets/toolkitstart.h"
#include "ui/fonts.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ToolkitStart start;
    QApplication app(argc, argv);
    start.toolkitStarted();
    if (!ToolkitStart::hasScreen())
        return 1;
    setFontOfDrawnTitleBars();

    MainWindow window;
    window.load([&window] { window.show(); });
    return QApplication::exec();
}
