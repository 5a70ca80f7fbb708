// zarmek-screenshot OUT.png [SCENE]
// Plays a scripted game over a fixed word in a temporary folder and saves
// the window as it then looks. Scenes: play (default: a game in progress
// with the hint tally raised), empty, misses4, lost, won6, won0, chooser,
// info (the information window).
#include "platform/widgets/drawncanvas.h"
#include "platform/widgets/picturebutton.h"
#include "ui/infowindow.h"
#include "ui/mainwindow.h"
#include "words/listreading.h"

#include "support/fakemessagebox.h"
#include "support/scriptedrandom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

void guess(MainWindow &window, const QString &letters)
{
    for (const QChar letter : letters)
        window.guessLetter(Game::boardIndexOf(letter));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zarmek-screenshot OUT.png [SCENE]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString scene = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("play");

    QTemporaryDir folder;
    QFile list(folder.filePath(QStringLiteral("ZARMEK.TXT")));
    if (!list.open(QIODevice::WriteOnly))
        return 1;
    list.write("Lesebuch\r\nSchreibf\xFCller\r\n");
    list.close();
    QFile(folder.filePath(QStringLiteral("TIERE.TXT"))).open(QIODevice::WriteOnly);
    QFile(folder.filePath(QStringLiteral("Städte.txt"))).open(QIODevice::WriteOnly);

    // Boxes are answered at once; a scene can picture the window while one
    // is open. The first draw takes the first word ("Lesebuch").
    FakeMessageBox boxes;
    boxes.recording = false;
    ScriptedRandom random(7);
    random.script({0.0});
    // The lists read at once: the pictures are of the game that the scripted
    // steps leave, with no reading under way.
    ListReadingAtOnce reading;
    MainWindow window(MainWindowServices{&boxes, &random, QDir(folder.path()), [] {}, &reading});
    window.load();
    window.show();

    QImage image;
    const auto grab = [&] {
        QApplication::processEvents();
        image = window.grab().toImage();
    };

    if (scene == QLatin1String("play")) {
        guess(window, QStringLiteral("ESXQ"));
        window.button(MainWindowLayout::Button::Hint)->click();
    } else if (scene == QLatin1String("misses4")) {
        guess(window, QStringLiteral("XQJY"));
    } else if (scene == QLatin1String("lost")) {
        boxes.onShow = [&](const FakeMessageBox::Shown &) {
            if (window.game().missCount() == 10 && image.isNull())
                grab();
        };
        guess(window, QStringLiteral("XQJYZWKÖÄP"));
    } else if (scene == QLatin1String("won6") || scene == QLatin1String("won0")) {
        if (scene == QLatin1String("won6"))
            guess(window, QStringLiteral("XQJYZW"));
        boxes.onShow = [&](const FakeMessageBox::Shown &) {
            if (image.isNull())
                grab();
        };
        guess(window, QStringLiteral("LESBUCH"));
    } else if (scene == QLatin1String("chooser")) {
        guess(window, QStringLiteral("XQJ"));
        window.button(MainWindowLayout::Button::Lists)->click();
    } else if (scene == QLatin1String("info")) {
        QApplication::processEvents();
        auto *info = new InfoWindow;
        info->open();
        QApplication::processEvents();
        image = info->grab().toImage();
    }
    if (image.isNull())
        grab();
    if (!image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
