// What a screen reader hears of the main window: the board in its rows,
// the drawing's misses out of ten, each tally with its caption, and the
// solution after a loss.
#include "uitestsupport.h"

#include "game/gametexts.h"

#include <QAccessible>

using namespace MainWindowLayout;

namespace {

class ScreenReader : public WindowTest
{
protected:
    // The names of the drawn elements a screen reader finds shown.
    QStringList shownTexts()
    {
        QStringList texts;
        QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(w().canvas());
        for (int i = 0; i < drawing->childCount(); ++i) {
            QAccessibleInterface *child = drawing->child(i);
            if (!child->state().invisible)
                texts << child->text(QAccessible::Name);
        }
        return texts;
    }

    // The one picture of the canvas: both figures.
    QString drawing()
    {
        QString name;
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(w().canvas());
        for (int i = 0; i < canvas->childCount(); ++i) {
            if (canvas->child(i)->role() == QAccessible::Graphic) {
                EXPECT_TRUE(name.isNull()) << "a second picture";
                name = canvas->child(i)->text(QAccessible::Name);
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
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(w().letterBoard());
    ASSERT_EQ(board->childCount(), 30);
    QStringList letters;
    for (int i = 0; i < board->childCount(); ++i)
        letters << board->child(i)->text(QAccessible::Name);
    EXPECT_EQ(letters.join(u'|'),
              QStringLiteral("A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|"
                             "P|Q|R|S|T|U|V|W|X, schon geraten|Y|Z|Ä|Ö|Ü|ß"));
}

TEST_F(ScreenReader, HearsTheMissesOutOfTenEachTallyWithItsCaptionAndTheLostWord)
{
    open({"Oma"});
    EXPECT_EQ(drawing(), QStringLiteral("Galgen: 0 von 10 Fehlversuchen"));
    for (const char *tally : {"Gewonnen: 0", "Verloren: 0", "Tipp benötigt: 0"})
        EXPECT_TRUE(shownTexts().contains(QString::fromUtf8(tally))) << tally;
    guess(QStringLiteral("XYZ"));
    EXPECT_EQ(drawing(), QStringLiteral("Galgen: 3 von 10 Fehlversuchen"));

    // What is heard while the loss and the win are announced.
    QString atLoss, atWin;
    QStringList textsAtLoss, textsAtWin;
    messages.onShow = [&](const FakeMessageBox::Shown &box) {
        if (box.prompt == GameTexts::kLost) {
            atLoss = drawing();
            textsAtLoss = shownTexts();
        } else if (box.prompt == GameTexts::kWon) {
            atWin = drawing();
            textsAtWin = shownTexts();
        }
    };
    guess(QStringLiteral("BCDEFGH"));
    EXPECT_EQ(atLoss, QStringLiteral("Galgen: 10 von 10 Fehlversuchen"));
    EXPECT_TRUE(textsAtLoss.contains(QStringLiteral("Oma"))) << textsAtLoss.join(u'|');
    EXPECT_TRUE(textsAtLoss.contains(QStringLiteral("Verloren: 1")));
    EXPECT_EQ(drawing(), QStringLiteral("Galgen: 0 von 10 Fehlversuchen"));
    EXPECT_FALSE(shownTexts().contains(QStringLiteral("Oma"))) << "the solution is emptied";

    guess(QStringLiteral("XOMA"));
    EXPECT_EQ(atWin, QStringLiteral("Galgen: 1 von 10 Fehlversuchen, die Figur ist befreit"));
    EXPECT_TRUE(textsAtWin.contains(QStringLiteral("Gewonnen: 1"))) << textsAtWin.join(u'|');
}

TEST_F(ScreenReader, FindsTheLettersAndTheWordWhereTheyAreShown)
{
    open({"Lesebuch"});
    // A letter's cell: 26 by 23 pixels inside the board's frame at (64, 288);
    // B stands second in the first row, Q second in the second.
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(w().letterBoard());
    ASSERT_EQ(board->childCount(), 30);
    EXPECT_EQ(board->child(1)->text(QAccessible::Name), QStringLiteral("B"));
    EXPECT_EQ(board->child(1)->rect(), QRect(w().mapToGlobal(QPoint(65 + 26, 289)), QSize(26, 23)));
    EXPECT_EQ(board->child(16)->text(QAccessible::Name), QStringLiteral("Q"));
    EXPECT_EQ(board->child(16)->rect(),
              QRect(w().mapToGlobal(QPoint(65 + 26, 289 + 23)), QSize(26, 23)));

    // The masked word takes the room it may grow into: 5895 by 960 twips
    // at (960, 240).
    QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(w().canvas());
    QRect word;
    for (int i = 0; i < drawing->childCount(); ++i) {
        if (drawing->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Gesuchtes Wort")))
            word = drawing->child(i)->rect();
    }
    EXPECT_EQ(word, QRect(w().mapToGlobal(QPoint(64, 16)), QSize(393, 64)));
}
