#include "uitestsupport.h"

#include "ui/fonts.h"
#include "ui/infowindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QToolTip>

using namespace MainWindowLayout;

// A picture button reacts to a click only: resting the pointer on it shows
// nothing, its caption under it and its accessible name say what it does.
TEST_F(WindowTest, RestingThePointerOnAPictureButtonShowsNoTooltip)
{
    open({"Lesebuch"});
    for (const Button b :
         {Button::Quit, Button::Info, Button::NewWord, Button::Hint, Button::Lists}) {
        PictureButton *button = w().button(b);
        QTest::mouseMove(button, QPoint(16, 16));
        // Longer than the toolkit waits before it shows a tooltip.
        QTest::qWait(900);
        EXPECT_FALSE(QToolTip::isVisible())
            << qPrintable(button->objectName()) << ": " << qPrintable(QToolTip::text());
        QToolTip::hideText();
    }
}

TEST(MessageBoxFont, IsTheWindowsFaceWhereTheSystemsDefaultIsATypewriterFace)
{
    const QFont systemDefault = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    const QFont font = messageBoxFont();
    QApplication::setFont(systemDefault);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(QFontInfo(font).fixedPitch());
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.pointSizeF(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF())
        << "at the size the system sets its texts in";
}

// Both windows keep their designed size: a title bar's maximise button (on
// Wayland the toolkit draws one whatever the window asks for) changes
// nothing for long.
TEST_F(WindowTest, NeitherWindowCanBeMaximisedOrMadeFullScreen)
{
    open({"Lesebuch"});
    clickAt(w().button(Button::Info), QPoint(16, 16));
    ASSERT_NE(w().infoWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w().infoWindow()));
    const struct
    {
        QWidget *window;
        QSize size;
    } windows[] = {{&w(), QSize(467, 366)}, {w().infoWindow(), QSize(234, 229)}};
    for (const auto &c : windows) {
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            // As the drawn title bar's button asks for it.
            c.window->windowHandle()->setWindowStates(c.window->windowHandle()->windowStates()
                                                      ^ state);
            QTest::qWait(50);
            EXPECT_FALSE(c.window->windowState() & state) << qPrintable(c.window->objectName());
            EXPECT_EQ(c.window->size(), c.size) << qPrintable(c.window->objectName());
        }
    }
}
