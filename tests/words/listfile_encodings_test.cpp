// The words a list file gives, whatever a player's editor saved: UTF-16,
// UTF-8 and Windows-1252 lines side by side, decomposed accents, emoji, and
// lines that are no words.
#include "words/listfilereader.h"

#include "support/tempfolder.h"

#include <QFile>

#include "support/qtprinting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString text(const char16_t *s)
{
    return QStringView(s).toString();
}

std::vector<QString> words(std::initializer_list<const char16_t *> list)
{
    std::vector<QString> result;
    for (const char16_t *w : list)
        result.push_back(text(w));
    return result;
}

// The units of s as UTF-16 bytes, little or big end first, without a mark.
QByteArray utf16(QStringView s, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : s) {
        const auto low = static_cast<char>(c.unicode() & 0xFF);
        const auto high = static_cast<char>(c.unicode() >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

QByteArray utf16le(const char16_t *s)
{
    return QByteArray("\xFF\xFE") + utf16(s, true);
}

QByteArray utf16be(const char16_t *s)
{
    return QByteArray("\xFE\xFF") + utf16(s, false);
}

ListFileContent readBytes(const QByteArray &bytes)
{
    TempFolder folder;
    folder.write(QStringLiteral("LISTE.TXT"), bytes);
    return readListFile(folder.path(QStringLiteral("LISTE.TXT")));
}

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// A file of the given size that holds nothing but a word at its end; the
// rest is a hole that takes no room on the disk.
void writeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size - 6));
    ASSERT_TRUE(file.seek(size - 6));
    ASSERT_EQ(file.write("\nWort\n"), 6);
}

#ifdef Q_OS_UNIX
// Bytes this process has read from files so far. Only Linux counts them
// for a process (Wine's Windows does not).
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = io.readLine(); // "rchar: N"
    return line.mid(line.indexOf(' ') + 1).trimmed().toLongLong();
}
#endif

} // namespace

TEST(ListFileEncodings, EachFileAndLineIsDecodedAsItWasSaved)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        std::vector<QString> expected;
    } cases[] = {
        {"UTF-16 LE with its mark, CR LF", utf16le(u"Bär\r\nStraße\r\nKatze"),
         words({u"Bär", u"Straße", u"Katze"})},
        {"UTF-16 BE with its mark, LF and CR", utf16be(u"Bär\nStraße\rKatze\r\n"),
         words({u"Bär", u"Straße", u"Katze"})},
        {"UTF-16: empty lines skipped, a later mark is a character",
         utf16le(u"\r\n\r\nEins\n\n\uFEFFZwei"), words({u"Eins", u"\uFEFFZwei"})},
        {"UTF-16: a pair of surrogates is one character", utf16le(u"Katze\U0001F408"),
         words({u"Katze\U0001F408"})},
        {"UTF-16: an unpaired surrogate is a broken character",
         utf16le(u"Ka\xD800tze\r\nMa\xDC00us"), words({u"Ka\uFFFDtze", u"Ma\uFFFDus"})},
        {"UTF-16: a lone last byte is a broken character", utf16le(u"Haus\r\nMaus") + "x",
         words({u"Haus", u"Maus\uFFFD"})},
        {"UTF-16 without a mark is no UTF-16", utf16(u"Hund", true), {}},
        {"UTF-8 and Windows-1252 lines in one file",
         "B\xC3\xA4r\r\nM\xFC"
         "cke\r\nStra\xC3\x9F"
         "e\r\n\xC4pfel",
         words({u"Bär", u"Mücke", u"Straße", u"Äpfel"})},
        {"the UTF-8 mark before a Windows-1252 line is dropped",
         "\xEF\xBB\xBFM\xFC"
         "cke",
         words({u"Mücke"})},
        {"decomposed accents are composed",
         "Ba\xCC\x88r\nCafe\xCC\x81\nA\xCC\x8A"
         "land",
         words({u"Bär", u"Café", u"Åland"})},
        {"a decomposed umlaut alone", "o\xCC\x88\r\nU\xCC\x88", words({u"ö", u"Ü"})},
        {"the Kelvin sign is the letter K", "\xE2\x84\xAA", words({u"K"})},
        {"an emoji and a letter with an accent of its own stay whole",
         "Katze\xF0\x9F\x90\x88\nq\xCC\x81x", words({u"Katze\U0001F408", u"q\u0301x"})},
        {"the capital sharp s", "GRO\xE1\xBA\x9E", words({u"GROẞ"})},
        {"a tab is part of a word", "Haus\tMaus", words({u"Haus\tMaus"})},
    };
    for (const auto &c : cases) {
        const ListFileContent content = readBytes(c.bytes);
        EXPECT_TRUE(content.ok()) << c.name;
        EXPECT_EQ(content.words, c.expected) << c.name;
    }
}

