#include "words/listfolder.h"

#include "support/tempfolder.h"
#include "words/listfilereader.h"

#include <QFile>
#include <QFileInfo>

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <sys/stat.h>

namespace {

// The names as the file list shows them, in the order it shows them.
QStringList shownInGermanOrder(const QDir &folder)
{
    QStringList shown;
    for (const ListFileName &name : inGermanOrder(listFileNames(folder)))
        shown << name.shown;
    return shown;
}

} // namespace

TEST(ListFolder, ListsVisibleTxtFilesOfAnyCaseSortedWithoutRegardToCase)
{
    TempFolder folder;
    for (const char *name : {"zoo.TXT", "Alpha.txt", "beta.Txt", "ZARMEK.TXT", ".versteckt.TXT",
                             "notizen.md", "alt.TXT.bak", "-strich.TXT", "mit Leer.TXT"})
        folder.write(QString::fromUtf8(name), "Wort\r\n");
    folder.write(QStringLiteral("Ärger.TXT"), "Wort\r\n");
    ASSERT_TRUE(folder.dir().mkdir(QStringLiteral("ORDNER.TXT")));
#ifdef Q_OS_UNIX
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.path(QStringLiteral("FIFO.TXT"))).constData(), 0600), 0);
#endif

#ifdef Q_OS_WIN
    // Windows orders names by its word sort, as Explorer does: a hyphen
    // counts for nothing.
    EXPECT_EQ(shownInGermanOrder(folder.dir()),
              (QStringList{"Alpha.txt", QStringLiteral("Ärger.TXT"), "beta.Txt", "mit Leer.TXT",
                           "-strich.TXT", "ZARMEK.TXT", "zoo.TXT"}));
#else
    EXPECT_EQ(shownInGermanOrder(folder.dir()),
              (QStringList{"-strich.TXT", "Alpha.txt", QStringLiteral("Ärger.TXT"), "beta.Txt",
                           "mit Leer.TXT", "ZARMEK.TXT", "zoo.TXT"}));
#endif
}

// The file list in the order a German reader looks names up.
TEST(ListFolder, NamesStandInGermanOrderWithoutRegardToCaseWhateverTheFolderOrder)
{
    QStringList names = {"Zebra.TXT", "Ostern.TXT",   QStringLiteral("Öl.TXT"),
                         "b.TXT",     "Birne.TXT",    "B.TXT",
                         "Apfel.TXT", "apfelmus.TXT", QStringLiteral("Äpfel.TXT")};
    QStringList expected = {
        "Apfel.TXT", QStringLiteral("Äpfel.TXT"), "apfelmus.TXT", "B.TXT",    "b.TXT",
        "Birne.TXT", QStringLiteral("Öl.TXT"),    "Ostern.TXT",   "Zebra.TXT"};
#ifdef Q_OS_WIN
    // A Windows folder holds one of two names that differ in case only.
    names.removeOne(QStringLiteral("B.TXT"));
    expected.removeOne(QStringLiteral("B.TXT"));
#endif
    // The same names made in two orders, so that the folders list them
    // differently.
    for (const bool reversed : {false, true}) {
        TempFolder folder;
        if (reversed)
            std::reverse(names.begin(), names.end());
        for (const QString &name : names)
            folder.write(name, "Wort\r\n");
        EXPECT_EQ(shownInGermanOrder(folder.dir()), expected) << reversed;
    }
}

TEST(ListFolder, NamesMatchWithoutRegardToCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("zarmek.txt"), "Wort\r\n");
#ifdef Q_OS_WIN
    // Windows itself finds a name whatever its case.
    EXPECT_TRUE(QFileInfo::exists(resolveInFolder(folder.dir(), QStringLiteral("ZARMEK.TXT"))));
#else
    EXPECT_EQ(resolveInFolder(folder.dir(), QStringLiteral("ZARMEK.TXT")),
              folder.path(QStringLiteral("zarmek.txt")));
    folder.write(QStringLiteral("ZARMEK.TXT"), "Wort\r\n");
    EXPECT_EQ(resolveInFolder(folder.dir(), QStringLiteral("ZARMEK.TXT")),
              folder.path(QStringLiteral("ZARMEK.TXT")));
#endif
    EXPECT_EQ(resolveInFolder(folder.dir(), QStringLiteral("FEHLT.TXT")),
              folder.path(QStringLiteral("FEHLT.TXT")));
}

