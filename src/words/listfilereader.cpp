#include "words/listfilereader.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);
constexpr qsizetype kChunkSize = 64 * 1024;
} // namespace

bool ListFileParser::feed(const char *data, qsizetype size)
{
    if (m_full)
        return false;
    m_utf8.feed(QByteArrayView(data, size));
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (*p == '\n') {
                ++p; // the LF of a CR LF pair: the line already ended at the CR
                continue;
            }
        }
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        appendToLine(p, lineEnd - p);
        if (lineEnd == end)
            break;
        m_afterCarriageReturn = *lineEnd == '\r';
        endLine();
        if (m_full)
            return false;
        p = lineEnd + 1;
    }
    return true;
}

void ListFileParser::appendToLine(const char *data, qsizetype size)
{
    if (m_lineTooLong || size == 0)
        return;
    if (m_buffer.size() - m_lineStart + size > ListFile::maxWordBytes) {
        m_lineTooLong = true;
        m_buffer.truncate(m_lineStart);
        return;
    }
    m_buffer.append(data, size);
}

void ListFileParser::endLine()
{
    const bool firstLine = m_currentIsFirstLine;
    m_currentIsFirstLine = false;
    if (m_lineTooLong) {
        ++m_overlong;
        m_lineTooLong = false;
        return;
    }
    const qsizetype length = m_buffer.size() - m_lineStart;
    if (length == 0)
        return;
    if (static_cast<int>(m_lines.size()) == ListFile::maxWords) {
        m_full = true;
        m_buffer.truncate(m_lineStart);
        return;
    }
    if (m_lines.empty())
        m_firstKeptIsFirstLine = firstLine;
    m_lines.emplace_back(m_lineStart, length);
    m_lineStart = m_buffer.size();
}

ListFileContent ListFileParser::finish()
{
    if (!m_full)
        endLine(); // the last line needs no line end

    ListFileContent content;
    content.moreThanMaxWords = m_full;
    content.overlongLines = m_overlong;

    const bool utf8 = m_utf8.isCompleteAndValid() && m_utf8.sawNonAscii();
    const QByteArrayView all(m_buffer);
    content.words.reserve(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        QByteArrayView line = all.sliced(m_lines[i].first, m_lines[i].second);
        if (i == 0 && utf8 && m_firstKeptIsFirstLine && line.startsWith(kUtf8ByteOrderMark)) {
            line = line.sliced(kUtf8ByteOrderMark.size());
            if (line.isEmpty())
                continue;
        }
        content.words.push_back(utf8 ? decodeUtf8(line) : decodeWindows1252(line));
    }
    m_buffer.clear();
    m_lines.clear();
    m_lineStart = 0;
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
    for (;;) {
        const qint64 n = read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (n < 0) {
            ListFileContent partial = parser.finish();
            partial.status = ListFileContent::Status::ReadError;
            return partial;
        }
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
    return parseChunks([&file](char *buffer, qint64 size) { return file.read(buffer, size); });
#endif
}