TEST(ListFileEncodings, LinesWithoutABoardLetterOrWithAControlAreSkippedAndCounted)
{
    static constexpr char kControls[] =
        "Ha\0us\nHa\x01us\nHa\x1Fus\nHa\x7Fus\nHa\x81us\nHa\x9Dus\nHaus";
    const struct
    {
        const char *name;
        QByteArray bytes;
        std::vector<QString> expected;
        int wordless;
    } cases[] = {
        {"digits, signs and blanks", "123\r\n1-2\r\n   \r\n\t\r\nHaus\r\n- 7 -", words({u"Haus"}),
         5},
        {"other letters and signs in UTF-8",
         "\xC3\xA9\xC3\xA8\n\xE2\x82\xAC\n\xF0\x9F\x90\x88\n\xD0\x9A\xD0\xBE\xD1\x82\nq\xCC\x81",
         {},
         5},
        {"other letters and signs in Windows-1252", "\xE9\xE8\n\x80\n\x97\n\xC5", {}, 4},
        {"control bytes", QByteArray(kControls, sizeof kControls - 1), words({u"Haus"}), 6},
        {"C1 controls and the line and paragraph separators in UTF-8",
         "Ha\xC2\x80us\nHa\xC2\x9Fus\nHa\xE2\x80\xA8us\nHa\xE2\x80\xA9us\nHaus", words({u"Haus"}),
         4},
        {"a control in a long line", "Haus" + QByteArray(100, 'x') + "\x01\nHaus", words({u"Haus"}),
         1},
        {"letters that an accent or a skin tone makes other characters",
         "a\xCC\x88\xCC\x81\nA\xCC\x8A\nx\xF0\x9F\x8F\xBB\n\xD8\x80"
         "a\nx\xCC\x81y",
         words({u"x\u0301y"}), 4},
        {"invisible format characters take no letter off the board",
         "B\xE2\x80\x8D\nAuf\xE2\x80\x8Clage\na\xF3\xA0\x84\x80\n\xE2\x81\xA0"
         "a\n\xE2\x80\x8B\n\xC2\xAD\xC2\xAD\n1\xE2\x80\x8C"
         "2",
         words({u"B\u200D", u"Auf\u200Clage", u"a\U000E0100", u"\u2060a"}), 3},
        // U+0600 and U+110BD join the letter after them, a spacing mark the one
        // before it; U+0600 after a letter and U+FEFF before one join none.
        {"letters that a sign before or a spacing mark after makes other characters",
         "\xD8\x80"
         "a\n\xD8\x80"
         "ab\n\xF0\x91\x82\xBD"
         "a\na\xE0\xA4\x83\na\xD8\x80\n\xEF\xBB\xBF"
         "a",
         words({u"\u0600ab", u"a\u0600", u"\uFEFFa"}), 3},
        {"UTF-16 lines",
         utf16le(u"123\r\nHa\x0007us\r\n\U0001F408\r\nMaus\r\nq\u0301\r\nHa\u0085us\r\nHa\u2028us"),
         words({u"Maus"}), 6},
        {"UTF-16: a letter that a sign before it joins",
         utf16le(u"\u0600a\r\n\u0600ab\r\n\U000110BDa\r\na\u0600"),
         words({u"\u0600ab", u"a\u0600"}), 2},
        // U+0F73 TIBETAN VOWEL SIGN II is two marks once decomposed.
        {"more than 30 marks in a row",
         "Hause" + repeated("\xCC\x81", 31) + "\nHause" + repeated("\xCC\x81", 30) + "\nHause"
             + repeated("\xE0\xBD\xB3", 16) + "\nHaus" + repeated("e\xCC\x81", 40),
         {QStringLiteral("Haus\u00E9") + QString(29, QChar(0x301)),
          QStringLiteral("Haus") + QString(40, QChar(0xE9))},
         2},
        {"only skipped lines", "1\n2\n3\n", {}, 3},
    };
    for (const auto &c : cases) {
        const ListFileContent content = readBytes(c.bytes);
        EXPECT_TRUE(content.ok()) << c.name;
        EXPECT_EQ(content.words, c.expected) << c.name;
        EXPECT_EQ(content.wordlessLines, c.wordless) << c.name;
        EXPECT_EQ(content.overlongLines, 0) << c.name;
        EXPECT_EQ(content.skippedLines(), c.wordless) << c.name;
    }
}

