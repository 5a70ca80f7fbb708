// The start-up baseline: a bare Qt Widgets window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(467, 366);
    window.show();
    return QApplication::exec();
}
