#include "platform/core/fileaccess.h"

#include "platform/core/boundedread.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileaccess {

namespace {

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

FileBytes failure(FileBytes::Outcome outcome)
{
    return FileBytes{outcome, {}};
}

} // namespace

FileBytes readRegularFile(const QByteArray &path, qint64 maxBytes)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer. The type is
    // checked on the open descriptor, so a file swapped in between cannot
    // slip past the check.
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            return failure(FileBytes::Outcome::Missing);
        return failure(FileBytes::Outcome::CannotOpen);
    }
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(FileBytes::Outcome::ReadError);
    if (!S_ISREG(info.st_mode))
        return failure(FileBytes::Outcome::NotRegularFile);
    if (info.st_size > maxBytes)
        return failure(FileBytes::Outcome::TooLarge);
    return readAtMost(maxBytes, [&fd](char *buffer, qint64 size) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer, static_cast<std::size_t>(size));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    });
}

std::vector<QByteArray> regularFileNames(const QString &folder)
{
    std::vector<QByteArray> names;
    // Read by the folder's own bytes: the toolkit's listing leaves out every
    // name that is not valid UTF-8, as old archives hold them. The entries
    // are looked at through the folder's handle, so a folder whose absolute
    // path is too long to be told is listed too.
    const QByteArray path = QFile::encodeName(folder);
    const int handle =
        ::open(path.isEmpty() ? "." : path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return names;
    DIR *dir = ::fdopendir(handle);
    if (!dir) {
        ::close(handle);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        // Files and links to files; folders, FIFOs and devices are left out.
        struct stat info = {};
        if (::fstatat(handle, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir); // and with it the handle
    return names;
}

} // namespace fileaccess