// Each byte alone on a line, and after an a: a board letter gives two
// words, a control none, any other character one (the a with it).
TEST(ListFileEncodings, EveryWindows1252ByteIsABoardLetterAControlOrNeither)
{
    const QString boardLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                       "\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF");
    const std::vector<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b <= 0xFF; ++b) {
        if (b == '\r' || b == '\n')
            continue;
        const char byte = static_cast<char>(b);
        const ListFileContent content =
            readBytes(QByteArray(1, byte) + "\r\na" + QByteArray(1, byte) + "\r\n");
        const bool letter = b < 0x100 && boardLetters.contains(QChar(char16_t(b)));
        const bool control =
            b < 0x20 ? b != '\t' : b == 0x7F || std::count(undefined.begin(), undefined.end(), b);
        const std::size_t words = letter ? 2 : control ? 0 : 1;
        EXPECT_EQ(content.words.size(), words) << "byte 0x" << std::hex << b;
        EXPECT_EQ(content.wordlessLines, static_cast<int>(2 - words)) << "byte 0x" << std::hex << b;
    }
}

// Each code point after an a, in UTF-8 and in UTF-16: a word, or a line
// skipped for its control character. The edges of every range of
// controls, and their neighbours.
TEST(ListFileEncodings, ControlsAreControlsInEveryEncoding)
{
    const struct
    {
        char32_t c;
        bool control;
    } cases[] = {
        {0x0000, true},  {0x0008, true},  {0x0009, false}, {0x000B, true},
        {0x001F, true},  {0x0020, false}, {0x007E, false}, {0x007F, true},
        {0x0080, true},  {0x0085, true},  {0x009F, true},  {0x00A0, false},
        {0x2027, false}, {0x2028, true},  {0x2029, true},  {0x202F, false},
    };
    for (const auto &c : cases) {
        const QString line = QStringLiteral("a") + QChar(char16_t(c.c));
        for (const QByteArray &bytes : {line.toUtf8(), QByteArray("\xFF\xFE") + utf16(line, true),
                                        QByteArray("\xFE\xFF") + utf16(line, false)}) {
            const ListFileContent content = readBytes(bytes);
            EXPECT_EQ(content.words,
                      c.control ? std::vector<QString>{} : std::vector<QString>{line})
                << "U+" << std::hex << unsigned(c.c) << " in " << bytes.toHex().toStdString();
            EXPECT_EQ(content.wordlessLines, c.control ? 1 : 0)
                << "U+" << std::hex << unsigned(c.c);
        }
    }
}

