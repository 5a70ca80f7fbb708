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
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n' && m_afterCarriageReturn) {
            // The LF of a CR LF pair: the line already ended at the CR.
            m_afterCarriageReturn = false;
            continue;
        }
        m_afterCarriageReturn = c == '\r';
        if (c == '\r' || c == '\n') {
            endLine();
            if (m_full)
                return false;
            continue;
        }
        if (m_lineTooLong)
            continue;
        if (m_line.size() >= ListFile::maxWordBytes) {
            m_lineTooLong = true;
            m_line.clear();
            continue;
        }
        m_line.append(c);
    }
    return true;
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
    if (m_line.isEmpty())
        return;
    if (static_cast<int>(m_lines.size()) == ListFile::maxWords) {
        m_full = true;
        m_line.clear();
        return;
    }
    if (m_lines.empty())
        m_firstKeptIsFirstLine = firstLine;
    m_lines.push_back(std::move(m_line));
    m_line = QByteArray();
}

ListFileContent ListFileParser::finish()
{
    if (!m_full)
        endLine(); // the last line needs no line end

    ListFileContent content;
    content.moreThanMaxWords = m_full;
    content.overlongLines = m_overlong;

    const bool utf8 = m_utf8.isCompleteAndValid() && m_utf8.sawNonAscii();
    if (utf8 && m_firstKeptIsFirstLine && m_lines.front().startsWith(kUtf8ByteOrderMark)) {
        m_lines.front().remove(0, kUtf8ByteOrderMark.size());
        if (m_lines.front().isEmpty())
            m_lines.erase(m_lines.begin());
    }
    content.words.reserve(m_lines.size());
    for (const QByteArray &line : m_lines)
        content.words.push_back(utf8 ? decodeUtf8(line) : decodeWindows1252(line));
    m_lines.clear();
    return content;
}

namespace {

ListFileContent failure(ListFileContent::Status status)
{
    ListFileContent content;
    content.status = status;
    return content;
}

// What was read before a read failure is kept with the failure.
ListFileContent partialAfterReadError(ListFileParser &parser)
{
    ListFileContent partial = parser.finish();
    partial.status = ListFileContent::Status::ReadError;
    return partial;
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

ListFileContent readFromDescriptor(int fd)
{
    ListFileParser parser;
    std::array<char, kChunkSize> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return partialAfterReadError(parser);
        }
        if (n == 0 || !parser.feed(buffer.data(), n))
            break;
    }
    return parser.finish();
}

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
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(ListFileContent::Status::ReadError);
    if (!S_ISREG(info.st_mode))
        return failure(ListFileContent::Status::NotRegularFile);
    return readFromDescriptor(fd.get());
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failure(ListFileContent::Status::Missing);
    if (!info.isFile())
        return failure(ListFileContent::Status::NotRegularFile);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ListFileContent::Status::CannotOpen);
    ListFileParser parser;
    std::array<char, kChunkSize> buffer{};
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return partialAfterReadError(parser);
        if (n == 0 || !parser.feed(buffer.data(), n))
            break;
    }
    return parser.finish();
#endif
}
