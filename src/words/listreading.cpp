/*
 * Offers the same blocking file system calls in two ways: made on the spot, or packed into a job
 * for AwayWork together with one callback for the result and one for giving up.
 */
#include "words/listreading.h"

#include "platform/core/awaywork.h"

#include <utility>

void ListReadingAtOnce::read(const QByteArray &path, Read read)
{
    read(readListFileAt(path));
}

void ListReadingAtOnce::readNamed(const QDir &folder, const QString &name, Read read)
{
    read(readListFile(resolveInFolder(folder, name)));
}

void ListReadingAtOnce::list(const QDir &folder, Listed listed)
{
    listed(listFileNames(folder));
}

ListReadingAway::ListReadingAway(std::chrono::milliseconds patience)
    : m_work(std::make_unique<AwayWork>(patience))
{}

// Defined here, where AwayWork is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
ListReadingAway::~ListReadingAway() = default;

void ListReadingAway::read(const QByteArray &path, Read read)
{
    readAway([path] { return readListFileAt(path); }, std::move(read));
}

void ListReadingAway::readNamed(const QDir &folder, const QString &name, Read read)
{
    // The job holds copies of folder and name, as the caller's references may be gone when it
    // runs.
    readAway([folder, name] { return readListFile(resolveInFolder(folder, name)); },
             std::move(read));
}

void ListReadingAway::readAway(std::function<ListFileContent()> reading, Read read)
{
    // Both callbacks need read, so it is copied into each, not moved.
    m_work->run<ListFileContent>(std::move(reading), read, [read] {
        ListFileContent content;
        content.status = ListFileContent::Status::NotAnswering;
        read(std::move(content));
    });
}

void ListReadingAway::list(const QDir &folder, Listed listed)
{
    // Given up, this looks to listed just like an empty folder.
    m_work->run<std::vector<ListFileName>>([folder] { return listFileNames(folder); }, listed,
                                           [listed] { listed({}); });
}
