// The main window driven as a player drives it: real clicks and key presses
// on the real widgets.
#include "uitestsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>

using namespace MainWindowLayout;

using Input = WindowTest;

TEST_F(Input, EachClickOnALetterIsExactlyOneGuess)
{
    open({"Lesebuch"});
    clickLetter(u'E');
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ e _ e _ _ _ _"));
    EXPECT_TRUE(isMarked(w().letterBoard(), Game::boardIndexOf(u'E')));

    clickLetter(u'X');
    clickLetter(u'X'); // guessed again: a second miss, and still marked
    EXPECT_EQ(w().game().missCount(), 2);
    EXPECT_TRUE(isMarked(w().letterBoard(), Game::boardIndexOf(u'X')));
    EXPECT_TRUE(shown(DrawingElement::Beam));
    EXPECT_FALSE(shown(DrawingElement::Brace));

    // Beside the items (the strip under the second row) names no letter.
    LetterBoard *board = w().letterBoard();
    clickAt(board, QPoint(100, board->contentsRect().bottom()));
    EXPECT_EQ(w().game().missCount(), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Input, SpaceGuessesTheFocusedLetterAndArrowsOnlyMove)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    EXPECT_EQ(QApplication::focusWidget(), board);
    board->setCurrentLetter(Game::boardIndexOf(u'X'));
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(w().game().missCount(), 1);
    EXPECT_TRUE(isMarked(board, Game::boardIndexOf(u'X')));

    QTest::keyClick(board, Qt::Key_Right); // the next column: Y above, Z below
    EXPECT_EQ(w().game().missCount(), 1);
    EXPECT_EQ(board->currentLetter(), Game::boardIndexOf(u'Y'));
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(w().game().missCount(), 2);
    EXPECT_TRUE(isMarked(board, Game::boardIndexOf(u'Y')));
}

TEST_F(Input, TypingALetterAnywhereGuessesIt)
{
    open({"Schreibfüller"});
    const struct
    {
        QWidget *target;
        Qt::Key key;
        const char16_t *text;
    } cases[] = {
        {w().letterBoard(), Qt::Key_E, u"e"},
        {w().button(Button::Quit), Qt::Key_S, u"S"},
        {&w(), Qt::Key_Udiaeresis, u"ü"},
        {w().button(Button::NewWord), Qt::Key_X, u"x"},
    };
    for (const auto &c : cases)
        type(c.target, c.key, QString::fromUtf16(c.text));
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" S _ _ _ e _ _ _ ü _ _ e _"));
    EXPECT_EQ(w().game().missCount(), 1);

    // Shortcut chords are no guesses.
    type(&w(), Qt::Key_R, QStringLiteral("r"), Qt::ControlModifier);
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" S _ _ _ e _ _ _ ü _ _ e _"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Input, TypedSharpSAndUmlautCapitalsGuessTheirLetters)
{
    open({"Maß"});
    type(&w(), Qt::Key_ssharp, QStringLiteral("ß"));
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ _ ß"));
    EXPECT_TRUE(isMarked(w().letterBoard(), Game::boardIndexOf(u'ß')));
}

TEST_F(Input, CaptionsTalliesAndTheDrawingTakeNoClicks)
{
    open({"Lesebuch"});
    clickLetter(u'X');
    const QString masked = label(Label::MaskedWord);
    for (const QPoint p : {QPoint(15, 48), QPoint(20, 120), QPoint(100, 350), QPoint(140, 350),
                           QPoint(72, 150), QPoint(300, 30), QPoint(440, 350)})
        clickAt(w().canvas(), p);
    EXPECT_EQ(label(Label::MaskedWord), masked);
    EXPECT_EQ(w().game().missCount(), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(w().infoWindow(), nullptr);
}

TEST_F(Input, ThePictureButtonsRunTheirCommands)
{
    open({"Haus", "Maus"});
    clickAt(w().button(Button::Hint), QPoint(16, 16));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("T i p p"));
    EXPECT_EQ(label(Label::HintTally), QStringLiteral("1"));

    const QString word = w().game().currentWord();
    clickAt(w().button(Button::NewWord), QPoint(16, 16));
    EXPECT_EQ(messages.shown.back().prompt, QStringLiteral("Neues Wort wurde ausgewählt!\r"));
    EXPECT_NE(w().game().currentWord(), word);

    messages.answerNext(MessageBoxResult::No);
    clickAt(w().button(Button::Quit), QPoint(16, 16));
    EXPECT_EQ(messages.shown.back().flags, 292);
    EXPECT_EQ(ends, 0);
    messages.answerNext(MessageBoxResult::Yes);
    clickAt(w().button(Button::Quit), QPoint(16, 16));
    EXPECT_EQ(ends, 1);
}

