#include "words/listfilereader.h"

#include "platform/core/listfiledecoder.h"
#include "platform/core/text.h"
#include "words/boardletters.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// The C0 controls but tab, DEL, the C1 controls (where the bytes that
// Windows-1252 leaves undefined land too) and the line and paragraph
// separators, which would break the masked word's line.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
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
    if (std::any_of(line.begin(), line.end(), isControl)) {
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

#ifdef Q_OS_UNIX

// Closes the descriptor on every path out.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

#endif

// A count of bytes read into memory, which never exceeds the size limit, as
// the size type of memory (32 bits wide in a browser).
qsizetype inMemory(qint64 count)
{
    return static_cast<qsizetype>(count);
}

// Reads with read(buffer, size) to the end of the file, a failure (a
// negative count) or beyond the size limit. What was read before a failure
// is read as a list and kept with it.
template <typename Read>
ListFileContent readAll(Read read)
{
    // One byte beyond the limit at most: a file that grows past it while it
    // is read is refused as one that was too large from the start.
    QByteArray bytes(ListFile::maxFileBytes + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = read(bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            ListFileContent partial = readListText(QByteArrayView(bytes).first(inMemory(total)));
            partial.status = ListFileContent::Status::ReadError;
            return partial;
        }
        total += n;
        if (total > ListFile::maxFileBytes)
            return failure(ListFileContent::Status::TooLarge);
        if (n == 0)
            return readListText(QByteArrayView(bytes).first(inMemory(total)));
    }
}

} // namespace

ListFileContent readListText(QByteArrayView bytes)
{
    LineJudge judge;
    const bool littleEndian = bytes.startsWith(kUtf16LittleEndianMark);
    if (littleEndian || bytes.startsWith(kUtf16BigEndianMark)) {
        const QString text = decodeUtf16(bytes.sliced(2), littleEndian);
        forEachLine(QStringView(text),
                    [&](QStringView line) { return judge.judge(line.toString()); });
    } else {
        if (bytes.startsWith(kUtf8ByteOrderMark))
            bytes = bytes.sliced(kUtf8ByteOrderMark.size());
        forEachLine(bytes,
                    [&](QByteArrayView line) { return judge.judge(decodeEightBitLine(line)); });
    }
    return std::move(judge.content);
}

ListFileContent readListFile(const QString &path)
{
    return readListFileAt(QFile::encodeName(path));
}

ListFileContent readListFileAt(const QByteArray &native)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO must not wait for a writer. The type is
    // checked on the open descriptor, so a file swapped in between cannot
    // slip past the check.
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            return failure(ListFileContent::Status::Missing);
        return failure(ListFileContent::Status::CannotOpen);
    }
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(ListFileContent::Status::ReadError);
    if (!S_ISREG(info.st_mode))
        return failure(ListFileContent::Status::NotRegularFile);
    if (info.st_size > ListFile::maxFileBytes)
        return failure(ListFileContent::Status::TooLarge);
    return readAll([&fd](char *buffer, qint64 size) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, static_cast<std::size_t>(size));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    });
#else
    const QString path = QFile::decodeName(native);
    const QFileInfo info(path);
    if (!info.exists())
        return failure(ListFileContent::Status::Missing);
    if (!info.isFile())
        return failure(ListFileContent::Status::NotRegularFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ListFileContent::Status::CannotOpen);
    if (file.size() > ListFile::maxFileBytes)
        return failure(ListFileContent::Status::TooLarge);
    return readAll([&file](char *buffer, qint64 size) { return file.read(buffer, size); });
#endif
}
