// Input as the player means it: a held key is one guess or one command,
// every click on a letter is one guess, no gesture of a list box marks a
// letter, and the arrows follow the two rows the player sees; at the edges
// of each key table, the first and last key of every range, each modifier
// chord and each navigation key from each row and end.
#include "uitestsupport.h"

#include "platform/widgets/qtmessagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

using namespace MainWindowLayout;

using BoardInput = WindowTest;

namespace {

void sendKey(QWidget *target, QEvent::Type type, Qt::Key key, const QString &text, bool repeat,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, key, modifiers, text, repeat);
    QApplication::sendEvent(target, &event);
}

// A key held down, as X11 hands it to Qt: the first press, then repeated
// releases and presses, then the last release.
void holdKey(QWidget *target, Qt::Key key, const QString &text = {}, int repeats = 9)
{
    sendKey(target, QEvent::KeyPress, key, text, false);
    for (int i = 0; i < repeats; ++i) {
        sendKey(target, QEvent::KeyRelease, key, text, true);
        sendKey(target, QEvent::KeyPress, key, text, true);
    }
    sendKey(target, QEvent::KeyRelease, key, text, false);
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint position, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::LeftButton, held,
                      modifiers);
    QApplication::sendEvent(target, &event);
}

// The board's cells as designed: 26 by 23 pixels inside a one-pixel frame
// at (64, 288) of the window; the game's letter i stands in column i / 2,
// row i % 2.
QPoint cellPoint(int index, int dx, int dy)
{
    return {64 + 1 + (index % 15) * 26 + dx, 288 + 1 + (index / 15) * 23 + dy};
}

// The mark's navy (0, 0, 128); the focused letter is a shade lighter.
bool isNavy(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && qAbs(c.blue() - 128) <= 8;
}

} // namespace

TEST_F(BoardInput, AHeldKeyIsOneGuessOrOneCommand)
{
    folder.write(QStringLiteral("LEER.TXT"), QByteArray());
    open({"Lesebuch"});
    // Each held key's boxes answered as the player answers them.
    const auto hold = [this](QWidget *target, Qt::Key key, const QString &text = {}) {
        holdKey(target, key, text);
        settle();
    };

    hold(&w(), Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(w().game().missCount(), 1) << "a held letter key";

    LetterBoard *board = w().letterBoard();
    board->setCurrentLetter(Game::boardIndexOf(u'Q'));
    hold(board, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(w().game().missCount(), 2) << "a held Space on the board";

    hold(w().button(Button::Hint), Qt::Key_Return);
    EXPECT_EQ(label(Label::HintTally), QStringLiteral("1")) << "a held Return on Tipp";
    hold(w().button(Button::Hint), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(label(Label::HintTally), QStringLiteral("2")) << "a held Space on Tipp";
    EXPECT_EQ(messages.shown.size(), 2u);

    // Choosing the empty list fails with one message per choice.
    messages.shown.clear();
    w().button(Button::Lists)->click();
    ChooserList *chooser = w().ensureChooser();
    ASSERT_EQ(chooser->count(), 2);
    chooser->setCurrentRow(0);
    ASSERT_EQ(chooser->currentItem()->text(), QStringLiteral("LEER.TXT"));
    hold(chooser, Qt::Key_Return);
    EXPECT_EQ(messages.shown.size(), 1u) << "a held Return on the file list";
    hold(chooser, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(messages.shown.size(), 2u) << "a held Space on the file list";
    EXPECT_EQ(w().game().missCount(), 2);
}

TEST(HeldKey, AMessageBoxStaysOpenUnderAKeyHeldFromTheCommandThatOpenedIt)
{
    QtMessageBox boxes([] { return nullptr; });
    std::optional<MessageBoxResult> answer;
    boxes.open(QStringLiteral("Das Wort enthält ein:  E\r"), {}, QStringLiteral("T i p p"),
               [&answer](MessageBoxResult given) { answer = given; });
    QWidget *box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QWidget *button = box->focusWidget();
    for (int i = 0; i < 5; ++i)
        sendKey(button, QEvent::KeyPress, Qt::Key_Return, {}, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    EXPECT_FALSE(answer);
    sendKey(button, QEvent::KeyPress, Qt::Key_Return, {}, false);
    ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000));
    EXPECT_EQ(*answer, MessageBoxResult::Ok);
}

// A box that a key's press leads to shows once that key is released, so
// that a screen reader, told of the release, reads the box it then finds;
// meanwhile no input is taken.
TEST(HeldKey, ABoxOpenedWhileAKeyIsDownShowsOnceItIsReleasedAndTakesNothingBefore)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtMessageBox boxes([&window] { return &window; });
    int pressesTaken = 0;
    struct Counter : QObject
    {
        int &count;
        explicit Counter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++count;
            return false;
        }
    } counter(pressesTaken);
    window.installEventFilter(&counter);

    sendKey(&window, QEvent::KeyPress, Qt::Key_X, QStringLiteral("x"), false);
    ASSERT_EQ(pressesTaken, 1);
    boxes.open(QStringLiteral("Du hast verloren!\r"), {}, QStringLiteral("Riviridovov"),
               [](MessageBoxResult) {});
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "shown while the key is down";
    // Another key pressed meanwhile reaches nothing.
    sendKey(&window, QEvent::KeyPress, Qt::Key_E, QStringLiteral("e"), false);
    EXPECT_EQ(pressesTaken, 1);
    sendKey(&window, QEvent::KeyRelease, Qt::Key_X, QStringLiteral("x"), false);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
}

TEST(HeldKey, ABoxWaitsForAKeysReleaseSixTenthsOfASecondAtMost)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtMessageBox boxes([&window] { return &window; });
    sendKey(&window, QEvent::KeyPress, Qt::Key_X, QStringLiteral("x"), false);
    QElapsedTimer waited;
    waited.start();
    boxes.open(QStringLiteral("Du hast verloren!\r"), {}, QStringLiteral("Riviridovov"),
               [](MessageBoxResult) {});
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
    // The toolkit's timers may fire a twentieth early.
    EXPECT_GE(waited.elapsed(), 570);
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
    sendKey(&window, QEvent::KeyRelease, Qt::Key_X, QStringLiteral("x"), false);
}