TEST(ListFolder, ANameIsShownWholeOnOneLineWithMarksForWhatCannotBeShown)
{
    const struct
    {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"Tiere.TXT", QStringLiteral("Tiere.TXT")},
        {"\xc3\x84pfel.TXT", QStringLiteral("Äpfel.TXT")},
        // Latin-1, as old archives hold names: not UTF-8.
        {"K\xe4se.TXT", QStringLiteral("K\uFFFDse.TXT")},
        {"\xff\xfe.TXT", QStringLiteral("\uFFFD\uFFFD.TXT")},
        // Controls as the pictures of their own block.
        {"a\tb.TXT", QStringLiteral("a\u2409b.TXT")},
        {"a\nb.TXT", QStringLiteral("a\u240Ab.TXT")},
        {"a\rb.TXT", QStringLiteral("a\u240Db.TXT")},
        {"a\x01\x1f\x7f.TXT", QStringLiteral("a\u2401\u241F\u2421.TXT")},
        // Controls above 127 and the line and paragraph separators, in UTF-8.
        {"a\xc2\x85\xc2\x9f.TXT", QStringLiteral("a\uFFFD\uFFFD.TXT")},
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xa9.TXT",
         QStringLiteral("a\uFFFDb\uFFFD.TXT")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownFileName(c.bytes), c.shown) << c.bytes.toHex().constData();
}

// Names of any bytes are Unix's; a Windows name is UTF-16.
#ifdef Q_OS_UNIX
TEST(ListFolder, NamesOfAnyBytesAreListedWithTheBytesTheyAreOpenedBy)
{
    TempFolder folder;
    const QByteArray root = QFile::encodeName(folder.dir().absolutePath());
    for (const QByteArray &name : {QByteArray("K\xe4se.TXT"), QByteArray("a\nb.txt"),
                                   QByteArray("Tiere.TXT"), QByteArray(".\xe4.TXT")}) {
        FILE *file = std::fopen((root + '/' + name).constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    const std::vector<ListFileName> names = inGermanOrder(listFileNames(folder.dir()));
    EXPECT_EQ(names,
              (std::vector<ListFileName>{
                  {"a\nb.txt", QStringLiteral("a\u240Ab.txt")},
                  {"K\xe4se.TXT", QStringLiteral("K\uFFFDse.TXT")},
                  {"Tiere.TXT", QStringLiteral("Tiere.TXT")},
              }));
    EXPECT_EQ(pathInFolder(folder.dir(), "K\xe4se.TXT"), root + "/K\xe4se.TXT");
}
#endif

// A name of letters of any script (beyond any 8-bit code page on Windows)
// is listed as it is and opens its own file.
TEST(ListFolder, ANameOfAnyLettersIsListedAsItIsAndOpensItsOwnFile)
{
    TempFolder folder;
    const std::map<QString, QString> wordOf = {
        {QStringLiteral("\u00C4pfel.TXT"), QStringLiteral("Apfel")}, // Äpfel
        {QStringLiteral("\u03A9mega.TXT"), QStringLiteral("Omega")}, // Ωmega
        {QStringLiteral("\u685C.TXT"), QStringLiteral("Kirsche")},   // 桜
    };
    for (const auto &[name, word] : wordOf)
        folder.write(name, word.toUtf8() + "\r\n");
    const std::vector<ListFileName> names = listFileNames(folder.dir());
    ASSERT_EQ(names.size(), wordOf.size());
    for (const ListFileName &name : names) {
        ASSERT_TRUE(wordOf.count(name.shown)) << qPrintable(name.shown) << " is not shown as it is";
        const ListFileContent content = readListFileAt(pathInFolder(folder.dir(), name.bytes));
        ASSERT_TRUE(content.ok()) << qPrintable(name.shown);
        EXPECT_EQ(content.words, std::vector<QString>{wordOf.at(name.shown)});
    }
}

// Two names the folder lists in the reverse of German order: put in order.
TEST(ListFolder, TwoNamesArePutInGermanOrderToo)
{
    const std::vector<ListFileName> names =
        inGermanOrder({{"Zebra.TXT", QStringLiteral("Zebra.TXT")},
                       {"\xc3\x84pfel.TXT", QStringLiteral("Äpfel.TXT")}});
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].shown, QStringLiteral("Äpfel.TXT"));
    EXPECT_EQ(names[1].shown, QStringLiteral("Zebra.TXT"));
}

#ifdef Q_OS_UNIX
// A link named like a list, to a list elsewhere, is offered and reads that
// list; a link to a folder is not.
TEST(ListFolder, ALinkToAListIsOfferedAndReadsIt)
{
    TempFolder folder;
    TempFolder elsewhere;
    elsewhere.write(QStringLiteral("tiere.dat"), "Hund\r\n");
    ASSERT_TRUE(QFile::link(elsewhere.path(QStringLiteral("tiere.dat")),
                            folder.path(QStringLiteral("X.TXT"))));
    ASSERT_TRUE(QFile::link(elsewhere.dir().absolutePath(), folder.path(QStringLiteral("Y.TXT"))));
    const std::vector<ListFileName> names = listFileNames(folder.dir());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].shown, QStringLiteral("X.TXT"));
    const ListFileContent content = readListFileAt(pathInFolder(folder.dir(), names[0].bytes));
    EXPECT_EQ(content.words, std::vector<QString>{QStringLiteral("Hund")});
}
#endif
