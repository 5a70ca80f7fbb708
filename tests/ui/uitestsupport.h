#pragma once

#include "platform/widgets/drawncanvas.h"
#include "platform/widgets/picturebutton.h"
#include "support/fakemessagebox.h"
#include "support/qtprinting.h"
#include "support/scriptedrandom.h"
#include "support/tempfolder.h"
#include "ui/chooserlist.h"
#include "ui/letterboard.h"
#include "ui/mainwindow.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

// The real main window over a real ZARMEK.TXT in a temporary folder, with
// recorded message boxes and a repeatable random source. Each box is
// answered from the event loop, as a player answers: the input helpers
// below let the loop run until every box they led to is answered.
class WindowTest : public ::testing::Test
{
public:
    // The colour at a designed point, given in twips.
    static QColor at(const QImage &image, int xTwips, int yTwips);

protected:
    void open(const QStringList &words);
    MainWindow &w() { return *window; }

    // The window as drawn now, one image pixel per logical pixel unless the
    // screen has more.
    QImage render();

    // Lets the event loop run until no list is being read and no box is
    // open: the stand-in's boxes answered, and the toolkit's own, where the
    // test answers them.
    void settle();

    // Real mouse clicks and key presses, each followed by settle().
    void clickLetter(QChar letter);
    void clickAt(QWidget *widget, QPoint position);
    void type(QWidget *target, Qt::Key key, const QString &text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QString label(MainWindowLayout::Label l) { return w().canvas()->labelText(w().canvasId(l)); }
    bool shown(DrawingElement e) { return w().canvas()->isElementVisible(w().canvasId(e)); }

    TempFolder folder;
    FakeMessageBox messages{FakeMessageBox::Answering::FromEventLoop};
    ScriptedRandom random;
    std::unique_ptr<MainWindow> window;
    int ends = 0;
};

// What the tests look at inside the window's elements.
struct DrawnCanvasTestAccess
{
    // The id of the element of that design name, or -1.
    static int find(const DrawnCanvas &canvas, QStringView name);
};
struct LetterBoardTestAccess
{
    static bool isMarked(const LetterBoard &board, int index);
};
inline bool isMarked(const LetterBoard *board, int index)
{
    return LetterBoardTestAccess::isMarked(*board, index);
}

// Designed colours, as the player sees them.
namespace Colours {
inline const QColor background(192, 255, 255);
inline const QColor strip(0, 255, 255);
inline const QColor stripEdge(0, 192, 192);
inline const QColor brown(192, 64, 0);
inline const QColor skin(255, 192, 128);
inline const QColor red(255, 0, 0);
inline const QColor darkBlue(0, 0, 192);
inline const QColor black(0, 0, 0);
inline const QColor boardGreen(0, 192, 0);
inline const QColor teal(0, 128, 128);
} // namespace Colours