// A key whose release never came (it went to a window that closed on its
// press) holds up no box that a click opens later.
TEST(HeldKey, AClickAfterAKeyWhoseReleaseWentAstrayOpensItsBoxAtOnce)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtMessageBox boxes([&window] { return &window; });
    sendKey(&window, QEvent::KeyPress, Qt::Key_Return, {}, false);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
    boxes.open(QStringLiteral("Das Riviridovov jetzt beenden?\r"), kQuitQuestionFlags,
               QStringLiteral("Programmende"), [](MessageBoxResult) {});
    EXPECT_NE(QApplication::activeModalWidget(), nullptr);
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
}

// The wait takes nothing from a key held where no box is coming: a held
// arrow moves along the board as the key repeats.
TEST_F(BoardInput, WithNoBoxAHeldArrowMovesAlongTheBoard)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    board->setCurrentLetter(Game::boardIndexOf(u'A'));
    holdKey(board, Qt::Key_Right, {}, 3);
    EXPECT_EQ(board->currentLetter(), Game::boardIndexOf(u'E'));
}

TEST_F(BoardInput, EveryClickOfADoubleClickIsAGuess)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    const QPoint x = w().letterBoard()->letterRect(Game::boardIndexOf(u'X')).center();
    // As Qt hands a double-click to a widget: the second press arrives as
    // the double-click event alone.
    sendMouse(board, QEvent::MouseButtonPress, x, Qt::LeftButton);
    sendMouse(board, QEvent::MouseButtonRelease, x, Qt::NoButton);
    sendMouse(board, QEvent::MouseButtonDblClick, x, Qt::LeftButton);
    sendMouse(board, QEvent::MouseButtonRelease, x, Qt::NoButton);
    EXPECT_EQ(w().game().missCount(), 2);
    EXPECT_TRUE(shown(DrawingElement::Beam));

    // Pressed on one letter and released on another, nothing is guessed.
    const QPoint q = w().letterBoard()->letterRect(Game::boardIndexOf(u'Q')).center();
    QTest::mousePress(board, Qt::LeftButton, {}, x);
    QTest::mouseMove(board, q);
    QTest::mouseRelease(board, Qt::LeftButton, {}, q);
    EXPECT_EQ(w().game().missCount(), 2);
}

