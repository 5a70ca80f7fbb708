// The baseline for the first complete paint: a window of the game's size
// that shows one line of text, the least any Qt program that shows text
// does before its first paint (the font system and one font).
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Riviridovov"));
    window.setWindowTitle(QStringLiteral("label"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(467, 366);
    window.show();
    return QApplication::exec();
}
