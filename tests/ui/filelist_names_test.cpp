#include "uitestsupport.h"

#include <QAccessible>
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