TEST_F(BoardInput, OnlyAGuessMarksALetter)
{
    open({"Lesebuch"});
    clickLetter(u'E');
    LetterBoard *board = w().letterBoard();
    const auto centre = [board](QChar letter) {
        return board->letterRect(Game::boardIndexOf(letter)).center();
    };

    const struct
    {
        const char *gesture;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
        {"Ctrl+Shift+End", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier},
        {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},
    };
    for (const auto &k : keys) {
        const QString text = k.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        sendKey(board, QEvent::KeyPress, k.key, text, false, k.modifiers);
        sendKey(board, QEvent::KeyRelease, k.key, text, false, k.modifiers);
    }
    // Dragging across letters, with and without Ctrl and Shift.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        sendMouse(board, QEvent::MouseButtonPress, centre(u'A'), Qt::LeftButton, modifiers);
        for (const QChar letter : {u'P', u'B', u'Q', u'D'})
            sendMouse(board, QEvent::MouseMove, centre(letter), Qt::LeftButton, modifiers);
        sendMouse(board, QEvent::MouseButtonRelease, centre(u'D'), Qt::NoButton, modifiers);
    }
    EXPECT_EQ(w().game().missCount(), 0);
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ e _ e _ _ _ _"));
    EXPECT_TRUE(messages.shown.empty());

    // A click with Shift or Ctrl is a click: it guesses its own letter only.
    sendMouse(board, QEvent::MouseButtonPress, centre(u'X'), Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(board, QEvent::MouseButtonRelease, centre(u'X'), Qt::NoButton, Qt::ShiftModifier);
    sendMouse(board, QEvent::MouseButtonPress, centre(u'L'), Qt::LeftButton, Qt::ControlModifier);
    sendMouse(board, QEvent::MouseButtonRelease, centre(u'L'), Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(w().game().missCount(), 1);

    // What the board shows is exactly the game's marks: E, X and L.
    const QImage image = render();
    const qreal ratio = image.devicePixelRatio();
    const QString guessed = QStringLiteral("EXL");
    const QString order = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß"); // as they are read
    for (int i = 0; i < 30; ++i) {
        const QChar letter = order.at(i);
        const QPoint probe = cellPoint(i, 5, 11) * ratio; // beside the letter
        const QColor shown = image.pixelColor(probe);
        if (guessed.contains(letter))
            EXPECT_TRUE(isNavy(shown)) << QString(letter).toStdString();
        else
            EXPECT_EQ(shown, Colours::boardGreen) << QString(letter).toStdString();
        EXPECT_EQ(isMarked(board, i), guessed.contains(letter)) << QString(letter).toStdString();
    }
}

TEST_F(BoardInput, ArrowsMoveAlongTheRowsAndBetweenTheTwoLettersOfAColumn)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    const struct
    {
        char16_t from;
        Qt::Key key;
        char16_t to;
    } moves[] = {
        {u'R', Qt::Key_Down, u'R'}, {u'C', Qt::Key_Up, u'C'},    {u'A', Qt::Key_Down, u'P'},
        {u'P', Qt::Key_Up, u'A'},   {u'O', Qt::Key_Down, u'ß'},  {u'H', Qt::Key_Right, u'I'},
        {u'I', Qt::Key_Left, u'H'}, {u'W', Qt::Key_Right, u'X'}, {u'O', Qt::Key_Right, u'O'},
        {u'P', Qt::Key_Left, u'P'}, {u'A', Qt::Key_Left, u'A'},  {u'ß', Qt::Key_Right, u'ß'},
        {u'M', Qt::Key_Home, u'A'}, {u'M', Qt::Key_End, u'ß'},
    };
    for (const auto &m : moves) {
        board->setCurrentLetter(Game::boardIndexOf(QChar(m.from)));
        QTest::keyClick(board, m.key);
        EXPECT_EQ(board->currentLetter(), Game::boardIndexOf(QChar(m.to)))
            << QString(QChar(m.from)).toStdString() << " then key " << m.key;
    }
    // Ctrl+C copies the focused letter, as from any list box; it guesses nothing.
    board->setCurrentLetter(Game::boardIndexOf(u'Ä'));
    QTest::keyClick(board, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" Ä "));
    EXPECT_EQ(w().game().missCount(), 0);
}

