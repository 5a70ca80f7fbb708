/*
 * Merges word lists served beside the page with those of a wrapped reader. The constructor asks
 * for the index, and reads and listings pass through whenIndexIsKnown(), which runs them at once
 * or queues them until the answer has filled m_beside. A read then goes to fetch() when its name
 * is found there and to m_own otherwise, while a listing takes the names from m_own and lays those
 * of m_beside over them.
 */
#include "ui/pagelists.h"

#include "platform/core/filenames.h"

#include "words/listindex.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

QByteArray inFolder(QByteArrayView name)
{
    return QByteArray(PageListReading::kFolder.data(), PageListReading::kFolder.size()) + '/'
        + name.toByteArray();
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

} // namespace

ListFileContent listFileContentOf(const webpage::FileBytes &file)
{
    using Status = webpage::FileBytes::Status;
    ListFileContent content;
    switch (file.status) {
    // Returns at once because readListText() supplies the whole result, status included; the other
    // cases only translate a failure.
    case Status::Read: return readListText(file.bytes);
    case Status::Missing: content.status = ListFileContent::Status::Missing; break;
    case Status::TooLarge: content.status = ListFileContent::Status::TooLarge; break;
    case Status::Unreadable: content.status = ListFileContent::Status::ReadError; break;
    case Status::NotAnswering: content.status = ListFileContent::Status::NotAnswering; break;
    }
    return content;
}

PageListReading::PageListReading(std::unique_ptr<ListReading> own) : m_own(std::move(own))
{
    // Asked for at once, while the program sets up its window; an index is
    // read within a list file's limit, as it is a file of that kind.
    webpage::fetchPageFile(
        inFolder(QByteArrayView(kIndex.data(), kIndex.size())), ListFile::maxFileBytes,
        ListReadingAway::kPatience,
        [this, alive = std::weak_ptr<bool>(m_alive)](const webpage::FileBytes &index) {
            // Has to come first: the captured this dangles once the object is destroyed.
            if (alive.expired())
                return;
            if (index.status == webpage::FileBytes::Status::Read)
                m_beside = listNamesOfIndex(index.bytes);
            // Set after a failed fetch too, with m_beside left empty, so that waiting requests go
            // on to m_own instead of hanging. It precedes the steps so that one asking again runs
            // directly, and the exchange keeps m_waiting from changing under the loop.
            m_indexKnown = true;
            for (const std::function<void()> &step : std::exchange(m_waiting, {}))
                step();
        });
}

PageListReading::~PageListReading() = default;

void PageListReading::whenIndexIsKnown(std::function<void()> step)
{
    if (m_indexKnown)
        step();
    else
        m_waiting.push_back(std::move(step));
}

const ListFileName *PageListReading::besideThePage(QByteArrayView name) const
{
    // An exact match wins: with "a.txt" and "A.TXT" both in the index, "A.TXT" finds the second,
    // which a single pass ignoring case would miss.
    for (const ListFileName &beside : m_beside) {
        if (beside.bytes == name)
            return &beside;
    }
    for (const ListFileName &beside : m_beside) {
        if (sameName(beside.bytes, name))
            return &beside;
    }
    return nullptr;
}

void PageListReading::read(const QByteArray &path, Read read)
{
    whenIndexIsKnown([this, path, read = std::move(read)] {
        // Only the part after the last slash counts: "x/y/A.TXT" gives "A.TXT", and without a
        // slash -1 + 1 = 0 keeps the whole path.
        if (const ListFileName *beside =
                besideThePage(QByteArrayView(path).sliced(path.lastIndexOf('/') + 1)))
            fetch(*beside, read);
        else
            m_own->read(path, read);
    });
}

void PageListReading::readNamed(const QDir &folder, const QString &name, Read read)
{
    whenIndexIsKnown([this, folder, name, read = std::move(read)] {
        if (const ListFileName *beside = besideThePage(fileSystemName(name)))
            fetch(*beside, read);
        else
            m_own->readNamed(folder, name, read);
    });
}

void PageListReading::fetch(const ListFileName &beside, Read read)
{
    // Every character but the unreserved ones percent-encoded: the name is
    // one file of the folder, whatever it holds ("?", "#", "%", "/").
    webpage::fetchPageFile(
        inFolder(QUrl::toPercentEncoding(beside.bytes)), ListFile::maxFileBytes,
        ListReadingAway::kPatience,
        [alive = std::weak_ptr<bool>(m_alive), read](const webpage::FileBytes &file) {
            if (!alive.expired())
                read(listFileContentOf(file));
        });
}

void PageListReading::list(const QDir &folder, Listed listed)
{
    whenIndexIsKnown([this, folder, listed = std::move(listed)] {
        m_own->list(
            folder,
            [this, alive = std::weak_ptr<bool>(m_alive), listed](std::vector<ListFileName> names) {
                if (alive.expired())
                    return;
                // Own "A.TXT" and "B.TXT" with "a.txt" beside the page become "B.TXT", "a.txt":
                // the match is erased before the page's name is appended.
                for (const ListFileName &beside : m_beside) {
                    std::erase_if(names, [&beside](const ListFileName &own) {
                        return sameName(own.bytes, beside.bytes);
                    });
                    names.push_back(beside);
                }
                listed(std::move(names));
            });
    });
}
