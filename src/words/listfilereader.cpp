#include "words/listfilereader.h"

#include "platform/germantext.h"
#include "platform/listfiledecoder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr qsizetype kChunkSize = 64 * 1024;

// A line is held in memory up to this many bytes (in a UTF-16 file: code
// units): room for maxWordCharacters characters of 16 each, far more than
// a letter with its accents or an emoji takes. A longer line is over-long
// whatever it holds, so no line can fill the memory.
constexpr std::size_t kMaxLineUnits = std::size_t{ListFile::maxWordCharacters} * 16;

constexpr char16_t kKelvinSign = u'\u212A'; // NFC turns it into the letter K

bool isControl(char16_t u)
{
    return (u < 0x20 && u != u'\t') || u == 0x7F;
}

bool isAsciiLetter(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

const char *findLineEnd(const char *p, const char *end)
{
    while (p < end && !isLineEnd(*p))
        ++p;
    return p;
}

// What a line of an 8-bit file holds, from one pass over its bytes.
struct ByteScan
{
    bool control = false;
    bool asciiLetter = false;
    bool nonAscii = false;
};

ByteScan scanBytes(std::string_view line)
{
    ByteScan scan;
    for (const char byte : line) {
        const auto b = static_cast<unsigned char>(byte);
        if (isControl(b)) {
            scan.control = true;
            break;
        }
        scan.asciiLetter = scan.asciiLetter || isAsciiLetter(b);
        scan.nonAscii = scan.nonAscii || b >= 0x80;
    }
    return scan;
}

// Whether a line without an ASCII letter may still hold a board letter once
// decoded and normalised: Ä Ö Ü ä ö ü ß and the capital sharp s as they are
// encoded, and the Kelvin sign. Lines that cannot are skipped without being
// decoded, so a huge file of such lines reads fast.
bool mayHoldBoardLetter(std::string_view line, bool utf8)
{
    if (!utf8)
        return line.find_first_of("\xC4\xD6\xDC\xE4\xF6\xFC\xDF") != std::string_view::npos;
    for (const std::string_view encoded :
         {"\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F",
          "\xE1\xBA\x9E", "\xE2\x84\xAA"}) {
        if (line.find(encoded) != std::string_view::npos)
            return true;
    }
    return false;
}

bool mayHoldBoardLetter(std::u16string_view units)
{
    for (const char16_t u : units) {
        if (u == kKelvinSign || german::isBoardLetter(QChar(u)))
            return true;
    }
    return false;
}

} // namespace

bool ListFileParser::feed(const char *data, qsizetype size)
{
    if (m_full)
        return false;
    const char *p = data;
    const char *const end = data + size;
    if (m_encoding == Encoding::Undecided) {
        while (p < end && m_head.size() < kUtf8ByteOrderMark.size())
            m_head.push_back(*p++);
        decideEncoding(false);
        if (m_encoding == Encoding::Undecided)
            return true;
    }
    if (m_encoding == Encoding::EightBit)
        feedEightBit(p, end);
    else
        feedUtf16(p, end);
    return !m_full;
}

void ListFileParser::decideEncoding(bool atEnd)
{
    const std::string_view head(m_head);
    // Each mark, as far as the bytes so far go, could still be the start.
    const auto couldBe = [&](std::string_view mark) {
        return mark.starts_with(head.substr(0, std::min(head.size(), mark.size())));
    };
    if (head.starts_with(kUtf16LittleEndianMark)) {
        m_encoding = Encoding::Utf16LittleEndian;
        m_head.erase(0, kUtf16LittleEndianMark.size());
    } else if (head.starts_with(kUtf16BigEndianMark)) {
        m_encoding = Encoding::Utf16BigEndian;
        m_head.erase(0, kUtf16BigEndianMark.size());
    } else if (head.starts_with(kUtf8ByteOrderMark)) {
        m_encoding = Encoding::EightBit;
        m_head.erase(0, kUtf8ByteOrderMark.size());
    } else if (atEnd
               || !(couldBe(kUtf8ByteOrderMark) || couldBe(kUtf16LittleEndianMark)
                    || couldBe(kUtf16BigEndianMark))) {
        m_encoding = Encoding::EightBit;
    } else {
        return;
    }
    const std::string rest = std::move(m_head);
    m_head.clear();
    if (m_encoding == Encoding::EightBit)
        feedEightBit(rest.data(), rest.data() + rest.size());
    else
        feedUtf16(rest.data(), rest.data() + rest.size());
}

void ListFileParser::feedEightBit(const char *p, const char *const end)
{
    while (p < end && !m_full) {
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (*p == '\n') {
                ++p; // the LF of a CR LF pair: the line already ended at the CR
                continue;
            }
        }
        if (m_line.empty() && !m_lineTooLong) {
            // Between two lines every line end only adds an empty line, which
            // is skipped: a file of nothing but line ends reads at once.
            while (p < end && isLineEnd(*p))
                ++p;
        }
        const char *const lineEnd = findLineEnd(p, end);
        const auto length = static_cast<std::size_t>(lineEnd - p);
        if (!m_lineTooLong && m_line.size() + length > kMaxLineUnits) {
            m_lineTooLong = true;
            m_line.clear();
        }
        if (!m_lineTooLong)
            m_line.append(p, length);
        if (lineEnd == end)
            return;
        m_afterCarriageReturn = *lineEnd == '\r';
        endEightBitLine();
        p = lineEnd + 1;
    }
}