namespace {

// The board letters the game has marked, in reading order.
QString markedLetters(const Game &game)
{
    QString marked;
    for (const BoardItem &item : game.board()) {
        if (item.marked)
            marked += item.letter;
    }
    return marked;
}

} // namespace

TEST_F(BoardInput, EachKeyRangeGuessesFromItsFirstToItsLastKeyInEitherCase)
{
    open({"Lesebuch"});
    // Caps Lock changes the character typed, not the modifiers: with it a
    // plain key types the capital, and Shift the small letter.
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const struct
    {
        const char *typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *guessed; // "" for none
    } keys[] = {
        {"a", Qt::Key_A, plain, "A"},
        {"A", Qt::Key_A, shift, "A"},
        {"A", Qt::Key_A, plain, "A"},
        {"a", Qt::Key_A, shift, "A"}, // Caps Lock
        {"z", Qt::Key_Z, plain, "Z"},
        {"Z", Qt::Key_Z, shift, "Z"},
        {"Z", Qt::Key_Z, plain, "Z"},
        {"z", Qt::Key_Z, shift, "Z"},
        {"ä", Qt::Key_Adiaeresis, plain, "Ä"},
        {"Ä", Qt::Key_Adiaeresis, shift, "Ä"},
        {"Ä", Qt::Key_Adiaeresis, plain, "Ä"},
        {"ä", Qt::Key_Adiaeresis, shift, "Ä"},
        {"ü", Qt::Key_Udiaeresis, plain, "Ü"},
        {"Ü", Qt::Key_Udiaeresis, shift, "Ü"},
        {"Ü", Qt::Key_Udiaeresis, plain, "Ü"},
        {"ü", Qt::Key_Udiaeresis, shift, "Ü"},
        {"ß", Qt::Key_ssharp, plain, "ß"},
        {"ẞ", Qt::Key_ssharp, plain, "ß"},
        {"ẞ", Qt::Key_ssharp, shift, "ß"},
        {"ß", Qt::Key_ssharp, shift, "ß"},
        // Beside each range: the characters just before and after it.
        {"@", Qt::Key_At, shift, ""},
        {"[", Qt::Key_BracketLeft, plain, ""},
        {"`", Qt::Key_QuoteLeft, plain, ""},
        {"{", Qt::Key_BraceLeft, shift, ""},
        {"à", Qt::Key_Agrave, plain, ""},
        {"Å", Qt::Key_Aring, shift, ""},
        {"ý", Qt::Key_Yacute, plain, ""},
        {"ÿ", Qt::Key_ydiaeresis, plain, ""},
    };
    for (const auto &k : keys) {
        w().game().setUpGame();
        type(&w(), k.key, QString::fromUtf8(k.typed), k.modifiers);
        EXPECT_EQ(markedLetters(w().game()), QString::fromUtf8(k.guessed))
            << k.typed << " with modifiers " << k.modifiers.toInt();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BoardInput, EveryModifierButShiftAloneOrCombinedMakesATypedLetterNoGuess)
{
    open({"Lesebuch"});
    const Qt::KeyboardModifiers chords[] = {
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::MetaModifier,
        Qt::ControlModifier | Qt::ShiftModifier,
        Qt::AltModifier | Qt::ShiftModifier,
        Qt::MetaModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier,
        Qt::ControlModifier | Qt::MetaModifier,
        Qt::AltModifier | Qt::MetaModifier,
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
    };
    for (QWidget *target : {static_cast<QWidget *>(w().letterBoard()),
                            static_cast<QWidget *>(w().button(Button::Hint))}) {
        for (const Qt::KeyboardModifiers chord : chords) {
            w().game().setUpGame();
            type(target, Qt::Key_E, QStringLiteral("e"), chord);
            EXPECT_EQ(markedLetters(w().game()), QString()) << chord.toInt();
        }
    }
    // The modifier keys themselves type nothing.
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta,
                              Qt::Key_AltGr, Qt::Key_CapsLock}) {
        type(w().letterBoard(), key, QString());
        EXPECT_EQ(markedLetters(w().game()), QString()) << key;
    }
    // A character that a modifier key types is a guess: ẞ with AltGr and
    // Shift on a German layout.
    type(&w(), Qt::Key_ssharp, QStringLiteral("ẞ"), Qt::GroupSwitchModifier | Qt::ShiftModifier);
    EXPECT_EQ(markedLetters(w().game()), QStringLiteral("ß"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BoardInput, EachNavigationKeyFromEachRowAndEndOfTheBoard)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    // From the ends and the middle of both rows; Page Up and Page Down move
    // as Up and Down, Home and End to the first and the last letter.
    const struct
    {
        Qt::Key key;
        const char *from;
        const char *to; // where each of the letters in from goes
    } moves[] = {
        {Qt::Key_Left, "AHOPWß", "AGNPVÜ"},   {Qt::Key_Right, "AHOPWß", "BIOQXß"},
        {Qt::Key_Up, "AHOPWß", "AHOAHO"},     {Qt::Key_Down, "AHOPWß", "PWßPWß"},
        {Qt::Key_PageUp, "AHOPWß", "AHOAHO"}, {Qt::Key_PageDown, "AHOPWß", "PWßPWß"},
        {Qt::Key_Home, "AHOPWß", "AAAAAA"},   {Qt::Key_End, "AHOPWß", "ßßßßßß"},
    };
    for (const auto &m : moves) {
        const QString from = QString::fromUtf8(m.from);
        const QString to = QString::fromUtf8(m.to);
        for (qsizetype i = 0; i < from.size(); ++i) {
            board->setCurrentLetter(Game::boardIndexOf(from.at(i)));
            QTest::keyClick(board, m.key);
            EXPECT_EQ(board->currentLetter(), Game::boardIndexOf(to.at(i)))
                << "key " << m.key << " from " << QString(from.at(i)).toStdString();
        }
    }
    EXPECT_EQ(w().game().missCount(), 0) << "moving guesses nothing";

    // With no letter focused yet, each of them goes to the first.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        LetterBoard fresh;
        fresh.showItems(w().game().board());
        ASSERT_EQ(fresh.currentLetter(), -1);
        QTest::keyClick(&fresh, key);
        EXPECT_EQ(fresh.currentLetter(), 0) << "key " << key;
    }
}

