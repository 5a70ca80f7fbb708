// What a screen reader finds in the game's windows: each element once, by
// its plain name, in its role and state, at the point where it is shown;
// the message boxes with what the player cannot see behind them; and no
// accessible action that runs while a box is open.
#include "uitestsupport.h"

#include "game/gametexts.h"
#include "ui/infowindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace MainWindowLayout;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The names of an interface's children, those a screen reader finds shown
// or all.
QStringList childNames(QAccessibleInterface *parent, bool shownOnly = true)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!shownOnly || !child->state().invisible)
            names << child->text(QAccessible::Name);
    }
    return names;
}

// The child of parent (or of its children) with that name.
QAccessibleInterface *named(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface *deeper = named(child, name))
            return deeper;
    }
    return nullptr;
}

// What lies at a point of the window, as a screen reader's hit-test finds
// it: from the window down to the innermost element there.
QAccessibleInterface *hitAt(QWidget *window, QPoint point)
{
    const QPoint global = window->mapToGlobal(point);
    QAccessibleInterface *found = accessible(window);
    while (QAccessibleInterface *inner = found->childAt(global.x(), global.y()))
        found = inner;
    return found;
}

void act(QAccessibleInterface *element, const QString &action)
{
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->actionInterface(), nullptr) << element->text(QAccessible::Name);
    element->actionInterface()->doAction(action);
}

// Answers every message box as it opens, with its default button, after
// looking at it as a screen reader does; whileOpen runs first, once for the
// first box.
class Boxes
{
public:
    struct Seen
    {
        QString title;  // as shown
        QString spoken; // the box's name to a screen reader
        QString text;   // what a screen reader reads of its text
        QString shown;  // the text as the screen shows it
    };

    Boxes()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    std::vector<Seen> seen;
    std::function<void()> whileOpen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Seen s{box->windowTitle(), accessible(box)->text(QAccessible::Name), {}, {}};
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                s.text = accessible(label)->text(QAccessible::Name);
                s.shown = label->text();
            }
        }
        seen.push_back(s);
        if (auto run = std::exchange(whileOpen, {}))
            run();
        box->defaultButton()->click();
    }

    QTimer m_timer;
};

class ScreenReader : public WindowTest
{
protected:
    // The window with the toolkit's own message boxes, as the game runs.
    void openWithRealBoxes(const QStringList &words)
    {
        folder.write(QStringLiteral("ZARMEK.TXT"), words.join(QStringLiteral("\r\n")).toUtf8());
        window = std::make_unique<MainWindow>(
            MainWindowServices{nullptr, &random, folder.dir(), [this] { ++ends; }});
        window->load([this] { window->show(); });
        settle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }

    QAccessibleInterface *canvas() { return accessible(w().canvas()); }
    QAccessibleInterface *board() { return accessible(w().letterBoard()); }

    // The one picture of the canvas: both figures.
    QString drawing()
    {
        QString name;
        for (int i = 0; i < canvas()->childCount(); ++i) {
            if (canvas()->child(i)->role() == QAccessible::Graphic) {
                EXPECT_TRUE(name.isNull()) << "a second picture";
                name = canvas()->child(i)->text(QAccessible::Name);
            }
        }
        return name;
    }

    void guess(const QString &letters)
    {
        for (const QChar letter : letters)
            clickLetter(letter);
    }
};

} // namespace

TEST_F(ScreenReader, ReadsTheBoardInItsRows)
{
    open({"Lesebuch"});
    clickLetter(u'X');
    ASSERT_EQ(board()->childCount(), 30);
    EXPECT_EQ(childNames(board()).join(u'|'),
              QStringLiteral("A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|"
                             "P|Q|R|S|T|U|V|W|X, schon geraten|Y|Z|Ä|Ö|Ü|ß"));
}

