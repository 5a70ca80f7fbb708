// The main window as the player sees it: pixel probes at designed points
// (in twips) of offscreen renders.
#include "designeddrawing.h"
#include "uitestsupport.h"

#include "ui/fonts.h"

#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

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

// The pieces of the gallows figure in the order the misses add them, each
// with a point where only it is drawn and its colour.
struct Piece
{
    Probe probe;
    QColor colour;
};
const Piece kPieces[10] = {
    {kPost, Colours::brown},
    {kBeam, Colours::brown},
    {kBrace, Colours::brown},
    {kRope, Colours::black},
    {kHangedHead, Colours::skin},
    {kHangedBody, Colours::red},
    {kHangedArms[0], Colours::red},
    {kHangedArms[1], Colours::red},
    {kHangedLegs[0], Colours::darkBlue},
    {kHangedLegs[1], Colours::darkBlue},
};

// The cell of a board letter as the player sees the board: fifteen columns
// of 26 pixels and two rows of 23 inside the board's one-pixel frame at
// (64, 288), A-O in the top row and P-ß in the bottom one.
QRect letterCell(QChar letter)
{
    const QString top = QStringLiteral("ABCDEFGHIJKLMNO");
    const QString bottom = QStringLiteral("PQRSTUVWXYZÄÖÜß");
    const int row = top.contains(letter) ? 0 : 1;
    const int column = static_cast<int>(row == 0 ? top.indexOf(letter) : bottom.indexOf(letter));
    return {64 + 1 + column * 26, 288 + 1 + row * 23, 26, 23};
}

// How many pixels of the image within box (in pixels) have exactly colour.
int pixelsOf(const QImage &image, const QRect &box, const QColor &colour)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

// How many pixels within box are nearly black: the ink of a text in the
// window-text colour, smoothed at its edges.
int inkPixels(const QImage &image, const QRect &box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            n += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    }
    return n;
}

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
    ASSERT_EQ(board->letterCount(), 30);
    // Cells of 26 by 23 pixels inside the one-pixel frame.
    const QRect inner = board->contentsRect();
    EXPECT_EQ(inner, QRect(1, 1, 391, 48));
    for (int index = 0; index < 30; ++index) {
        const QRect r = board->letterRect(index);
        EXPECT_TRUE(inner.contains(r)) << index << " lies outside the board";
        EXPECT_EQ(r, QRect(1 + (index % 15) * 26, 1 + (index / 15) * 23, 26, 23)) << index;
    }
    EXPECT_EQ(board->spokenLetter(0), QStringLiteral("A"));
    EXPECT_EQ(board->spokenLetter(14), QStringLiteral("O"));
    EXPECT_EQ(board->spokenLetter(15), QStringLiteral("P"));
    EXPECT_EQ(board->spokenLetter(29), QStringLiteral("ß"));
}

TEST_F(Render, EachMissAddsTheNextPieceAndKeepsTheEarlierOnes)
{
    open({"Lesebuch", "Haus"});
    const QString misses = QStringLiteral("XQJYZWKÖÄP"); // in neither word
    QImage lost;
    messages.onShow = [&](const FakeMessageBox::Shown &) {
        if (lost.isNull())
            lost = render();
    };
    for (int n = 1; n <= 10; ++n) {
        clickLetter(misses[n - 1]);
        const QImage image = n < 10 ? render() : lost;
        ASSERT_FALSE(image.isNull());
        for (int piece = 0; piece < 10; ++piece) {
            EXPECT_EQ(at(image, kPieces[piece].probe.x, kPieces[piece].probe.y),
                      piece < n ? kPieces[piece].colour : Colours::background)
                << kPieces[piece].probe.what << " after " << n << " misses";
        }
    }
}

// Exactly the stages of the misses so far are drawn, and a win adds the
// cover and the freed figure in front of them while it is announced.
TEST_F(Render, TheDrawingHoldsTheStagesOfTheMissesAndOnAWinTheFreedFigure)
{
    const auto drawn = [this] {
        std::set<DrawingElement> elements;
        for (std::size_t i = 0; i < kDrawingElementCount; ++i) {
            if (shown(static_cast<DrawingElement>(i)))
                elements.insert(static_cast<DrawingElement>(i));
        }
        return elements;
    };
    for (const int missesFirst : {0, 4, 9}) {
        open({"Oma", "Opa"});
        const QString misses = QStringLiteral("XQJYZWKÖÄ");
        for (int n = 1; n <= missesFirst; ++n) {
            clickLetter(misses[n - 1]);
            EXPECT_EQ(drawn(), Drawing::kVisibleAfterMisses[n]) << "after miss " << n;
        }
        std::set<DrawingElement> whileWon;
        messages.onShow = [&](const FakeMessageBox::Shown &) { whileWon = drawn(); };
        for (const QChar c : w().game().currentWord().toUpper())
            clickLetter(c);
        std::set<DrawingElement> expected = Drawing::kVisibleAfterMisses[missesFirst];
        expected.insert(Drawing::kWinElements.begin(), Drawing::kWinElements.end());
        EXPECT_EQ(whileWon, expected) << missesFirst << " misses first";
        EXPECT_TRUE(drawn().empty()) << "the next game begins with an empty drawing";
        messages.onShow = nullptr;
    }
}