// The board's cells fill all but a pixel or two of it: a click in that
// slack, right of the last column or below the bottom row, names no letter
// and guesses nothing, neither the next row's letter nor a letter of a row
// that is not there.
TEST_F(BoardInput, AClickInTheSlackBesideOrBelowTheCellsGuessesNothing)
{
    open({"Lesebuch"});
    LetterBoard *board = w().letterBoard();
    // The board is 393 by 50 pixels with a one-pixel frame; its cells of 26
    // by 23 end at x 391 and y 47, the frame's inside at 392 and 49.
    ASSERT_EQ(board->size(), QSize(393, 50));
    for (const QPoint slack :
         {QPoint(391, 12), QPoint(391, 35), QPoint(100, 47), QPoint(391, 48)}) {
        clickAt(board, slack);
        EXPECT_EQ(w().game().missCount(), 0) << slack.x() << "," << slack.y();
    }
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(isMarked(board, i)) << i;
    EXPECT_EQ(label(Label::MaskedWord), QStringLiteral(" _ _ _ _ _ _ _ _"));
    // The last pixels of the cells are letters: O at the end of the top row,
    // ß at the end of the bottom one.
    clickAt(board, QPoint(390, 23));
    clickAt(board, QPoint(390, 46));
    EXPECT_EQ(w().game().missCount(), 2);
    EXPECT_TRUE(isMarked(board, Game::boardIndexOf(u'O')));
    EXPECT_TRUE(isMarked(board, Game::boardIndexOf(u'ß')));
}
