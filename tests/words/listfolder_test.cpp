#include "words/listfolder.h"

#include "support/tempfolder.h"

#include <QFile>

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(ListFolder, ListsVisibleTxtFilesOfAnyCaseSortedWithoutRegardToCase)
{
    TempFolder folder;
    for (const char *name : {"zoo.TXT", "Alpha.txt", "beta.Txt", "ZARMEK.TXT", ".versteckt.TXT",
                             "notizen.md", "alt.TXT.bak", "-strich.TXT", "mit Leer.TXT"})
        folder.write(QString::fromUtf8(name), "Wort\r\n");
    folder.write(QStringLiteral("Ärger.TXT"), "Wort\r\n");
    ASSERT_TRUE(folder.dir().mkdir(QStringLiteral("ORDNER.TXT")));
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.path(QStringLiteral("FIFO.TXT"))).constData(), 0600), 0);

    EXPECT_EQ(listFilesInFolder(folder.dir()),
              (QStringList{"-strich.TXT", "Alpha.txt", QStringLiteral("Ärger.TXT"), "beta.Txt",
                           "mit Leer.TXT", "ZARMEK.TXT", "zoo.TXT"}));
}

TEST(ListFolder, NamesMatchWithoutRegardToCase)
{
    TempFolder folder;
    folder.write(QStringLiteral("zarmek.txt"), "Wort\r\n");
    EXPECT_EQ(resolveInFolder(folder.dir(), QStringLiteral("ZARMEK.TXT")),
              folder.path(QStringLiteral("zarmek.txt")));
    folder.write(QStringLiteral("ZARMEK.TXT"), "Wort\r\n");
    EXPECT_EQ(resolveInFolder(folder.dir(), QStringLiteral("ZARMEK.TXT")),
              folder.path(QStringLiteral("ZARMEK.TXT")));
    EXPECT_EQ(resolveInFolder(folder.dir(), QStringLiteral("FEHLT.TXT")),
              folder.path(QStringLiteral("FEHLT.TXT")));
}
