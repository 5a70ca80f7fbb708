// The main window as the player sees it: pixel probes at designed points
// (in twips) of offscreen renders.
#include "uitestsupport.h"

#include "ui/fonts.h"

#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>

using namespace MainWindowLayout;

namespace {

struct Probe
{
    const char *what;
    int x;
    int y;
};

// The gallows, then the hanged figure, each probed where only it is drawn.
constexpr Probe kPost{"post", 1080, 3000};
constexpr Probe kBeam{"beam", 1800, 1320};
constexpr Probe kBrace{"brace", 1500, 1860};
constexpr Probe kRope{"rope", 2400, 1600};
constexpr Probe kHangedHead{"hanged head", 2400, 1980};
constexpr Probe kHangedBody{"hanged body", 2400, 2500};
constexpr Probe kHangedArms[] = {{"left arm", 2100, 2400}, {"right arm", 2700, 2400}};
constexpr Probe kHangedLegs[] = {{"left leg", 2160, 3120}, {"right leg", 2640, 3120}};
constexpr Probe kFreedHead{"freed head", 2400, 2820};
constexpr Probe kFreedBody{"freed body", 2400, 3300};
constexpr Probe kFreedArms[] = {{"raised left arm", 2160, 2940}, {"raised right arm", 2640, 2940}};
// In the solution field's box: the legs lie in front of it.
constexpr Probe kFreedLegs[] = {{"left leg on the board", 2220, 3960},
                                {"right leg on the board", 2580, 3960}};

void expectColour(const QImage &image, const Probe &p, const QColor &expected)
{
    EXPECT_EQ(WindowTest::at(image, p.x, p.y), expected) << p.what;
}

void expectGallows(const QImage &image)
{
    expectColour(image, kPost, Colours::brown);
    expectColour(image, kBeam, Colours::brown);
    expectColour(image, kBrace, Colours::brown);
    expectColour(image, kRope, Colours::black);
}

void expectNoHangedFigure(const QImage &image)
{
    expectColour(image, kHangedHead, Colours::background);
    expectColour(image, kHangedBody, Colours::background);
    for (const Probe &p : kHangedArms)
        expectColour(image, p, Colours::background);
    for (const Probe &p : kHangedLegs)
        expectColour(image, p, Colours::background);
}

void expectFreedFigure(const QImage &image)
{
    expectColour(image, kFreedHead, Colours::skin);
    expectColour(image, kFreedBody, Colours::red);
    for (const Probe &p : kFreedArms)
        expectColour(image, p, Colours::red);
    for (const Probe &p : kFreedLegs)
        expectColour(image, p, Colours::darkBlue);
}

} // namespace

using Render = WindowTest;

TEST_F(Render, AfterSetupOnlyTheStripAndItsEdgeAreDrawn)
{
    open({"Lesebuch"});
    const QImage image = render();
    EXPECT_EQ(image.size(), QSize(467, 366));
    EXPECT_EQ(at(image, 680, 3000), Colours::strip);
    EXPECT_EQ(at(image, 705, 3000), Colours::stripEdge);
    EXPECT_EQ(at(image, 5000, 2000), Colours::background);
    for (const Probe &p :
         {kPost, kBeam, kBrace, kRope, kHangedHead, kHangedBody, kFreedHead, kFreedBody})
        expectColour(image, p, Colours::background);
    EXPECT_EQ(at(image, 4500, 5035), Colours::boardGreen);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("RYF-Riviridovov"));
}

TEST_F(Render, TheBoardShowsTwoRowsAToOAbovePToSharpS)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    ASSERT_EQ(board->count(), 30);
    const QRect inner = board->viewport()->rect();
    for (int row = 0; row < 30; ++row) {
        const QRect r = board->visualItemRect(board->letterItem(row));
        EXPECT_TRUE(inner.contains(r)) << row << " lies outside the board";
        const int column = row / 2;
        EXPECT_EQ(r.left(), column * (inner.width() / 15)) << row;
        EXPECT_EQ(r.top(), row % 2 == 0 ? 0 : board->gridSize().height()) << row;
    }
    EXPECT_FALSE(board->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(board->verticalScrollBar()->isVisible());
    EXPECT_EQ(board->item(0)->text(), QStringLiteral(" A "));
    EXPECT_EQ(board->item(29)->text(), QStringLiteral(" ß "));
}

TEST_F(Render, FourMissesShowTheGallowsWithItsRopeOnly)
{
    open({"Lesebuch"});
    for (const QChar c : QStringLiteral("XQJY"))
        clickLetter(c);
    const QImage image = render();
    expectGallows(image);
    expectNoHangedFigure(image);
}

TEST_F(Render, TheTenthMissShowsTheWholeFigureAndTheWordWhileTheMessageIsOpen)
{
    open({"Lesebuch", "Haus"});
    const QString word = w().game().currentWord();
    QImage whileOpen;
    QString solutionWhileOpen;
    messages.onShow = [&](const FakeMessageBox::Shown &shown) {
        if (shown.prompt == QStringLiteral("Du hast verloren!\r")) {
            whileOpen = render();
            solutionWhileOpen = label(Label::Bezeichnung2);
        }
    };
    for (const QChar c : QStringLiteral("XQJYZWKÖÄP"))
        clickLetter(c);
    ASSERT_FALSE(whileOpen.isNull());
    expectGallows(whileOpen);
    expectColour(whileOpen, kHangedHead, Colours::skin);
    expectColour(whileOpen, kHangedBody, Colours::red);
    for (const Probe &p : kHangedArms)
        expectColour(whileOpen, p, Colours::red);
    for (const Probe &p : kHangedLegs)
        expectColour(whileOpen, p, Colours::darkBlue);
    // The feet hang well above the board.
    EXPECT_EQ(at(whileOpen, 2040, 3700), Colours::background);
    EXPECT_EQ(solutionWhileOpen, word);
    EXPECT_EQ(label(Label::Bezeichnung9), QStringLiteral("1"));
    // The new word's game has emptied the drawing and the solution field.
    EXPECT_TRUE(label(Label::Bezeichnung2).isEmpty());
    expectColour(render(), kPost, Colours::background);
}

