// The list-file reader on arbitrary bytes, fed in pieces whose sizes the
// input chooses. The reader takes short cuts for speed; its words and its
// count of skipped lines must be those of the reading rules applied
// plainly, line by line, as below, and the pieces never change the result.
#include "platform/core/germantext.h"
#include "platform/core/listfiledecoder.h"
#include "words/listfilereader.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The reader keeps at most this much of a line in memory; a longer line is
// over-long whatever it holds.
constexpr qsizetype kMaxLineUnits = 16000;

struct Plain
{
    std::vector<QString> words;
    int skipped = 0;
    bool moreThanMaxWords = false;
};

// Splits at CR LF, CR and LF; empty lines are left out.
template <typename Text>
std::vector<Text> linesOf(const Text &text)
{
    std::vector<Text> lines;
    qsizetype start = 0;
    const auto is = [&](qsizetype i, char16_t unit) {
        return i < text.size() && text[i] == static_cast<decltype(text[i])>(unit);
    };
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !is(i, u'\r') && !is(i, u'\n'))
            continue;
        if (i > start)
            lines.push_back(text.mid(start, i - start));
        if (is(i, u'\r') && is(i + 1, u'\n'))
            ++i;
        start = i + 1;
    }
    return lines;
}

// A line as text, or a null text when it is over-long by its size alone.
std::vector<QString> decodedLines(const QByteArray &bytes)
{
    std::vector<QString> result;
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QString units;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]);
            const auto b = static_cast<unsigned char>(bytes[i + 1]);
            units += QChar(static_cast<char16_t>(littleEndian ? b << 8 | a : a << 8 | b));
        }
        if (bytes.size() % 2 == 1)
            units += QChar::ReplacementCharacter;
        for (const QString &line : linesOf(units))
            result.push_back(line.size() > kMaxLineUnits ? QString() : decodeUtf16Units(line));
        return result;
    }
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    for (const QByteArray &line : linesOf(text)) {
        if (line.size() > kMaxLineUnits)
            result.push_back(QString());
        else
            result.push_back(isNonAsciiUtf8(line) ? decodeUtf8(line) : decodeWindows1252(line));
    }
    return result;
}

Plain readPlainly(const QByteArray &bytes)
{
    Plain plain;
    for (const QString &line : decodedLines(bytes)) {
        const bool control = line.isNull() || std::any_of(line.begin(), line.end(), [](QChar c) {
                                 return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F;
                             });
        const QString text = line.normalized(QString::NormalizationForm_C);
        const std::vector<QStringView> characters = german::characters(text);
        const bool letter = std::any_of(characters.begin(), characters.end(),
                                        [](QStringView c) { return german::isBoardLetter(c); });
        if (control || !letter || characters.size() > std::size_t{ListFile::maxWordCharacters}) {
            ++plain.skipped;
        } else if (plain.words.size() == std::size_t{ListFile::maxWords}) {
            plain.moreThanMaxWords = true;
            break;
        } else {
            plain.words.push_back(text);
        }
    }
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);

    ListFileParser whole;
    whole.feed(bytes, length);
    const ListFileContent expected = whole.finish();

    ListFileParser pieces;
    for (qsizetype at = 0; at < length; at += static_cast<qsizetype>(piece)) {
        if (!pieces.feed(bytes + at,
                         std::min<qsizetype>(static_cast<qsizetype>(piece), length - at)))
            break;
    }
    const ListFileContent content = pieces.finish();

    if (content.words != expected.words || content.overlongLines != expected.overlongLines
        || content.wordlessLines != expected.wordlessLines
        || content.moreThanMaxWords != expected.moreThanMaxWords) {
        std::fprintf(stderr, "pieces of %zu bytes change the result\n", piece);
        std::abort();
    }
    const Plain plain = readPlainly(QByteArray(bytes, length));
    if (content.words != plain.words) {
        std::fprintf(stderr, "%zu words, read plainly %zu\n", content.words.size(),
                     plain.words.size());
        std::abort();
    }
    if (content.moreThanMaxWords != plain.moreThanMaxWords
        || (!plain.moreThanMaxWords && content.skippedLines() != plain.skipped)) {
        std::fprintf(stderr, "%d lines skipped, read plainly %d\n", content.skippedLines(),
                     plain.skipped);
        std::abort();
    }
    return 0;
}
