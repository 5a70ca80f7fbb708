#include "ui/infowindow.h"

#include "uitestsupport.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

using namespace MainWindowLayout;

namespace {
const QColor kNavy(0, 0, 128);
const QColor kPaleAqua(128, 255, 255);
const QColor kPaleYellow(255, 255, 224);
const QColor kYellow(255, 255, 0);
} // namespace

class Info : public WindowTest
{
protected:
    InfoWindow *openInfo()
    {
        clickAt(w().button(Button::Info), QPoint(16, 16));
        InfoWindow *info = w().infoWindow();
        EXPECT_NE(info, nullptr);
        if (info) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(info));
        }
        QCoreApplication::processEvents();
        return info;
    }
};

TEST_F(Info, OpensOnFirstUseAsTheDesignedFixedDialog)
{
    open({"Lesebuch"});
    EXPECT_EQ(w().infoWindow(), nullptr);
    InfoWindow *info = openInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Programm-Info"));
    EXPECT_EQ(info->size(), QSize(234, 229));
    EXPECT_EQ(info->minimumSize(), info->maximumSize());
    EXPECT_EQ(info->parentWidget(), nullptr);

    const QImage image = info->grab().toImage();
    EXPECT_EQ(WindowTest::at(image, 60, 60), kPaleAqua);
    EXPECT_EQ(WindowTest::at(image, 200, 200), kNavy);
    EXPECT_EQ(WindowTest::at(image, 3300, 2800), kNavy);
    EXPECT_EQ(WindowTest::at(image, 255, 2280), kPaleYellow);
    EXPECT_EQ(WindowTest::at(image, 150, 3300), kPaleAqua);
    EXPECT_EQ(WindowTest::at(image, 2550, 2550), kYellow) << "the tick's signboard";

    // Its paint filled both texts.
    const auto text = [info](InfoWindowLayout::Label l) {
        return info->canvas()->labelText(info->canvasId(l));
    };
    EXPECT_EQ(text(InfoWindowLayout::Label::Okay), QStringLiteral("O k a y"));
    EXPECT_EQ(text(InfoWindowLayout::Label::ProgramName), QStringLiteral("  -  Zarmek"));
    EXPECT_TRUE(text(InfoWindowLayout::Label::Terms).contains(QStringLiteral("Freeware")));
    EXPECT_EQ(text(InfoWindowLayout::Label::Credit),
              QStringLiteral("Programmiert von RYF\r\nE-Mail: ryf@example.org"));
    EXPECT_TRUE(text(InfoWindowLayout::Label::WebAddress).contains(QStringLiteral("example.org")));
}

TEST_F(Info, OkayTickCloseBoxAndEscapeAllHideTheSameWindow)
{
    open({"Lesebuch"});
    InfoWindow *info = openInfo();
    ASSERT_NE(info, nullptr);
    const std::function<void()> ways[] = {
        [&] { clickAt(info->canvas(), QPoint(40, 175)); }, // "O k a y"
        [&] { clickAt(info->tick(), QPoint(20, 20)); },
        [&] { info->close(); },
        [&] { QTest::keyClick(info, Qt::Key_Escape); },
    };
    for (const auto &hide : ways) {
        openInfo();
        ASSERT_TRUE(info->isVisible());
        hide();
        EXPECT_FALSE(info->isVisible());
        EXPECT_EQ(w().infoWindow(), info) << "one window for the whole run";
    }
    EXPECT_EQ(ends, 0);
}

// A press on "O k a y" is a click only where it is released too: released
// beside it, the window stays open, as a button stays up.
TEST_F(Info, APressOnOkayReleasedBesideItLeavesTheWindowOpen)
{
    open({"Lesebuch"});
    InfoWindow *info = openInfo();
    ASSERT_NE(info, nullptr);
    QTest::mousePress(info->canvas(), Qt::LeftButton, {}, QPoint(40, 175));
    QTest::mouseMove(info->canvas(), QPoint(40, 100));
    QTest::mouseRelease(info->canvas(), Qt::LeftButton, {}, QPoint(40, 100));
    EXPECT_TRUE(info->isVisible());
    QTest::mousePress(info->canvas(), Qt::LeftButton, {}, QPoint(40, 175));
    QTest::mouseRelease(info->canvas(), Qt::LeftButton, {}, QPoint(42, 176));
    EXPECT_FALSE(info->isVisible());
}

TEST_F(Info, PlacesItselfOnEveryPaintWithoutAPaintLoop)
{
    open({"Lesebuch"});
    InfoWindow *info = openInfo();
    ASSERT_NE(info, nullptr);
    const QSize outer = info->frameGeometry().size();
    const QPoint designed((800 - outer.width()) / 2, qRound((800 - outer.height()) / 4.0));
    EXPECT_EQ(info->pos(), designed);

    int paints = 0;
    QObject::connect(info->canvas(), &DrawnCanvas::aboutToPaint, [&] { ++paints; });
    info->move(10, 10);
    info->update();
    QTest::qWait(300);
    EXPECT_EQ(info->pos(), designed);
    EXPECT_GE(paints, 1);
    EXPECT_LE(paints, 3);
}

TEST_F(Info, TheGameGoesOnWhileItIsOpen)
{
    open({"Lesebuch"});
    InfoWindow *info = openInfo();
    ASSERT_NE(info, nullptr);
    clickLetter(u'E');
    clickLetter(u'X');
    EXPECT_EQ(w().game().missCount(), 1);
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ e _ e _ _ _ _"));
    EXPECT_TRUE(info->isVisible());
    clickAt(w().button(Button::Info), QPoint(16, 16)); // to the front again, no second window
    EXPECT_EQ(w().infoWindow(), info);
    EXPECT_TRUE(info->isVisible());
}

TEST_F(Info, OpensWithTheTickFocusedWhoseKeysCloseItWhileOtherKeysChangeNothing)
{
    open({"Lesebuch"});
    const struct
    {
        Qt::Key key;
        const char *text;
        bool closes;
    } keys[] = {
        {Qt::Key_Escape, "", true}, {Qt::Key_Return, "\r", true}, {Qt::Key_Enter, "\r", true},
        {Qt::Key_Space, " ", true}, {Qt::Key_E, "e", false},      {Qt::Key_X, "x", false},
        {Qt::Key_Tab, "\t", false}, {Qt::Key_Backtab, "", false},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        InfoWindow *info = openInfo();
        ASSERT_NE(info, nullptr);
        // Shown, first or again, it has the tick focused: keys go there.
        // (The offscreen platform activates a window shown again only
        // where it was not the focus window already.)
        EXPECT_EQ(info->focusWidget(), info->tick());
        type(info->tick(), k.key, QString::fromLatin1(k.text));
        QCoreApplication::processEvents();
        EXPECT_EQ(info->isVisible(), !k.closes);
        if (!k.closes) {
            EXPECT_EQ(info->focusWidget(), info->tick()) << "the tick is its one stop";
        }
        // Keys on the information window are no guesses.
        EXPECT_EQ(w().game().missCount(), 0);
        EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ _ _ _ _ _ _ _"));
        info->dismiss();
    }
}