TEST_F(ScreenReader, HearsTheMissesOutOfTenEachTallyWithItsCaptionAndTheLostWord)
{
    open({"Oma"});
    EXPECT_EQ(drawing(), QStringLiteral("Galgen, 0 von 10 Fehlversuchen"));
    for (const char *tally : {"Gewonnen 0", "Verloren 0", "Tipp benötigt 0"})
        EXPECT_TRUE(childNames(canvas()).contains(QString::fromUtf8(tally))) << tally;
    guess(QStringLiteral("XYZ"));
    EXPECT_EQ(drawing(), QStringLiteral("Galgen, 3 von 10 Fehlversuchen"));

    // What is heard while the loss and the win are announced.
    QString atLoss, atWin;
    QStringList textsAtLoss, textsAtWin;
    messages.onShow = [&](const FakeMessageBox::Shown &box) {
        if (box.prompt == GameTexts::kLost) {
            atLoss = drawing();
            textsAtLoss = childNames(canvas());
        } else if (box.prompt == GameTexts::kWon) {
            atWin = drawing();
            textsAtWin = childNames(canvas());
        }
    };
    guess(QStringLiteral("BCDEFGH"));
    EXPECT_EQ(atLoss, QStringLiteral("Galgen, 10 von 10 Fehlversuchen"));
    EXPECT_TRUE(textsAtLoss.contains(QStringLiteral("Oma"))) << textsAtLoss.join(u'|');
    EXPECT_TRUE(textsAtLoss.contains(QStringLiteral("Verloren 1")));
    EXPECT_EQ(drawing(), QStringLiteral("Galgen, 0 von 10 Fehlversuchen"));
    EXPECT_FALSE(childNames(canvas()).contains(QStringLiteral("Oma"))) << "the solution is emptied";

    guess(QStringLiteral("XOMA"));
    EXPECT_EQ(atWin, QStringLiteral("Galgen, 1 von 10 Fehlversuchen, die Figur ist befreit"));
    EXPECT_TRUE(textsAtWin.contains(QStringLiteral("Gewonnen 1"))) << textsAtWin.join(u'|');
}