TEST_F(Render, AWinAfterSixMissesKeepsTheGallowsAndFreesTheFigure)
{
    open({"Oma", "Opa"});
    for (const QChar c : QStringLiteral("XQJYZW"))
        clickLetter(c);
    QImage whileOpen;
    messages.onShow = [&](const FakeMessageBox::Shown &) { whileOpen = render(); };
    for (const QChar c : w().game().currentWord().toUpper())
        clickLetter(c);
    ASSERT_FALSE(whileOpen.isNull());
    expectGallows(whileOpen);
    expectNoHangedFigure(whileOpen); // the cover hides head, body and arms
    expectFreedFigure(whileOpen);
    EXPECT_EQ(label(Label::Bezeichnung8), QStringLiteral("1"));
}

TEST_F(Render, AWinWithoutAMissShowsTheFreedFigureAlone)
{
    open({"Oma"});
    QImage whileOpen;
    messages.onShow = [&](const FakeMessageBox::Shown &) { whileOpen = render(); };
    for (const QChar c : QStringLiteral("OMA"))
        clickLetter(c);
    ASSERT_FALSE(whileOpen.isNull());
    expectFreedFigure(whileOpen);
    for (const Probe &p : {kPost, kBeam, kRope})
        expectColour(whileOpen, p, Colours::background);
    // The cover is the background's colour: it cannot be seen.
    EXPECT_EQ(at(whileOpen, 1850, 1850), Colours::background);
    EXPECT_EQ(at(whileOpen, 2950, 3550), Colours::background);
}

TEST_F(Render, WindowedElementsLieInFrontOfDrawnOnes)
{
    open({"Lesebuch"});
    for (const QChar c : QStringLiteral("X"))
        clickLetter(c); // the post reaches below the board's top edge
    clickAt(w().button(Button::Bild3), QPoint(10, 10));
    const QImage image = render();
    EXPECT_EQ(at(image, 650, 3000), Colours::teal) << "the file list over the strip";
    EXPECT_EQ(at(image, 1050, 4300), Colours::teal) << "the file list over the post";
    EXPECT_NE(at(image, 1080, 4327), Colours::brown) << "the board over the foot of the post";
}

TEST_F(Render, EnlargingTheWindowShowsMoreBackgroundAndMovesNothing)
{
    open({"Lesebuch"});
    const QRect board = w().letterBoard()->geometry();
    const QRect button = w().button(Button::Bild5)->geometry();
    w().resize(640, 480);
    const QImage image = render();
    EXPECT_EQ(w().letterBoard()->geometry(), board);
    EXPECT_EQ(w().button(Button::Bild5)->geometry(), button);
    EXPECT_EQ(image.pixelColor(600, 450), Colours::background);
    EXPECT_EQ(image.pixelColor(600, 100), Colours::background);
    EXPECT_EQ(w().minimumSize(), QSize(467, 366));
}

TEST_F(Render, TheLoadPlacesTheWindowByItsDesignedFormula)
{
    open({"Lesebuch"});
    // The offscreen screen is 800 x 800 pixels; the window's outer size was
    // its client size when it was placed.
    ASSERT_EQ(w().screen()->geometry().size(), QSize(800, 800));
    EXPECT_EQ(w().pos(), QPoint(qRound((800 - 467) / 10.0), qRound((800 - 366) / 4.0)));
}

TEST(HiDpi, RendersAtTwiceTheDevicePixelsWithDoubleSizePictures)
{
    MainWindow window{MainWindowServices{}};
    if (window.devicePixelRatioF() < 2.0)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    window.show();
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.size(), QSize(934, 732));
    EXPECT_EQ(WindowTest::at(image, 680, 3000), Colours::strip);
    EXPECT_EQ(WindowTest::at(image, 4500, 5035), Colours::boardGreen);
    EXPECT_EQ(window.geometry().size(), QSize(467, 366));
    for (const ButtonSpec &button : kButtons) {
        const QPixmap &picture = window.button(button.button)->picture();
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(picture.size(), QSize(64, 64));
    }
}

TEST(Fonts, TheTallyCaptionsFitTheirBoxes)
{
    // The face stands in for the classic one; the captions must still fit.
    const QFontMetrics metrics(designFont(kWindowFontPoints));
    const struct
    {
        const char16_t *text;
        int widthTwips;
    } captions[] = {
        {u"Gewonnen:", 1095}, {u"Verloren:", 855}, {u"Tipp benötigt:", 1335},
        {u"Ende", 495},       {u"Info", 495},      {u"Neu", 495},
        {u"Tipp", 495},       {u"Liste", 495},
    };
    for (const auto &c : captions)
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf16(c.text)), c.widthTwips / 15)
            << QString::fromUtf16(c.text);
    EXPECT_LE(metrics.height(), 255 / 15);
}
