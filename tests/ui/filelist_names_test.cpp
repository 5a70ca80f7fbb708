#include "uitestsupport.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTest>

using namespace MainWindowLayout;

namespace {

class FileListNames : public WindowTest
{
protected:
    // The file list shown over a folder of list files named by their bytes.
    ChooserList *showFileList(const std::vector<QByteArray> &names)
    {
        for (const QByteArray &name : names)
            writeByBytes(name, "Wort\r\n");
        open({"Lesebuch"});
        clickAt(w().button(Button::Lists), QPoint(16, 16));
        ChooserList *list = w().ensureChooser();
        EXPECT_TRUE(list->isVisible());
        return list;
    }

    void writeByBytes(const QByteArray &name, const QByteArray &content)
    {
        // A name that is no UTF-8 is made by its bytes.
        const QByteArray path = QFile::encodeName(folder.dir().absolutePath()) + '/' + name;
        FILE *f = std::fopen(path.constData(), "wb");
        ASSERT_NE(f, nullptr) << path.constData();
        std::fwrite(content.constData(), 1, static_cast<std::size_t>(content.size()), f);
        std::fclose(f);
    }

    // The row's pixels as drawn in the list.
    QImage row(ChooserList *list, int index)
    {
        QCoreApplication::processEvents();
        const QRect rect = list->visualItemRect(list->item(index));
        return list->viewport()->grab(rect).toImage();
    }
};

} // namespace

// Names of any bytes, controls among them, are Unix's; a Windows name is
// UTF-16 and holds no control character.
#ifdef Q_OS_UNIX
TEST_F(FileListNames, EveryNameIsOneRowWithItsControlsAndUndecodableBytesShownAsMarks)
{
    ChooserList *list = showFileList({"K\xe4se.TXT", "Tab\tZeile.TXT", "Neue\nZeile.TXT"});
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("K\uFFFDse.TXT"), QStringLiteral("Neue\u240AZeile.TXT"),
                           QStringLiteral("Tab\u2409Zeile.TXT"), QStringLiteral("ZARMEK.TXT")}));
    // Every row is one line high (a mark may come from a face of another
    // height, never two lines).
    const int oneLine = list->visualItemRect(list->item(3)).height();
    for (int i = 0; i < list->count(); ++i)
        EXPECT_LT(list->visualItemRect(list->item(i)).height(), oneLine * 3 / 2)
            << qPrintable(shown[i]);
}
#endif

TEST_F(FileListNames, ALongNameKeepsItsEndInSightAndItsWholeNameForAScreenReader)
{
    const QByteArray start = "Woerter_der_langen_Listen_fuer_die_Schule_";
    ChooserList *list = showFileList({start + "Klasse1.TXT", start + "Klasse2.TXT"});
    ASSERT_EQ(list->count(), 3);
    // The two names differ only near their end: both show it, so the rows
    // differ.
    EXPECT_NE(row(list, 0), row(list, 1));
    // Drawn shortened, the names are whole for a screen reader.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(accessible, nullptr);
    QStringList heard;
    for (int i = 0; i < accessible->childCount(); ++i)
        heard << accessible->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(heard.contains(QString::fromLatin1(start + "Klasse1.TXT")))
        << qPrintable(heard.join(u'|'));
    EXPECT_TRUE(heard.contains(QString::fromLatin1(start + "Klasse2.TXT")))
        << qPrintable(heard.join(u'|'));
}

namespace {

// Each entry as the list draws it.
QStringList drawnNames(ChooserList *list)
{
    auto *delegate = qobject_cast<QStyledItemDelegate *>(list->itemDelegate());
    QStringList drawn;
    for (int i = 0; i < list->count(); ++i)
        drawn << (delegate ? delegate->displayText(list->item(i)->text(), QLocale())
                           : list->item(i)->text());
    return drawn;
}

} // namespace

// More lists than the chooser shows at once: its scroll bar takes no
// name's room, and each name keeps what tells it apart from the others.
TEST_F(FileListNames, ManyListsStayToldApartAndFitWithTheScrollBar)
{
    const std::vector<QByteArray> few = {"PFLANZEN.TXT", "LAENDER.TXT", "STAEDTE.TXT"};
    ChooserList *list = showFileList(few);
    ASSERT_FALSE(list->verticalScrollBar()->isVisible());
    const QStringList fewDrawn = drawnNames(list);

    std::vector<QByteArray> many = few;
    for (const char *name :
         {"KLASSE5A.TXT", "KLASSE5B.TXT", "KLASSE5C.TXT", "KLASSE6A.TXT", "KLASSE6B.TXT",
          "KLASSE6C.TXT", "Meine Tiere vom Bauernhof.txt", "Meine Tiere im Zoo.txt",
          "Spaß mit Wörtern.TXT", "Spaß mit Zahlen.TXT"})
        many.push_back(name);
    list = showFileList(many);
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    const QStringList drawn = drawnNames(list);
    ASSERT_EQ(drawn.size(), 14);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 14) << qPrintable(drawn.join(u'|'));
    // Each is drawn whole within the room the list gives it.
    const QFontMetricsF metrics(list->font());
    const int room = list->viewport()->width() - 6;
    for (const QString &name : drawn)
        EXPECT_LE(metrics.horizontalAdvance(name), room) << qPrintable(name);
    // The names that fitted beside a few still fit beside many.
    for (const QString &name : fewDrawn)
        EXPECT_TRUE(drawn.contains(name)) << qPrintable(name);
    EXPECT_TRUE(drawn.contains(QStringLiteral("KLASSE5A.TXT"))) << qPrintable(drawn.join(u'|'));
}