TEST_F(ScreenReader, FindsEachThingOnceByItsPlainName)
{
    open({"Oma"});
    // The buttons by their captions, which are no objects of their own; the
    // tallies with theirs.
    // In reading order: the word, the drawing, the (empty) solution below
    // it, the tallies from the left.
    EXPECT_EQ(childNames(canvas(), false),
              (QStringList{"Gesuchtes Wort, 3 Zeichen, 3 Lücken", "Galgen, 0 von 10 Fehlversuchen",
                           "", "Gewonnen 0", "Verloren 0", "Tipp benötigt 0"}));
    QStringList windowed = childNames(accessible(&w()));
    windowed.removeAll(QString()); // the canvas
    EXPECT_EQ(windowed, (QStringList{"Buchstaben", "Ende", "Info", "Liste", "Neu", "Tipp"}));

    // The information window: the logo as one line, its texts, one button.
    clickAt(w().button(Button::Info), QPoint(16, 16));
    InfoWindow *info = w().infoWindow();
    ASSERT_NE(info, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(childNames(accessible(info->canvas()), false),
              (QStringList{"RYF - Zarmek",
                           "Dieses Programm ist Freeware. Es darf kostenlos benutzt und "
                           "unverändert weitergegeben werden. Die Benutzung geschieht auf "
                           "eigene Gefahr.",
                           "Programmiert von RYF\nE-Mail: ryf@example.org",
                           // A screen reader reads a dialog's texts of three words
                           // or more as it opens.
                           "Im Internet, www.ryf.example.org"}));
    EXPECT_EQ(accessible(info->tick())->text(QAccessible::Name), QStringLiteral("Okay"));
}

TEST_F(ScreenReader, GivesEveryElementItsRoleAndState)
{
    open({"Oma"});
    w().ensureChooser(); // made, still hidden
    const struct
    {
        const char *name;
        QAccessible::Role role;
        bool invisible;
    } elements[] = {
        {"Gesuchtes Wort, 3 Zeichen, 3 Lücken", QAccessible::StaticText, false},
        {"Gewonnen 0", QAccessible::StaticText, false},
        {"Verloren 0", QAccessible::StaticText, false},
        {"Tipp benötigt 0", QAccessible::StaticText, false},
        {"", QAccessible::StaticText, true}, // the solution field, empty during play
        {"Galgen, 0 von 10 Fehlversuchen", QAccessible::Graphic, false},
        {"Buchstaben", QAccessible::List, false},
        {"A", QAccessible::ListItem, false},
        {"ß", QAccessible::ListItem, false},
        {"Ende", QAccessible::Button, false},
        {"Info", QAccessible::Button, false},
        {"Liste", QAccessible::Button, false},
        {"Neu", QAccessible::Button, false},
        {"Tipp", QAccessible::Button, false},
        {"Wörterlisten", QAccessible::List, true},
    };
    for (const auto &e : elements) {
        const QString name = QString::fromUtf8(e.name);
        QAccessibleInterface *element = named(name.isEmpty() ? canvas() : accessible(&w()), name);
        ASSERT_NE(element, nullptr) << e.name;
        EXPECT_EQ(element->role(), e.role) << e.name;
        EXPECT_EQ(element->state().invisible, e.invisible) << e.name;
    }
    // A button and a letter are pressed and focused through their actions.
    for (const char *name : {"Neu", "Q"}) {
        QAccessibleInterface *element = named(accessible(&w()), QString::fromUtf8(name));
        ASSERT_NE(element->actionInterface(), nullptr) << name;
        EXPECT_EQ(element->actionInterface()->actionNames(),
                  (QStringList{QAccessibleActionInterface::pressAction(),
                               QAccessibleActionInterface::setFocusAction()}))
            << name;
    }

    clickAt(w().button(Button::Info), QPoint(16, 16));
    QCoreApplication::processEvents();
    InfoWindow *info = w().infoWindow();
    EXPECT_EQ(accessible(info)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessible(info->tick())->role(), QAccessible::Button);
    for (int i = 0; i < accessible(info->canvas())->childCount(); ++i)
        EXPECT_EQ(accessible(info->canvas())->child(i)->role(), QAccessible::StaticText);
}

TEST_F(ScreenReader, ALetterHasTheFocusOnlyWhileTheBoardHasIt)
{
    open({"Oma"});
    LetterBoard *letters = w().letterBoard();
    ASSERT_TRUE(letters->hasFocus());
    const auto focused = [this] {
        QStringList names;
        for (int i = 0; i < board()->childCount(); ++i) {
            if (board()->child(i)->state().focused)
                names << board()->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    // The board is where the focused letter lies, not the focus itself.
    letters->setCurrentLetter(Game::boardIndexOf(u'Q'));
    EXPECT_EQ(focused(), QStringList{"Q"});
    EXPECT_FALSE(board()->state().focused);
    EXPECT_EQ(board()->focusChild(), board()->child(Game::boardIndexOf(u'Q')));

    w().button(Button::Hint)->setFocus();
    EXPECT_EQ(focused(), QStringList{});
    EXPECT_EQ(board()->focusChild(), nullptr);
    EXPECT_TRUE(accessible(w().button(Button::Hint))->state().focused);

    // Focused through its action, a letter takes the board's focus with it.
    act(board()->child(Game::boardIndexOf(u'ß')), QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(letters->hasFocus());
    EXPECT_EQ(focused(), QStringList{"ß"});
    act(board()->child(Game::boardIndexOf(u'X')), QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(w().game().missCount(), 1) << "pressed, a letter is guessed";
}

TEST_F(ScreenReader, FindsAtEachPointTheElementShownThere)
{
    open({"Oma"});
    const struct
    {
        QPoint point; // in the window, in pixels
        const char *name;
    } points[] = {
        {{24, 24}, "Ende"},   // the button
        {{24, 48}, "Ende"},   // its caption
        {{24, 336}, "Liste"}, // the last caption
        {{65 + 1 * 26 + 13, 289 + 11}, "B"},
        {{65 + 14 * 26 + 13, 289 + 23 + 11}, "ß"},
        {{300, 30}, "Gesuchtes Wort, 3 Zeichen, 3 Lücken"},
        {{100, 350}, "Gewonnen 0"}, // the caption
        {{150, 350}, "Gewonnen 0"}, // the number
        {{460, 350}, "Tipp benötigt 0"},
        {{160, 130}, "Galgen, 0 von 10 Fehlversuchen"},
        {{180, 258}, "Galgen, 0 von 10 Fehlversuchen"}, // the empty solution field
        {{300, 258}, ""}, // the same beside the drawing: only the window's background
    };
    for (const auto &p : points) {
        QAccessibleInterface *found = hitAt(&w(), p.point);
        EXPECT_EQ(found->text(QAccessible::Name), QString::fromUtf8(p.name))
            << p.point.x() << "," << p.point.y();
    }

    // After a loss the solution lies there, in front of the drawing.
    QString atSolution;
    messages.onShow = [&](const FakeMessageBox::Shown &box) {
        if (box.prompt == GameTexts::kLost)
            atSolution = hitAt(&w(), {180, 258})->text(QAccessible::Name);
    };
    guess(QStringLiteral("BCDEFGHIJK"));
    EXPECT_EQ(atSolution, QStringLiteral("Oma"));
}

TEST_F(ScreenReader, TheBoxesSayWhatThePlayerCannotSeeBehindThem)
{
    openWithRealBoxes({"Oma"});
    Boxes boxes;
    guess(QStringLiteral("OMA"));
    random.scriptIndex(0, 3); // the hint names the O
    clickAt(w().button(Button::Hint), QPoint(16, 16));
    guess(QStringLiteral("BCDEFGHIJK"));

    const auto text = [](const Boxes::Seen &s) { return s.text; };
    std::vector<QString> texts;
    std::transform(boxes.seen.begin(), boxes.seen.end(), std::back_inserter(texts), text);
    ASSERT_EQ(texts.size(), 6u);
    // The verdict first, then the word sought, then the guess; every text
    // in words, its lines as sentences, its characters by name.
    EXPECT_EQ(texts[0], QStringLiteral("Du hast gewonnen! Das Wort war Oma. Treffer, A."));
    EXPECT_EQ(texts[1],
              QStringLiteral("Es wurden alle Wörter erraten, die Liste beginnt nun von vorn!"));
    EXPECT_EQ(texts[2], QStringLiteral("Das Wort enthält ein groß O."));
    EXPECT_EQ(boxes.seen[2].shown, QStringLiteral("Das Wort enthält ein:  O"))
        << "shown as designed";
    EXPECT_EQ(texts[3],
              QStringLiteral("Du hast verloren! Das Wort war Oma. Kein Treffer, K, 10 von 10 "
                             "Fehlversuchen."));
    EXPECT_EQ(texts[5], QStringLiteral("Neues Wort wurde ausgewählt! Neues Wort, 3 Zeichen."));
    // The hint's title keeps its look and is read as the word it spells.
    EXPECT_EQ(boxes.seen[2].title, QStringLiteral("T i p p"));
    EXPECT_EQ(boxes.seen[2].spoken, QStringLiteral("Tipp"));
    EXPECT_EQ(boxes.seen[0].spoken, QStringLiteral("Riviridovov"));
}

TEST_F(ScreenReader, NoAccessibleActionRunsWhileABoxIsOpen)
{
    openWithRealBoxes({"Oma", "Opa"});
    clickAt(w().button(Button::Lists), QPoint(16, 16));
    clickAt(w().button(Button::Info), QPoint(16, 16));
    InfoWindow *info = w().infoWindow();
    ASSERT_TRUE(info->isVisible());
    w().activateWindow();
    w().button(Button::Quit)->setFocus();
    const QString word = w().game().currentWord();
    const int current = w().letterBoard()->currentLetter();

    Boxes boxes;
    std::size_t boxesWhileOpen = 0;
    boxes.whileOpen = [&] {
        QAccessibleInterface *main = accessible(&w());
        for (const char *button : {"Neu", "Tipp", "Ende", "Info", "Liste"}) {
            act(named(main, QString::fromUtf8(button)), QAccessibleActionInterface::pressAction());
            act(named(main, QString::fromUtf8(button)),
                QAccessibleActionInterface::setFocusAction());
        }
        for (const char *letter : {"X", "O"}) {
            act(named(main, QString::fromUtf8(letter)), QAccessibleActionInterface::pressAction());
            act(named(main, QString::fromUtf8(letter)),
                QAccessibleActionInterface::setFocusAction());
        }
        act(accessible(info->tick()), QAccessibleActionInterface::pressAction());
        act(accessible(w().letterBoard()), QAccessibleActionInterface::setFocusAction());
        QAccessibleInterface *file = accessible(w().ensureChooser())->child(0);
        for (const QString &action : file->actionInterface()->actionNames())
            act(file, action);
        QTest::qWait(300); // a press is carried out a moment later
        boxesWhileOpen = boxes.seen.size();
    };
    clickAt(w().button(Button::Hint), QPoint(16, 16));
    EXPECT_EQ(boxesWhileOpen, 1u) << "no box opened under the open one";
    QTest::qWait(300);
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(w().game().hintTally(), 1);
    EXPECT_EQ(w().game().missCount(), 0);
    EXPECT_EQ(w().game().currentWord(), word);
    EXPECT_TRUE(w().game().isFileListShown());
    EXPECT_TRUE(w().ensureChooser()->selectedItems().isEmpty()) << "no file selected under the box";
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(w().focusWidget(), w().button(Button::Quit)) << "the focus stays where it was";
    EXPECT_EQ(w().letterBoard()->currentLetter(), current);
    EXPECT_EQ(ends, 0);

    // With no box open, the same press runs its command.
    act(named(accessible(&w()), QStringLiteral("Neu")), QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[1].title, QStringLiteral("RYF-Riviridovov"));
}
