#include "platform/widgets/drawncanvas.h"
#include "platform/widgets/qtmessagebox.h"
#include "platform/widgets/units.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs inspect on the message box once it is open, then presses key on it.
void whenBoxOpens(const std::function<void(QMessageBox *)> &inspect, Qt::Key key)
{
    QTimer::singleShot(0, [inspect, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Should the key not close it, the test fails instead of hanging.
        QTimer::singleShot(5000, box, [box] {
            ADD_FAILURE() << "the box stayed open";
            box->done(0);
        });
        inspect(box);
        QTest::keyClick(box, key);
    });
}

QStringList buttonTexts(QMessageBox *box)
{
    QStringList texts;
    for (QAbstractButton *b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

} // namespace

TEST(QtMessageBox, PromptBreaksAtCarriageReturnsWithoutATrailingEmptyLine)
{
    EXPECT_EQ(QtMessageBox::displayText(QStringLiteral("Datei fehlt.\rVerwende Standardwörter!\r")),
              QStringLiteral("Datei fehlt.\nVerwende Standardwörter!"));
    EXPECT_EQ(QtMessageBox::displayText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(QtMessageBox, OkBoxHasOneGermanButtonAndNoIcon)
{
    QtMessageBox boxes([] { return nullptr; });
    whenBoxOpens(
        [](QMessageBox *box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Ladefehler"));
            EXPECT_EQ(box->text(), QStringLiteral("Zeile 1\nZeile 2"));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(buttonTexts(box), QStringList{QStringLiteral("OK")});
        },
        Qt::Key_Return);
    EXPECT_EQ(boxes.show(QStringLiteral("Zeile 1\rZeile 2\r"), MessageBoxFlags::fromInt(0),
                         QStringLiteral("Ladefehler")),
              MessageBoxResult::Ok);
}

TEST(QtMessageBox, QuitQuestionOffersJaAndNeinWithNeinPreselected)
{
    QtMessageBox boxes([] { return nullptr; });
    const struct
    {
        Qt::Key key;
        MessageBoxResult result;
    } cases[] = {
        {Qt::Key_Return, MessageBoxResult::No},
        {Qt::Key_Escape, MessageBoxResult::No},
    };
    for (const auto &c : cases) {
        whenBoxOpens(
            [](QMessageBox *box) {
                EXPECT_EQ(box->icon(), QMessageBox::Question);
                EXPECT_EQ(buttonTexts(box),
                          (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
                ASSERT_NE(box->defaultButton(), nullptr);
                EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&Nein"));
            },
            c.key);
        EXPECT_EQ(boxes.show(QStringLiteral("Beenden?\r"), MessageBoxFlags::fromInt(292),
                             QStringLiteral("Programmende")),
                  c.result);
    }
    // Ja is the first button.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("&Ja"))
                b->click();
    });
    EXPECT_EQ(boxes.show(QStringLiteral("Beenden?\r"), MessageBoxFlags::fromInt(292),
                         QStringLiteral("Programmende")),
              MessageBoxResult::Yes);
}

TEST(Units, TwipsAndColoursConvertInOnePlace)
{
    EXPECT_EQ(twipsToPixels(7005), 467);
    EXPECT_EQ(twipsToPixels(5490), 366);
    EXPECT_EQ(twipsToPixels(-150), -10);
    EXPECT_EQ(toPixels(TwipsRect{960, 4320, 5895, 750}), QRect(64, 288, 393, 50));
    EXPECT_EQ(toColour(0x00FFFFC0), QColor(192, 255, 255));
    EXPECT_EQ(toColour(0x000040C0), QColor(192, 64, 0));
    EXPECT_EQ(toColour(0x00800000), QColor(0, 0, 128));
    EXPECT_EQ(toColour(kWindowTextColour), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(pointsToPixels(8.25), 11);
    EXPECT_EQ(pointsToPixels(18), 24);
}

TEST(DrawnCanvas, PaintsInOrderCentresCirclesAndHidesWhatIsHidden)
{
    DrawnCanvas canvas;
    canvas.resize(100, 60);
    DrawnCanvas::Shape back;
    back.box = QRect(0, 0, 100, 60);
    back.interior = Qt::white;
    canvas.add(back);
    DrawnCanvas::Shape circle;
    circle.kind = DrawnCanvas::Shape::Kind::Circle;
    circle.box = QRect(10, 10, 60, 20); // a circle of diameter 20 in the middle
    circle.interior = Qt::red;
    const int circleId = canvas.add(circle);
    DrawnCanvas::Line line;
    line.from = QPointF(0, 50);
    line.to = QPointF(100, 50);
    line.colour = Qt::blue;
    line.width = 4;
    const int lineId = canvas.add(line);

    QImage image = canvas.grab().toImage();
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 20), QColor(Qt::white)); // box, but outside the circle
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));

    canvas.setElementVisible(lineId, false);
    canvas.setElementVisible(circleId, false);
    image = canvas.grab().toImage();
    EXPECT_EQ(image.pixelColor(40, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
}

TEST(DrawnCanvas, OnlyAClickableElementOnTopReportsAClick)
{
    DrawnCanvas canvas;
    canvas.resize(100, 100);
    DrawnCanvas::Label button;
    button.box = QRect(0, 0, 50, 50);
    const int buttonId = canvas.add(button);
    canvas.setClickable(buttonId, true);
    DrawnCanvas::Label cover;
    cover.box = QRect(25, 25, 50, 50);
    canvas.add(cover);

    std::vector<int> clicks;
    QObject::connect(&canvas, &DrawnCanvas::elementClicked, [&](int id) { clicks.push_back(id); });
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(30, 30)); // the cover lies over it
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(90, 90));
    EXPECT_EQ(clicks, std::vector<int>{buttonId});
}
