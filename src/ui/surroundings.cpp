#include "ui/surroundings.h"

#include "game/gametexts.h"
#include "game/spokentexts.h"
#include "platform/widgets/pagefit.h"
#include "platform/widgets/pagereader.h"
#include "platform/widgets/webpage.h"
#include "ui/mainwindowlayout.h"
#include "ui/pagelists.h"
#include "words/listfolder.h"

namespace {

class Desktop final : public WindowSurroundings
{
public:
    void prepare(QWidget &, QSize) override {}
    std::unique_ptr<ListReading> listReading() override
    {
        return std::make_unique<ListReadingAway>();
    }
    QStringList moreListEntries() const override { return {}; }
    void openMoreListEntry(int, Opened) override {}
    bool placesAgainWhenTheScreenChanges() const override { return false; }
    void programEnded() override {}
};

class Page final : public WindowSurroundings
{
public:
    void prepare(QWidget &window, QSize client) override
    {
        // A screen reader hears the windows through the page.
        webpage::prepareForScreenReader(GameTexts::kWindowTitle);
        PageReader::startOnPage(
            {SpokenTexts::kOneButton, SpokenTexts::kButtons, SpokenTexts::kButtonNamesSeparator});
        pagefit::dropTitleBar(window);
        pagefit::fitScreenTo(client);
    }
    std::unique_ptr<ListReading> listReading() override
    {
        return std::make_unique<PageListReading>(std::make_unique<ListReadingAway>());
    }
    // The folder holds only the lists that come with the game and a
    // class's beside the page: a last entry opens one from the player's
    // computer.
    QStringList moreListEntries() const override
    {
        return {QString::fromUtf16(MainWindowLayout::kPlayersListEntry)};
    }
    void openMoreListEntry(int, Opened opened) override
    {
        webpage::openPlayersFile(QStringLiteral(".txt"), ListFile::maxFileBytes,
                                 [opened = std::move(opened)](const QByteArray &fileName,
                                                              const webpage::FileBytes &file) {
                                     // Told by its name on one row, as a file of the folder is.
                                     opened(shownFileName(fileName), listFileContentOf(file));
                                 });
    }
    bool placesAgainWhenTheScreenChanges() const override { return true; }
    void programEnded() override { webpage::tellProgramEnded(); }
};

} // namespace

std::unique_ptr<WindowSurroundings> WindowSurroundings::ofThisRun()
{
    if (webpage::isPage())
        return std::make_unique<Page>();
    return std::make_unique<Desktop>();
}
