#include "uitestsupport.h"

#include "ui/fonts.h"

#include <QApplication>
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
    EXPECT_EQ(font.pointSizeF(), 10.0) << "at the size the toolkit sets its texts in";
}
