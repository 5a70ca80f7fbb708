#include "uitestsupport.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

void WindowTest::open(const QStringList &words)
{
    folder.write(QStringLiteral("ZARMEK.TXT"), words.join(QStringLiteral("\r\n")).toUtf8());
    window = std::make_unique<MainWindow>(
        MainWindowServices{&messages, &random, folder.dir(), [this] { ++ends; }});
    window->load([this] { window->show(); });
    settle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    // Focus tests need the window active; the offscreen platform activates it
    // at once, and where it cannot those tests say so themselves.
    (void)QTest::qWaitForWindowActive(window.get());
    messages.shown.clear();
}

QImage WindowTest::render()
{
    QCoreApplication::processEvents();
    return window->grab().toImage();
}

QColor WindowTest::at(const QImage &image, int xTwips, int yTwips)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qFloor(xTwips / 15.0 * ratio), qFloor(yTwips / 15.0 * ratio));
}

void WindowTest::settle()
{
    // Lists are read away from the window; a box may follow a reading, and
    // a reading an answer.
    for (int round = 0; round < 10; ++round) {
        (void)QTest::qWaitFor([this] { return !window || !window->game().isReading(); }, 5000);
        messages.settle();
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
        if (!window || (!window->game().isReading() && !messages.isOpen()))
            break;
    }
}

void WindowTest::clickLetter(QChar letter)
{
    LetterBoard *board = w().letterBoard();
    const int row = Game::boardIndexOf(letter);
    ASSERT_GE(row, 0);
    QTest::mouseClick(board, Qt::LeftButton, {}, board->letterRect(row).center());
    settle();
}

void WindowTest::clickAt(QWidget *widget, QPoint position)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    settle();
}

void WindowTest::type(QWidget *target, Qt::Key key, const QString &text,
                      Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
    settle();
}

int DrawnCanvasTestAccess::find(const DrawnCanvas &canvas, QStringView name)
{
    const auto &elements = canvas.m_elements;
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [name](const auto &entry) { return entry.name == name; });
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

bool LetterBoardTestAccess::isMarked(const LetterBoard &board, int index)
{
    return index >= 0 && index < board.letterCount()
        && board.m_letters[static_cast<std::size_t>(index)].marked;
}
