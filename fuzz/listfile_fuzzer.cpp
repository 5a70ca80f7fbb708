// The list-file reader on arbitrary bytes. Whatever the file holds, every
// word the reader keeps is one a player can play, and every line is
// accounted for: a word, a skipped line or an empty line.
#include "platform/core/text.h"
#include "words/boardletters.h"
#include "words/listfilereader.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &word = {})
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, qPrintable(word));
    std::abort();
}

struct LineCount
{
    qsizetype lines = 0;
    qsizetype empty = 0;
};

// Lines as the file's line ends make them, counted apart from the reader:
// a UTF-16 file's ends are code units, an 8-bit file's are bytes, which
// mean CR and LF in UTF-8 and Windows-1252 alike.
LineCount countLines(QByteArrayView bytes)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    const bool utf16 = littleEndian || bytes.startsWith("\xFE\xFF");
    std::vector<char16_t> units;
    if (utf16) {
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]);
            const auto b = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(static_cast<char16_t>(littleEndian ? b << 8 | a : a << 8 | b));
        }
        if (bytes.size() % 2 == 1)
            units.push_back(u'?'); // a broken character, part of the last line
    } else {
        const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        for (qsizetype i = start; i < bytes.size(); ++i)
            units.push_back(static_cast<unsigned char>(bytes[i]));
    }
    LineCount count;
    qsizetype length = 0;
    for (std::size_t i = 0; i <= units.size(); ++i) {
        if (i < units.size() && units[i] != u'\r' && units[i] != u'\n') {
            ++length;
            continue;
        }
        // The end of the file ends a line only when the line holds something.
        if (i < units.size() || length > 0) {
            ++count.lines;
            count.empty += length == 0;
        }
        if (i + 1 < units.size() && units[i] == u'\r' && units[i + 1] == u'\n')
            ++i;
        length = 0;
    }
    return count;
}

// C0 but tab, DEL, C1, and the line and paragraph separators.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

void checkWord(const QString &word)
{
    if (word.isEmpty())
        fail("an empty word");
    if (word != word.normalized(QString::NormalizationForm_C))
        fail("a word not in NFC", word);
    if (std::any_of(word.begin(), word.end(), isControl))
        fail("a word with a control character", word);
    // A line holds at most 1280 code units, which NFC makes at most three
    // times as many.
    if (word.size() > 3 * 1280)
        fail("a word longer than a line may be", word);
    if (text::characters(word).size() > 80)
        fail("a word of more than 80 characters", word);
    const std::vector<QStringView> characters = text::characters(word);
    if (std::none_of(characters.begin(), characters.end(),
                     [](QStringView c) { return isBoardLetter(c); }))
        fail("a word without a board letter", word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ListFileContent content = readListText(bytes);
    if (!content.ok())
        fail("bytes in memory read as a failure");
    for (const QString &word : content.words)
        checkWord(word);
    if (content.words.size() > 32767)
        fail("more words than a list holds");

    const LineCount count = countLines(bytes);
    const auto judged =
        static_cast<qsizetype>(content.words.size()) + content.skippedLines() + count.empty;
    // A full list stops the reading at the first word beyond it.
    if (content.moreThanMaxWords ? judged >= count.lines : judged != count.lines) {
        std::fprintf(stderr, "%zu words, %d skipped and %lld empty of %lld lines\n",
                     content.words.size(), content.skippedLines(),
                     static_cast<long long>(count.empty), static_cast<long long>(count.lines));
        std::abort();
    }
    return 0;
}
