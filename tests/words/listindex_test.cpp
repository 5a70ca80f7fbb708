#include "words/listindex.h"

#include "support/qtprinting.h"

#include <gtest/gtest.h>

namespace {

QStringList shownNames(QByteArrayView index)
{
    QStringList shown;
    for (const ListFileName &name : listNamesOfIndex(index))
        shown << name.shown;
    return shown;
}

} // namespace

TEST(ListIndex, OffersBareListNamesInItsOrderOnceEach)
{
    const QByteArray index = "# Die Listen der 5a\r\n"
                             "  KLASSE5A.TXT \t\r\n"
                             "\r\n"
                             "tiere.txt\n"
                             "Gemischt.TxT\r"
                             "KLASSE5A.TXT\n"
                             "mit Leer und %20 ?#.TXT";
    EXPECT_EQ(
        shownNames(index),
        QStringList({"KLASSE5A.TXT", "tiere.txt", "Gemischt.TxT", "mit Leer und %20 ?#.TXT"}));
}

TEST(ListIndex, SkipsEveryNameThatCouldLeadBeyondItsFolder)
{
    for (const char *line :
         {"../GEHEIM.TXT", "..\\GEHEIM.TXT", "unter/LISTE.TXT", "/GEHEIM.TXT", "unter\\LISTE.TXT",
          "https://example.org/FREMD.TXT", "//example.org/FREMD.TXT", "javascript:x.txt",
          "C:FREMD.TXT", "file:GEHEIM.TXT", "A..TXT", ".versteckt.TXT", "#KOMMENTAR.TXT", ".TXT",
          "LISTE.TX", "LISTE.TXT.bak", "LISTE"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(shownNames(QByteArray(line) + "\r\nGUT.TXT\r\n"), QStringList({"GUT.TXT"}));
    }
}

TEST(ListIndex, IsDecodedAsAListFileAndNamesAreAskedForByTheirUtf8)
{
    struct Case
    {
        const char *what;
        QByteArray index;
    };
    const QString apples = QStringLiteral("Äpfel.TXT");
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : apples + QStringLiteral("\r\n")) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    for (const Case &c : {Case{"Windows-1252", "\xC4pfel.TXT\r\n"},
                          Case{"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\x84pfel.TXT\r\n"},
                          Case{"UTF-16 little endian", utf16}}) {
        SCOPED_TRACE(c.what);
        const std::vector<ListFileName> names = listNamesOfIndex(c.index);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].shown, apples);
        EXPECT_EQ(names[0].bytes, QByteArray("\xC3\x84pfel.TXT"));
    }
}

TEST(ListIndex, ShowsAControlCharacterOfANameAsAMark)
{
    EXPECT_EQ(shownNames("Tab\tIn.TXT\n"), QStringList({QStringLiteral("Tab\u2409In.TXT")}));
}
