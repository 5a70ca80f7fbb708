#include "uitestsupport.h"

#include <QPointingDevice>
#include <QScrollBar>
#include <QTest>

using namespace MainWindowLayout;

namespace {

// The file list under a finger: a touch screen's, as a tablet's browser
// or a Linux tablet gives it.
class FileListTouch : public WindowTest
{
protected:
    void SetUp() override
    {
        // More lists than the list shows at once (it is 178 pixels high).
        for (int i = 0; i < 30; ++i)
            folder.write(QStringLiteral("LISTE%1.TXT").arg(i, 2, 10, QLatin1Char('0')), "Wort\r\n");
        open({"Lesebuch"});
        clickAt(w().button(Button::Lists), QPoint(16, 16));
        list = w().ensureChooser();
        ASSERT_TRUE(list->isVisible());
        QCoreApplication::processEvents();
    }

    // A finger put down at from, moved to to in steps, and lifted there.
    void swipe(QPoint from, QPoint to)
    {
        QWidget *viewport = list->viewport();
        QTest::touchEvent(viewport, screen).press(0, from, viewport);
        const int steps = 6;
        for (int i = 1; i <= steps; ++i)
            QTest::touchEvent(viewport, screen).move(0, from + (to - from) * i / steps, viewport);
        QTest::touchEvent(viewport, screen).release(0, to, viewport);
        settle();
    }

    void tap(QPoint at)
    {
        QWidget *viewport = list->viewport();
        QTest::touchEvent(viewport, screen).press(0, at, viewport);
        QTest::touchEvent(viewport, screen).release(0, at, viewport);
        settle();
    }

    QPoint rowCentre(int row) { return list->visualItemRect(list->item(row)).center(); }

    QPointingDevice *screen = QTest::createTouchDevice();
    ChooserList *list = nullptr;
};

} // namespace

TEST_F(FileListTouch, ASwipeUpScrollsTheListAndChoosesNothing)
{
    clickLetter(u'E');
    ASSERT_EQ(list->verticalScrollBar()->value(), 0);
    const int rowHeight = list->visualItemRect(list->item(0)).height();
    // Up by five rows: the list follows the finger by five entries.
    swipe(QPoint(40, 150), QPoint(40, 150 - 5 * rowHeight));
    EXPECT_EQ(list->verticalScrollBar()->value(), 5);
    // And back down by two.
    swipe(QPoint(40, 40), QPoint(40, 40 + 2 * rowHeight));
    EXPECT_EQ(list->verticalScrollBar()->value(), 3);
    // Nothing chosen: the same game, the list still shown, no box.
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(w().game().currentWord(), QStringLiteral("Lesebuch"));
    EXPECT_EQ(w().game().missCount(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileListTouch, ATapChoosesTheEntryUnderTheFingerOnce)
{
    clickLetter(u'E');
    // A finger that wavers less than a drag's distance still taps.
    const QPoint at = rowCentre(2);
    QWidget *viewport = list->viewport();
    QTest::touchEvent(viewport, screen).press(0, at, viewport);
    QTest::touchEvent(viewport, screen).move(0, at + QPoint(1, 2), viewport);
    QTest::touchEvent(viewport, screen).release(0, at + QPoint(1, 2), viewport);
    settle();
    // LISTE02.TXT, holding "Wort", is the new list: a new game of it.
    EXPECT_EQ(w().game().currentWord(), QStringLiteral("Wort"));
    EXPECT_FALSE(w().game().isFileListShown());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileListTouch, ATapAfterASwipeChoosesTheEntryNowUnderTheFinger)
{
    const int rowHeight = list->visualItemRect(list->item(0)).height();
    swipe(QPoint(40, 150), QPoint(40, 150 - 10 * rowHeight));
    ASSERT_EQ(list->verticalScrollBar()->value(), 10);
    // The first row shown is LISTE10.TXT now; its file is the one chosen.
    folder.write(QStringLiteral("LISTE10.TXT"), "Zehnte\r\n");
    tap(rowCentre(10));
    EXPECT_EQ(w().game().currentWord(), QStringLiteral("Zehnte"));
}