void ListFileParser::feedUtf16(const char *p, const char *const end)
{
    const bool littleEndian = m_encoding == Encoding::Utf16LittleEndian;
    while (p < end && !m_full) {
        char first = 0;
        if (m_hasOddByte) {
            first = m_oddByte;
            m_hasOddByte = false;
        } else {
            first = *p++;
            if (p == end) {
                m_oddByte = first;
                m_hasOddByte = true;
                return;
            }
        }
        const char second = *p++;
        const auto low = static_cast<unsigned char>(littleEndian ? first : second);
        const auto high = static_cast<unsigned char>(littleEndian ? second : first);
        const auto unit = static_cast<char16_t>(high << 8 | low);

        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (unit == u'\n')
                continue;
        }
        if (unit == u'\r' || unit == u'\n') {
            m_afterCarriageReturn = unit == u'\r';
            endUtf16Line();
        } else if (!m_lineTooLong) {
            if (m_units.size() == kMaxLineUnits) {
                m_lineTooLong = true;
                m_units.clear();
            } else {
                m_units.push_back(unit);
            }
        }
    }
}

void ListFileParser::endEightBitLine()
{
    if (m_lineTooLong) {
        ++m_overlong;
        m_lineTooLong = false;
        return;
    }
    if (m_line.empty())
        return;
    const std::string_view line(m_line);
    const ByteScan scan = scanBytes(line);
    const QByteArrayView bytes(line.data(), static_cast<qsizetype>(line.size()));
    if (scan.control) {
        ++m_wordless;
    } else {
        const bool utf8 = scan.nonAscii && isNonAsciiUtf8(bytes);
        if (!scan.asciiLetter && !(scan.nonAscii && mayHoldBoardLetter(line, utf8)))
            ++m_wordless;
        else if (utf8)
            takeText(decodeUtf8(bytes), false);
        // ASCII and Windows-1252 have no combining accents: each byte is a
        // character of its own, and the text is in NFC already.
        else if (line.size() > std::size_t{ListFile::maxWordCharacters})
            ++m_overlong;
        else
            takeText(decodeWindows1252(bytes), true);
    }
    m_line.clear();
}

void ListFileParser::endUtf16Line()
{
    if (m_lineTooLong) {
        ++m_overlong;
        m_lineTooLong = false;
        return;
    }
    if (m_units.empty())
        return;
    const std::u16string_view units(m_units);
    if (std::any_of(units.begin(), units.end(), isControl) || !mayHoldBoardLetter(units))
        ++m_wordless;
    else
        takeText(decodeUtf16Units(QStringView(units.data(), static_cast<qsizetype>(units.size()))),
                 false);
    m_units.clear();
}

void ListFileParser::takeText(QString text, bool eachUnitACharacter)
{
    qsizetype length = text.size();
    bool boardLetter = false;
    if (eachUnitACharacter) {
        boardLetter = std::any_of(text.cbegin(), text.cend(),
                                  [](QChar c) { return german::isBoardLetter(c); });
    } else {
        text = text.normalized(QString::NormalizationForm_C);
        const std::vector<QStringView> characters = german::characters(text);
        length = static_cast<qsizetype>(characters.size());
        boardLetter = std::any_of(characters.begin(), characters.end(),
                                  [](QStringView c) { return german::isBoardLetter(c); });
    }
    if (length > ListFile::maxWordCharacters) {
        ++m_overlong;
    } else if (!boardLetter) {
        ++m_wordless;
    } else if (m_words.size() == static_cast<std::size_t>(ListFile::maxWords)) {
        m_full = true;
    } else {
        m_words.push_back(std::move(text));
    }
}

ListFileContent ListFileParser::finish()
{
    if (m_encoding == Encoding::Undecided)
        decideEncoding(true);
    if (!m_full) {
        if (m_hasOddByte) {
            // Half a character at the end of a UTF-16 file: a broken one.
            m_hasOddByte = false;
            if (!m_lineTooLong)
                m_units.push_back(QChar::ReplacementCharacter);
        }
        // The last line needs no line end.
        if (m_encoding == Encoding::EightBit)
            endEightBitLine();
        else
            endUtf16Line();
    }

    ListFileContent content;
    content.words = std::move(m_words);
    content.moreThanMaxWords = m_full;
    content.overlongLines = m_overlong;
    content.wordlessLines = m_wordless;
    m_words.clear();
    return content;
}

namespace {

ListFileContent failure(ListFileContent::Status status)
{
    ListFileContent content;
    content.status = status;
    return content;
}

// Feeds what read(buffer, size) delivers into a parser until the end of the
// file, a full list or a failure (a negative count). What was read before a
// failure is kept with it.
template <typename Read>
ListFileContent parseChunks(Read read)
{
    ListFileParser parser;
    std::array<char, kChunkSize> buffer{};
    qint64 total = 0;
    for (;;) {
        // At most one byte beyond the limit: a file that grows past it while
        // it is read is refused as one that was too large from the start.
        const qint64 wanted = std::min<qint64>(static_cast<qint64>(buffer.size()),
                                               ListFile::maxFileBytes + 1 - total);
        const qint64 n = read(buffer.data(), wanted);
        if (n < 0) {
            ListFileContent partial = parser.finish();
            partial.status = ListFileContent::Status::ReadError;
            return partial;
        }
        total += n;
        if (total > ListFile::maxFileBytes)
            return failure(ListFileContent::Status::TooLarge);
        if (n == 0 || !parser.feed(buffer.data(), n))
            break;
    }
    return parser.finish();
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

} // namespace

ListFileContent readListFile(const QString &path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO must not wait for a writer. The type is
    // checked on the open descriptor, so a file swapped in between cannot
    // slip past the check.
    const QByteArray native = QFile::encodeName(path);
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
    return parseChunks([&fd](char *buffer, qint64 size) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, static_cast<std::size_t>(size));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    });
#else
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
    return parseChunks([&file](char *buffer, qint64 size) { return file.read(buffer, size); });
#endif
}
