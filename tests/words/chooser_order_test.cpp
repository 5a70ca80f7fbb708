// The file list in the order a German reader looks names up.
#include "words/listfolder.h"

#include "support/tempfolder.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ChooserOrder, NamesStandInGermanOrderWithoutRegardToCaseWhateverTheFolderOrder)
{
    QStringList names = {"Zebra.TXT", "Ostern.TXT",   QStringLiteral("Öl.TXT"),
                         "b.TXT",     "Birne.TXT",    "B.TXT",
                         "Apfel.TXT", "apfelmus.TXT", QStringLiteral("Äpfel.TXT")};
    const QStringList expected = {
        "Apfel.TXT", QStringLiteral("Äpfel.TXT"), "apfelmus.TXT", "B.TXT",    "b.TXT",
        "Birne.TXT", QStringLiteral("Öl.TXT"),    "Ostern.TXT",   "Zebra.TXT"};
    // The same names made in two orders, so that the folders list them
    // differently.
    for (const bool reversed : {false, true}) {
        TempFolder folder;
        if (reversed)
            std::reverse(names.begin(), names.end());
        for (const QString &name : names)
            folder.write(name, "Wort\r\n");
        EXPECT_EQ(listFilesInFolder(folder.dir()), expected) << reversed;
    }
}