TEST_F(Input, TheListButtonShowsAndHidesTheFileListOnly)
{
    open({"Lesebuch"});
    clickLetter(u'E');
    clickLetter(u'X');
    const QString masked = label(Label::MaskedWord);
    EXPECT_FALSE(w().ensureChooser()->isVisible());
    clickAt(w().button(Button::Lists), QPoint(16, 16));
    EXPECT_TRUE(w().ensureChooser()->isVisible());
    EXPECT_EQ(w().ensureChooser()->count(), 1);
    clickAt(w().button(Button::Lists), QPoint(16, 16));
    EXPECT_FALSE(w().ensureChooser()->isVisible());
    EXPECT_EQ(label(Label::MaskedWord), masked);
    EXPECT_EQ(w().game().missCount(), 1);
    EXPECT_EQ(w().game().currentWord(), QStringLiteral("Lesebuch"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Input, TabWalksBoardButtonsAndTheShownFileList)
{
    open({"Lesebuch"});
    const auto tabFrom = [](QWidget *from) {
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    std::vector<QWidget *> expected = {w().button(Button::Quit),  w().button(Button::Info),
                                       w().button(Button::Lists), w().button(Button::NewWord),
                                       w().button(Button::Hint),  w().letterBoard()};
    QWidget *focus = QApplication::focusWidget();
    ASSERT_EQ(focus, w().letterBoard());
    for (QWidget *next : expected) {
        focus = tabFrom(focus);
        EXPECT_EQ(focus, next) << (focus ? focus->objectName().toStdString() : "none");
    }

    w().button(Button::Lists)->click();
    expected.back() = w().ensureChooser();
    focus = w().letterBoard();
    focus->setFocus();
    for (std::size_t step = 0; step < expected.size(); ++step)
        focus = tabFrom(focus);
    EXPECT_EQ(focus, w().ensureChooser());
    // Space presses a focused button.
    w().button(Button::Lists)->setFocus();
    QTest::keyClick(w().button(Button::Lists), Qt::Key_Space);
    EXPECT_FALSE(w().ensureChooser()->isVisible());
}

TEST_F(Input, ScreenReadersHearCaptionsGuessedLettersAndTheWord)
{
    open({"Lesebuch"});
    clickLetter(u'E');
    const struct
    {
        Button button;
        const char *name;
    } buttons[] = {
        {Button::Quit, "Ende"},   {Button::Info, "Info"}, {Button::Lists, "Liste"},
        {Button::NewWord, "Neu"}, {Button::Hint, "Tipp"},
    };
    for (const auto &b : buttons) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w().button(b.button));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(b.name));
        EXPECT_EQ(iface->role(), QAccessible::Button);
    }

    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(w().letterBoard());
    ASSERT_NE(board, nullptr);
    QStringList letters;
    for (int i = 0; i < board->childCount(); ++i)
        letters << board->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(letters.contains(QStringLiteral("E, schon geraten")))
        << letters.join(u'|').toStdString();
    EXPECT_TRUE(letters.contains(QStringLiteral("X")));

    QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(w().canvas());
    ASSERT_NE(drawing, nullptr);
    QStringList texts;
    for (int i = 0; i < drawing->childCount(); ++i)
        texts << drawing->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Gesuchtes Wort, 8 Zeichen, Lücke, e, Lücke, e, 4 Lücken")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Gewonnen 0"))) << "the tally with its caption";
}

TEST_F(Input, TheCloseBoxEndsTheProgram)
{
    open({"Lesebuch"});
    w().close();
    EXPECT_EQ(ends, 1);
}

// The file list with the keyboard focus hidden, by a list loaded from it or
// by its button: the focus goes to the letter board, never nowhere.
TEST_F(Input, TheFocusGoesToTheBoardWhenTheFileListThatHasItIsHidden)
{
    folder.write(QStringLiteral("TIERE.TXT"), "Hund\r\n");
    open({"Lesebuch"});
    ChooserList *chooser = w().ensureChooser();
    for (const bool byLoading : {true, false}) {
        clickAt(w().button(Button::Lists), QPoint(16, 16));
        ASSERT_TRUE(chooser->isVisible());
        chooser->setFocus();
        chooser->setCurrentRow(0);
        ASSERT_EQ(chooser->currentItem()->text(), QStringLiteral("TIERE.TXT"));
        ASSERT_EQ(QApplication::focusWidget(), chooser);
        if (byLoading) {
            QTest::keyClick(chooser, Qt::Key_Return);
            settle();
        } else {
            clickAt(w().button(Button::Lists), QPoint(16, 16));
        }
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w().letterBoard())
            << (byLoading ? "a list loaded" : "the list's button");
    }
    EXPECT_EQ(w().game().currentWord(), QStringLiteral("Hund"));
}

// With the file list focused, a typed letter is a guess, one.
TEST_F(Input, ALetterTypedInTheFileListIsOneGuess)
{
    open({"Lesebuch"});
    clickAt(w().button(Button::Lists), QPoint(16, 16));
    ChooserList *chooser = w().ensureChooser();
    ASSERT_TRUE(chooser->isVisible());
    chooser->setFocus();
    type(chooser, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(w().game().missCount(), 1);
    type(chooser, Qt::Key_E, QStringLiteral("e"));
    EXPECT_EQ(label(MainWindowLayout::Label::MaskedWord), QStringLiteral(" _ e _ e _ _ _ _"));
    EXPECT_EQ(w().game().missCount(), 1);
}

// While the shown window reads a chosen list, the pointer says it is busy,
// and no longer once the list has come; the start-up's list, read before
// the window is shown, changes no pointer.
TEST_F(Input, ThePointerIsBusyWhileTheShownWindowReadsAList)
{
    folder.write(QStringLiteral("ZARMEK.TXT"), "Lesebuch\r\n");
    folder.write(QStringLiteral("TIERE.TXT"), "Hund\r\n");
    window = std::make_unique<MainWindow>(
        MainWindowServices{&messages, &random, folder.dir(), [this] { ++ends; }});
    window->load([this] { window->show(); });
    ASSERT_TRUE(w().game().isReading()) << "the start-up's list comes from the event loop";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    settle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    clickAt(w().button(Button::Lists), QPoint(16, 16));
    ChooserList *chooser = w().ensureChooser();
    ASSERT_EQ(chooser->item(0)->text(), QStringLiteral("TIERE.TXT"));
    QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {},
                      chooser->visualItemRect(chooser->item(0)).center());
    ASSERT_TRUE(w().game().isReading());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    settle();
    EXPECT_EQ(w().game().currentWord(), QStringLiteral("Hund"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
