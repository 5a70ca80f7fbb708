#pragma once

#include "platform/widgets/webpage.h"
#include "words/listreading.h"

#include <QLatin1StringView>

#include <functional>
#include <memory>
#include <vector>

// The lists of a page, in a browser: the game's own, and a teacher's own
// lists in the folder "wortlisten" beside the page, named one a line in its
// index "verzeichnis.txt" (see listNamesOfIndex). The folder's listing
// holds both, a list beside the page standing in for one of the game's own
// of the same name in any case (ZARMEK.TXT too, so it is the start-up
// list); each list beside the page is asked of the page's own server when
// it is read, never of another, and read by the same steps and limits as
// a file of the game's folder. Until the index has come (or is known to be
// missing), listing and reading wait for it.
class PageListReading final : public ListReading
{
public:
    static constexpr QLatin1StringView kFolder{"wortlisten"};
    static constexpr QLatin1StringView kIndex{"verzeichnis.txt"};

    // own: how the game's own lists, in the program's folder, are read.
    explicit PageListReading(std::unique_ptr<ListReading> own);
    ~PageListReading() override;

    void read(const QByteArray &path, Read read) override;
    void readNamed(const QDir &folder, const QString &name, Read read) override;
    void list(const QDir &folder, Listed listed) override;

private:
    void whenIndexIsKnown(std::function<void()> step);
    // Asks the page's server for a list beside the page.
    void fetch(const ListFileName &beside, Read read);
    // The list beside the page that a file name stands for, or nullptr.
    const ListFileName *besideThePage(QByteArrayView name) const;

    std::unique_ptr<ListReading> m_own;
    bool m_indexKnown = false;
    std::vector<ListFileName> m_beside;
    std::vector<std::function<void()>> m_waiting;
    // Answers that come once this is gone are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A list file as the page got it, read by the list reader's steps: its
// words, or why there are none (a file the browser could not read whole is
// one that could not be read).
ListFileContent listFileContentOf(const webpage::FileBytes &file);
