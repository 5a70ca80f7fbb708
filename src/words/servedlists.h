#pragma once

#include "words/listfilereader.h"
#include "words/listfolder.h"

#include <QByteArrayView>

#include <functional>
#include <vector>

// Lists a web server offers beside the game's own folder: in a browser,
// the lists a teacher puts in a folder next to the page and names in an
// index there. The file list offers them with the folder's; each is read
// when it is wanted, by the same steps as a file of the folder, and its
// content arrives later, from the event loop.
class ServedLists
{
public:
    using Names = std::vector<ListFileName>;
    using Named = std::function<void(Names)>;
    using Read = std::function<void(ListFileContent)>;

    virtual ~ServedLists() = default;

    // Asks the server for its index; named runs with the names it offers,
    // none where it has no index or does not answer.
    virtual void askForNames(Named named) = 0;
    // Reads one of those lists; read runs with what was read or why
    // nothing was (missing, too large, unreadable).
    virtual void read(const ListFileName &name, Read read) = 0;
};

// The list names an index offers, in its order, each once: one name a
// line, the lines decoded as a list file's are (UTF-16 after its mark,
// else UTF-8 or Windows-1252 line by line), blanks around a name dropped.
// Only a bare file name ending in ".TXT" in any case is a list name: a line
// that could lead anywhere but into the index's own folder (a "/" or "\",
// "..", a scheme or drive such as "https:" or "C:") is skipped, as are
// hidden names, empty lines and lines starting with "#", which say what
// the index is for.
ServedLists::Names listNamesOfIndex(QByteArrayView index);
