// While a message box is open the window runs none of its commands, however
// an event reaches it: a click or key sent to a button, a letter or the
// file list, a letter typed to the window, past the toolkit's own blocking
// of the mouse and keyboard.
#include "uitestsupport.h"

#include "ui/infowindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace MainWindowLayout;

using BlockedCommands = WindowTest;

TEST_F(BlockedCommands, NoCommandOfTheWindowRunsWhileABoxIsOpen)
{
    folder.write(QStringLiteral("TIERE.TXT"), "Hund\r\n");
    folder.write(QStringLiteral("ZARMEK.TXT"), "Oma\r\nOpa\r\n");
    // The toolkit's own boxes, each answered with its default button a
    // moment after it opens; the first is looked under first.
    window = std::make_unique<MainWindow>(
        MainWindowServices{nullptr, &random, folder.dir(), [this] { ++ends; }});
    window->load([this] { window->show(); });
    settle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    clickAt(w().button(Button::Lists), QPoint(16, 16));
    ChooserList *chooser = w().ensureChooser();
    ASSERT_TRUE(chooser->isVisible());
    const QString word = w().game().currentWord();

    QStringList titles;
    // Sent straight to the widgets: the test's helpers would wait for the
    // box to close.
    const auto press = [](QWidget *widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    };
    const auto underTheFirstBox = [&] {
        for (const Button b :
             {Button::NewWord, Button::Hint, Button::Quit, Button::Info, Button::Lists}) {
            press(w().button(b), QPoint(16, 16));
            QTest::keyClick(w().button(b), Qt::Key_Space);
        }
        press(w().letterBoard(), w().letterBoard()->letterRect(Game::boardIndexOf(u'X')).center());
        w().letterBoard()->setFocus();
        QTest::keyClick(w().letterBoard(), Qt::Key_Space);
        QTest::keyClick(&w(), Qt::Key_Z, Qt::NoModifier);
        QTest::keyClick(&w(), Qt::Key_O, Qt::NoModifier);
        chooser->setCurrentRow(0);
        QTest::keyClick(chooser, Qt::Key_Return);
        press(chooser->viewport(), chooser->visualItemRect(chooser->item(0)).center());
    };
    // Every box is answered with its default button a moment after it
    // opens; under the first, everything above is tried first. A box that
    // opens under it is answered too, so that a fault shows as a failure.
    QPointer<QMessageBox> first;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == first)
            return;
        titles << box->windowTitle();
        if (first) {
            box->defaultButton()->click();
            return;
        }
        first = box;
        QTimer::singleShot(0, [&] {
            underTheFirstBox();
            if (first)
                first->defaultButton()->click();
        });
    });
    answer.start();

    clickAt(w().button(Button::Hint), QPoint(16, 16));
    QTest::qWait(50);
    EXPECT_EQ(titles, QStringList{QStringLiteral("T i p p")}) << "no box under the open one";
    EXPECT_EQ(w().game().hintTally(), 1);
    EXPECT_EQ(w().game().missCount(), 0);
    EXPECT_EQ(w().game().currentWord(), word);
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ _ _"));
    EXPECT_TRUE(w().game().isFileListShown());
    EXPECT_EQ(w().game().wordList().count(), 2) << "no list loaded under the box";
    EXPECT_EQ(w().infoWindow(), nullptr);
    EXPECT_EQ(ends, 0);

    // With no box open, the same click runs its command.
    clickAt(w().button(Button::NewWord), QPoint(16, 16));
    QTest::qWait(50);
    EXPECT_EQ(titles.size(), 2);
}
