#include "words/listfilereader.h"

#include "platform/core/fileaccess.h"
#include "platform/core/filenames.h"
#include "platform/core/listfiledecoder.h"
#include "platform/core/text.h"
#include "words/boardletters.h"

#include <algorithm>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView kUtf16LittleEndianMark = "\xFF\xFE";
constexpr QByteArrayView kUtf16BigEndianMark = "\xFE\xFF";

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Calls take(line) for each line of text, the empty ones left out, until it
// returns false.
template <typename View, typename Take>
void forEachLine(View text, Take take)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        if (!atEnd && !isLineEnd(text[i]))
            continue;
        if (i > start && !take(text.sliced(start, i - start)))
            return;
        // CR LF is one line end; LF CR is two.
        if (!atEnd && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

// A control character but tab, which a word may hold (the bytes that
// Windows-1252 leaves undefined land among the controls too).
bool isControlButTab(QChar c)
{
    return c != u'\t' && text::isControl(c.unicode());
}

// The code point at i, a surrogate pair as one; i is left at its last unit.
char32_t codePointAt(QStringView text, qsizetype &i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[++i]);
    return c.unicode();
}

// Marks are counted in each code point's canonical decomposition, for that
// is what normalising sorts: U+0F73 TIBETAN VOWEL SIGN II, no mark itself,
// is two of them.
bool holdsLongRunOfMarks(QStringView line)
{
    int run = 0;
    const auto count = [&run](char32_t c) { run = QChar::combiningClass(c) == 0 ? 0 : run + 1; };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char32_t c = codePointAt(line, i);
        if (QChar::decompositionTag(c) != QChar::Canonical) {
            count(c);
        } else {
            const QString parts = QChar::decomposition(c);
            for (qsizetype k = 0; k < parts.size(); ++k)
                count(codePointAt(parts, k));
        }
        if (run > ListFile::maxMarksInARow)
            return true;
    }
    return false;
}

class LineJudge
{
public:
    // Returns false once the list is full and a further word came: the rest
    // of the file need not be read.
    bool judge(QString line);

    ListFileContent content;
};

bool LineJudge::judge(QString line)
{
    if (line.size() > ListFile::maxLineUnits) {
        ++content.overlongLines;
        return true;
    }
    if (std::any_of(line.begin(), line.end(), isControlButTab)) {
        ++content.wordlessLines;
        return true;
    }
    std::size_t characters = 0;
    bool boardLetter = false;
    if (text::eachUnitIsACharacter(line)) {
        // Such a line (below U+0300, as most are) is in NFC already, and
        // each of its code units is a character.
        characters = static_cast<std::size_t>(line.size());
        boardLetter =
            std::any_of(line.begin(), line.end(), [](QChar c) { return isBoardLetter(c); });
    } else {
        if (holdsLongRunOfMarks(line)) {
            ++content.wordlessLines;
            return true;
        }
        line = line.normalized(QString::NormalizationForm_C);
        const std::vector<QStringView> split = text::characters(line);
        characters = split.size();
        boardLetter =
            std::any_of(split.begin(), split.end(), [](QStringView c) { return isBoardLetter(c); });
    }
    if (characters > std::size_t{ListFile::maxWordCharacters}) {
        ++content.overlongLines;
        return true;
    }
    if (!boardLetter) {
        ++content.wordlessLines;
        return true;
    }
    if (content.words.size() == std::size_t{ListFile::maxWords}) {
        content.moreThanMaxWords = true;
        return false;
    }
    content.words.push_back(std::move(line));
    return true;
}

ListFileContent failure(ListFileContent::Status status)
{
    ListFileContent content;
    content.status = status;
    return content;
}

// Steps 1 and 2 of the reading: take(line) for each line decoded, empty ones
// left out, until it returns false.
template <typename Take>
void forEachDecodedLine(QByteArrayView bytes, Take take)
{
    const bool littleEndian = bytes.startsWith(kUtf16LittleEndianMark);
    if (littleEndian || bytes.startsWith(kUtf16BigEndianMark)) {
        const QString text = decodeUtf16(bytes.sliced(2), littleEndian);
        forEachLine(QStringView(text), [&](QStringView line) { return take(line.toString()); });
    } else {
        if (bytes.startsWith(kUtf8ByteOrderMark))
            bytes = bytes.sliced(kUtf8ByteOrderMark.size());
        forEachLine(bytes, [&](QByteArrayView line) { return take(decodeEightBitLine(line)); });
    }
}

} // namespace

void forEachListLine(QByteArrayView bytes, const std::function<bool(QString)> &take)
{
    forEachDecodedLine(bytes, take);
}

ListFileContent readListText(QByteArrayView bytes)
{
    LineJudge judge;
    forEachDecodedLine(bytes, [&judge](QString line) { return judge.judge(std::move(line)); });
    return std::move(judge.content);
}

ListFileContent readListFile(const QString &path)
{
    return readListFileAt(fileSystemName(path));
}

ListFileContent readListFileAt(const QByteArray &native)
{
    using Outcome = fileaccess::FileBytes::Outcome;
    const fileaccess::FileBytes file = fileaccess::readRegularFile(native, ListFile::maxFileBytes);
    switch (file.outcome) {
    case Outcome::Read: return readListText(file.bytes);
    case Outcome::ReadError: {
        // What was read before a failure is read as a list and kept with it.
        ListFileContent partial = readListText(file.bytes);
        partial.status = ListFileContent::Status::ReadError;
        return partial;
    }
    case Outcome::Missing: return failure(ListFileContent::Status::Missing);
    case Outcome::NotRegularFile: return failure(ListFileContent::Status::NotRegularFile);
    case Outcome::CannotOpen: return failure(ListFileContent::Status::CannotOpen);
    case Outcome::TooLarge: return failure(ListFileContent::Status::TooLarge);
    }
    return failure(ListFileContent::Status::ReadError);
}
