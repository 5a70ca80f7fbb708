#pragma once

#include "platform/widgets/webpage.h"
#include "words/servedlists.h"

#include <QLatin1StringView>

#include <functional>
#include <memory>

// The lists beside the page, in a browser: a teacher's own lists in the
// folder "wortlisten" next to the page, named one a line in its index
// "verzeichnis.txt". Each is asked of the page's own server when it is
// wanted, never of another, and read by the same steps and limits as a
// file of the game's folder.
class PageLists final : public ServedLists
{
public:
    static constexpr QLatin1StringView kFolder{"wortlisten"};
    static constexpr QLatin1StringView kIndex{"verzeichnis.txt"};

    // arrived runs after each answer has been taken, from the event loop;
    // answers that come once this is gone are dropped.
    explicit PageLists(std::function<void()> arrived);

    void askForNames(Named named) override;
    void read(const ListFileName &name, Read read) override;

private:
    std::function<void()> m_arrived;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A list file as the page got it, read by the list reader's steps: its
// words, or why there are none (a file the browser could not read whole is
// one that could not be read).
ListFileContent listFileContentOf(const webpage::FileBytes &file);
