#include "words/listfilereader.h"

#include "support/ordinaryuser.h"
#include "support/tempfolder.h"

#include <QFile>

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

std::vector<QString> words(std::initializer_list<const char16_t *> list)
{
    std::vector<QString> result;
    for (const char16_t *w : list)
        result.push_back(QStringView(w).toString()); // fromUtf16 would drop a leading U+FEFF
    return result;
}

ListFileContent readBytes(const QByteArray &bytes)
{
    TempFolder folder;
    folder.write(QStringLiteral("LISTE.TXT"), bytes);
    return readListFile(folder.path(QStringLiteral("LISTE.TXT")));
}

} // namespace

TEST(ListFileReader, SplitsLinesDecodesAndSkipsEmptyLines)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        std::vector<QString> expected;
    } cases[] = {
        {"two words around an empty CR LF line", "Wort\r\n\r\nZweites",
         words({u"Wort", u"Zweites"})},
        {"a single blank is no word", " \r\n", {}},
        {"blanks stay as they are", "  Haus  \r\nMaus", words({u"  Haus  ", u"Maus"})},
        {"a repeated word gives two entries", "Haus\r\nHaus\r\n", words({u"Haus", u"Haus"})},
        {"CR alone ends a line", "eins\rzwei\r\rdrei", words({u"eins", u"zwei", u"drei"})},
        {"LF alone ends a line", "eins\nzwei\n\ndrei\n", words({u"eins", u"zwei", u"drei"})},
        {"CR CR LF is a line and an empty line", "eins\r\r\nzwei", words({u"eins", u"zwei"})},
        {"LF CR is two line ends", "eins\n\rzwei", words({u"eins", u"zwei"})},
        {"empty file", "", {}},
        {"line ends only", "\r\n\r\n\n\r", {}},
        {"Windows-1252 umlauts",
         "Schreibf\xFCller\r\nGr\xF6\xDF"
         "e",
         words({u"Schreibfüller", u"Größe"})},
        {"Windows-1252 0x80-0x9F",
         "\x80\x8A\x9F"
         "a",
         words({u"\u20AC\u0160\u0178a"})},
        {"UTF-8 with an umlaut",
         "Schreibf\xC3\xBCller\nStra\xC3\x9F"
         "e",
         words({u"Schreibfüller", u"Straße"})},
        {"UTF-8 byte-order mark is dropped", "\xEF\xBB\xBFHaus\r\nB\xC3\xA4r",
         words({u"Haus", u"Bär"})},
        {"a line holding only the mark", "\xEF\xBB\xBF\r\nHaus\xC3\xA4", words({u"Hausä"})},
        {"a mark later on is a character", "B\xC3\xA4r\n\xEF\xBB\xBFHaus",
         words({u"Bär", u"\uFEFFHaus"})},
        {"ASCII stays ASCII", "Haus", words({u"Haus"})},
        {"broken UTF-8 reads as Windows-1252", "\xC3\xBC\xFC", words({u"Ã¼ü"})},
        {"NUL bytes are no word", QByteArray("a\0b\r\nc", 6), words({u"c"})},
    };
    for (const auto &c : cases) {
        const ListFileContent content = readBytes(c.bytes);
        EXPECT_TRUE(content.ok()) << c.name;
        EXPECT_EQ(content.words, c.expected) << c.name;
        EXPECT_FALSE(content.moreThanMaxWords) << c.name;
        EXPECT_EQ(content.overlongLines, 0) << c.name;
    }
}

TEST(ListFileReader, KeepsAtMostTheMaximumNumberOfWords)
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += "Wort" + QByteArray::number(i) + "\r\n";
    const ListFileContent content = readBytes(bytes);
    ASSERT_TRUE(content.ok());
    ASSERT_EQ(content.words.size(), 32767u);
    EXPECT_EQ(content.words.front(), QStringLiteral("Wort0"));
    EXPECT_EQ(content.words.back(), QStringLiteral("Wort32766"));
    EXPECT_TRUE(content.moreThanMaxWords);

    bytes.clear();
    for (int i = 0; i < 32767; ++i)
        bytes += "w\n\n";
    const ListFileContent exactlyFull = readBytes(bytes);
    EXPECT_EQ(exactlyFull.words.size(), 32767u);
    EXPECT_FALSE(exactlyFull.moreThanMaxWords);
}

TEST(ListFileReader, SkipsOverlongLinesAndCountsThem)
{
    const QByteArray longest(80, 'x');
    const QByteArray tooLong(81, 'y');
    const ListFileContent content =
        readBytes(longest + "\r\n" + tooLong + "\r\nkurz\r\n" + tooLong);
    ASSERT_TRUE(content.ok());
    EXPECT_EQ(content.words,
              (std::vector<QString>{QString::fromLatin1(longest), QStringLiteral("kurz")}));
    EXPECT_EQ(content.overlongLines, 2);
}

TEST(ListFileReader, OneHugeLineIsOverlong)
{
    // A sparse file just under 2 MiB: one line of NUL bytes, then a word.
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("RIESIG.TXT"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(2LL * 1024 * 1024 - 5));
        ASSERT_TRUE(file.seek(file.size()));
        file.write("\nWort");
    }
    const ListFileContent content = readListFile(path);
    ASSERT_TRUE(content.ok());
    EXPECT_EQ(content.words, words({u"Wort"}));
    EXPECT_EQ(content.overlongLines, 1);
}

TEST(ListFileReader, RefusesWhatIsNoReadableRegularFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.dir().mkdir(QStringLiteral("ORDNER.TXT")));
#ifdef Q_OS_UNIX
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.path(QStringLiteral("FIFO.TXT"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.path(QStringLiteral("NULL.TXT"))));
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("nirgends")),
                            folder.path(QStringLiteral("TOT.TXT"))));
#endif

    using Status = ListFileContent::Status;
    const struct
    {
        const char *name;
        Status status;
    } cases[] = {
        {"FEHLT.TXT", Status::Missing},
        {"ORDNER.TXT", Status::NotRegularFile},
#ifdef Q_OS_UNIX
        // FIFOs, devices and dangling links are Unix's.
        {"TOT.TXT", Status::Missing},
        {"FIFO.TXT", Status::NotRegularFile},
        {"NULL.TXT", Status::NotRegularFile},
#endif
    };
    for (const auto &c : cases) {
        const ListFileContent content = readListFile(folder.path(QString::fromLatin1(c.name)));
        EXPECT_EQ(content.status, c.status) << c.name;
        EXPECT_TRUE(content.words.empty()) << c.name;
    }
}

#ifdef Q_OS_UNIX
TEST(ListFileReader, AFileThePlayerMayNotReadCannotBeOpened)
{
    TempFolder folder;
    folder.write(QStringLiteral("GEHEIM.TXT"), "Wort\r\n");
    const QByteArray path = QFile::encodeName(folder.path(QStringLiteral("GEHEIM.TXT")));
    ASSERT_EQ(::chmod(path.constData(), 0), 0);
    ::chmod(QFile::encodeName(folder.dir().path()).constData(), 0755);

    EXPECT_TRUE(asOrdinaryUser([&] {
        return readListFile(QString::fromUtf8(path)).status == ListFileContent::Status::CannotOpen;
    }));
}
#endif