TEST(ListFileEncodings, TheLengthLimitCountsCharactersAsAPlayerSeesThem)
{
    const auto line = [](const char *character, int count) {
        return repeated(character, count) + "\r\n";
    };
    const auto utf16Line = [](const char16_t *character, int count) {
        QString s;
        for (int i = 0; i < count; ++i)
            s += text(character);
        return utf16(s, true) + utf16(u"\r\n", true);
    };
    const struct
    {
        const char *name;
        QByteArray bytes;
        int words;
        int overlong;
    } cases[] = {
        {"60 ä in UTF-8 (120 bytes)", line("\xC3\xA4", 60), 1, 0},
        {"80 ä in UTF-8", line("\xC3\xA4", 80), 1, 0},
        {"81 ä in UTF-8", line("\xC3\xA4", 81), 0, 1},
        {"80 ä in Windows-1252", line("\xE4", 80), 1, 0},
        {"81 ä in Windows-1252", line("\xE4", 81), 0, 1},
        {"80 W", line("W", 80), 1, 0},
        {"81 W", line("W", 81), 0, 1},
        {"an a and 79 decomposed é", "a" + line("e\xCC\x81", 79), 1, 0},
        {"81 decomposed é", line("e\xCC\x81", 81), 0, 1},
        {"an a and 79 emoji (317 bytes)", "a" + line("\xF0\x9F\x90\x88", 79), 1, 0},
        {"an a and 80 emoji", "a" + line("\xF0\x9F\x90\x88", 80), 0, 1},
        {"UTF-16: 80 ä", "\xFF\xFE" + utf16Line(u"ä", 80), 1, 0},
        {"UTF-16: 81 ä", "\xFF\xFE" + utf16Line(u"ä", 81), 0, 1},
        {"UTF-16: an a and 79 q with an accent",
         "\xFF\xFE" + utf16(u"a", true) + utf16Line(u"q\u0301", 79), 1, 0},
        {"an a and 79 euro signs", "a" + line("\xE2\x82\xAC", 79), 1, 0},
        {"an a and 80 euro signs", "a" + line("\xE2\x82\xAC", 80), 0, 1},
        {"UTF-16: an a and 80 euro signs", "\xFF\xFE" + utf16(u"a", true) + utf16Line(u"€", 80), 0,
         1},
        {"an x and 80 ä (161 bytes)", "x" + line("\xC3\xA4", 80), 0, 1},
        {"format characters are no characters of their own",
         line("a\xE2\x80\x8C", 80)
             + line("\xC2\xAD"
                    "a",
                    80),
         2, 0},
        {"an a with 1000 accents is one character", "a" + line("\xCC\x81", 1000), 0, 0},
        // 1280 code units at most, 16 a character, whatever the line holds.
        {"an a with 1279 joiners", "a" + line("\xE2\x80\x8D", 1279), 1, 0},
        {"an a with 1280 joiners", "a" + line("\xE2\x80\x8D", 1280), 0, 1},
        {"UTF-16: an a with 1280 joiners",
         "\xFF\xFE" + utf16(u"a", true) + utf16Line(u"\u200D", 1280), 0, 1},
        {"one line of a megabyte", line("x", 1 << 20), 0, 1},
    };
    for (const auto &c : cases) {
        const ListFileContent content = readBytes(c.bytes);
        EXPECT_TRUE(content.ok()) << c.name;
        EXPECT_EQ(static_cast<int>(content.words.size()), c.words) << c.name;
        EXPECT_EQ(content.overlongLines, c.overlong) << c.name;
    }
}

TEST(ListFileEncodings, AUtf16FileKeepsAtMostTheMaximumNumberOfWords)
{
    QString s;
    for (int i = 0; i < 40000; ++i)
        s += QStringLiteral("Wort%1\r\n").arg(i);
    const ListFileContent content = readBytes(QByteArray("\xFE\xFF") + utf16(s, false));
    ASSERT_TRUE(content.ok());
    ASSERT_EQ(content.words.size(), 32767u);
    EXPECT_EQ(content.words.back(), QStringLiteral("Wort32766"));
    EXPECT_TRUE(content.moreThanMaxWords);
}

TEST(ListFileEncodings, AFileAbove2MiBIsRefusedUnread)
{
    constexpr qint64 kLimit = 2LL * 1024 * 1024;
    TempFolder folder;
    const struct
    {
        const char *name;
        qint64 size;
        ListFileContent::Status status;
    } cases[] = {
        {"GRENZE.TXT", kLimit, ListFileContent::Status::Ok},
        {"DARUEBER.TXT", kLimit + 1, ListFileContent::Status::TooLarge},
        {"RIESIG.TXT", 8LL * 1024 * 1024 * 1024, ListFileContent::Status::TooLarge},
    };
    for (const auto &c : cases) {
        const QString path = folder.path(QString::fromLatin1(c.name));
        writeSparse(path, c.size);
#ifdef Q_OS_UNIX
        const qint64 readBefore = bytesReadSoFar();
#endif
        const ListFileContent content = readListFile(path);
        EXPECT_EQ(content.status, c.status) << c.name;
        const bool read = c.status == ListFileContent::Status::Ok;
#ifdef Q_OS_UNIX
        const qint64 readNow = bytesReadSoFar() - readBefore;
        if (read)
            EXPECT_GE(readNow, c.size) << c.name;
        else
            EXPECT_LT(readNow, 4096) << c.name << ": refused by its size, not read";
#endif
        EXPECT_EQ(content.words, read ? words({u"Wort"}) : std::vector<QString>{}) << c.name;
        QFile::remove(path);
    }
}