TEST_F(Render, TheBoardShowsYellowLettersOnGreenAndGuessedOnesWhiteOnNavy)
{
    open({"Lesebuch"});
    clickLetter(u'X'); // a miss
    clickLetter(u'E'); // a hit
    clickLetter(u'S'); // the focused letter: drawn with the focus shading
    // Away from the board, so that no letter is drawn as hovered.
    QTest::mouseMove(&w(), QPoint(5, 5));
    const QImage image = render();
    const QColor yellow(255, 255, 0);
    const QColor navy(0, 0, 128);
    const QColor white(255, 255, 255);
    for (const QChar letter : QStringLiteral("APOß")) {
        const QRect cell = letterCell(letter);
        EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(1, 1)), Colours::boardGreen) << letter;
        EXPECT_GT(pixelsOf(image, cell, yellow), 15) << letter << " is not written in yellow";
        EXPECT_EQ(pixelsOf(image, cell, white), 0) << letter;
    }
    for (const QChar letter : QStringLiteral("XE")) {
        const QRect cell = letterCell(letter);
        EXPECT_EQ(image.pixelColor(cell.center().x(), cell.top() + 1), navy) << letter;
        EXPECT_GT(pixelsOf(image, cell, white), 15) << letter << " is not written in white";
        EXPECT_EQ(pixelsOf(image, cell, yellow), 0) << letter;
    }
}

TEST_F(Render, CaptionsAndTalliesAreWrittenInFrontOfTheirBackground)
{
    open({"Lesebuch"});
    const struct
    {
        Label label;
        const char *text;
    } texts[] = {
        {Label::QuitCaption, "Ende"},
        {Label::InfoCaption, "Info"},
        {Label::NewWordCaption, "Neu"},
        {Label::HintCaption, "Tipp"},
        {Label::ListsCaption, "Liste"},
        {Label::WonTally, "0"},
        {Label::LostTally, "0"},
        {Label::HintTally, "0"},
        {Label::WonCaption, "Gewonnen:"},
        {Label::LostCaption, "Verloren:"},
        {Label::HintsCaption, "Tipp benötigt:"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(label(t.label), QString::fromUtf8(t.text));
    const QImage image = render();
    // Each box in twips, and the background its text stands on.
    const struct
    {
        const char *what;
        QRect box;
        QColor background;
    } labels[] = {
        {"Ende", {120, 600, 495, 255}, Colours::strip},
        {"Info", {120, 1680, 495, 255}, Colours::strip},
        {"Neu", {120, 2760, 495, 255}, Colours::strip},
        {"Tipp", {120, 3840, 495, 255}, Colours::strip},
        {"Liste", {120, 4920, 495, 255}, Colours::strip},
        {"Gewonnen:", {960, 5160, 1095, 255}, Colours::background},
        {"won tally", {2040, 5160, 375, 255}, Colours::background},
        {"Verloren:", {3240, 5160, 855, 255}, Colours::background},
        {"lost tally", {4080, 5160, 375, 255}, Colours::background},
        {"Tipp benötigt:", {5280, 5160, 1335, 255}, Colours::background},
        {"hint tally", {6600, 5160, 375, 255}, Colours::background},
    };
    for (const auto &l : labels) {
        const QRect pixels(l.box.x() / 15, l.box.y() / 15, l.box.width() / 15, l.box.height() / 15);
        EXPECT_EQ(image.pixelColor(pixels.topLeft()), l.background) << l.what;
        EXPECT_GT(inkPixels(image, pixels), 10) << l.what << " shows no text";
    }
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
            solutionWhileOpen = label(Label::Solution);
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
    EXPECT_EQ(label(Label::LostTally), QStringLiteral("1"));
    // The new word's game has emptied the drawing and the solution field.
    EXPECT_TRUE(label(Label::Solution).isEmpty());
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
    EXPECT_EQ(label(Label::WonTally), QStringLiteral("1"));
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
    clickAt(w().button(Button::Lists), QPoint(10, 10));
    const QImage image = render();
    EXPECT_EQ(at(image, 650, 3000), Colours::teal) << "the file list over the strip";
    EXPECT_EQ(at(image, 1050, 4300), Colours::teal) << "the file list over the post";
    EXPECT_NE(at(image, 1080, 4327), Colours::brown) << "the board over the foot of the post";
}

TEST_F(Render, EnlargingTheWindowShowsMoreBackgroundAndMovesNothing)
{
    open({"Lesebuch"});
    const QRect board = w().letterBoard()->geometry();
    const QRect button = w().button(Button::Hint)->geometry();
    w().resize(640, 480);
    const QImage image = render();
    EXPECT_EQ(w().letterBoard()->geometry(), board);
    EXPECT_EQ(w().button(Button::Hint)->geometry(), button);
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
    for (const Button button :
         {Button::Quit, Button::Info, Button::Lists, Button::NewWord, Button::Hint}) {
        const QPixmap &picture = window.button(button)->picture();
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
