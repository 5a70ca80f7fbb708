#include "ui/pagelists.h"

#include <QUrl>

#include <utility>

ListFileContent listFileContentOf(const webpage::FileBytes &file)
{
    using Status = webpage::FileBytes::Status;
    ListFileContent content;
    switch (file.status) {
    case Status::Read: return readListText(file.bytes);
    case Status::Missing: content.status = ListFileContent::Status::Missing; break;
    case Status::TooLarge: content.status = ListFileContent::Status::TooLarge; break;
    case Status::Unreadable: content.status = ListFileContent::Status::ReadError; break;
    }
    return content;
}

PageLists::PageLists(std::function<void()> arrived) : m_arrived(std::move(arrived))
{}

void PageLists::askForNames(Named named)
{
    // An index within a list file's limit, as it is a file of the same kind.
    const QByteArray path =
        QByteArray(kFolder.data(), kFolder.size()) + '/' + QByteArray(kIndex.data(), kIndex.size());
    webpage::fetchPageFile(path, ListFile::maxFileBytes,
                           [this, alive = std::weak_ptr<bool>(m_alive),
                            named = std::move(named)](const webpage::FileBytes &index) {
                               if (alive.expired())
                                   return;
                               named(index.status == webpage::FileBytes::Status::Read
                                         ? listNamesOfIndex(index.bytes)
                                         : Names{});
                               m_arrived();
                           });
}

void PageLists::read(const ListFileName &name, Read read)
{
    // Every character but the unreserved ones percent-encoded: the name is
    // one file of the folder, whatever it holds ("?", "#", "%", blanks).
    const QByteArray path =
        QByteArray(kFolder.data(), kFolder.size()) + '/' + QUrl::toPercentEncoding(name.bytes);
    webpage::fetchPageFile(path, ListFile::maxFileBytes,
                           [this, alive = std::weak_ptr<bool>(m_alive),
                            read = std::move(read)](const webpage::FileBytes &file) {
                               if (alive.expired())
                                   return;
                               read(listFileContentOf(file));
                               m_arrived();
                           });
}
