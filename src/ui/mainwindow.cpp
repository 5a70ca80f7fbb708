#include "ui/mainwindow.h"

#include "game/gametexts.h"
#include "game/spokentexts.h"
#include "platform/core/randomsource.h"
#include "platform/widgets/accessiblefactory.h"
#include "platform/widgets/announcer.h"
#include "platform/widgets/drawncanvas.h"
#include "platform/widgets/modality.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/qtmessagebox.h"
#include "platform/widgets/units.h"
#include "platform/widgets/windowaccessible.h"
#include "platform/widgets/windowframe.h"
#include "ui/chooserlist.h"
#include "ui/fonts.h"
#include "ui/infowindow.h"
#include "ui/letterboard.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/spokennews.h"
#include "ui/surroundings.h"
#include "words/listfilereader.h"
#include "words/listfolder.h"
#include "words/listreading.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

using namespace MainWindowLayout;

// Gets the window ready before each box (MainWindow::prepareForBox), knows
// while one is open, and ends the event of each answer as every other event
// of the window ends (MainWindow::finishEvent).
class StateFirstMessageBox final : public MessageBoxService
{
public:
    StateFirstMessageBox(MessageBoxService &boxes, std::function<void()> prepare,
                         std::function<void()> answered)
        : m_boxes(boxes), m_prepare(std::move(prepare)), m_answered(std::move(answered))
    {}
    void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
              Answer then) override
    {
        m_prepare();
        ++m_open;
        m_boxes.open(prompt, flags, title, [this, then = std::move(then)](MessageBoxResult answer) {
            --m_open;
            then(answer);
            m_answered();
        });
    }
    // From the moment a box is asked for until its answer has been taken,
    // also while the box waits for a key's release before it shows.
    bool isOpen() const { return m_open > 0; }

private:
    MessageBoxService &m_boxes;
    std::function<void()> m_prepare;
    std::function<void()> m_answered;
    int m_open = 0;
};

// Has the lists read away from the window (ListReadingAway), and ends each
// reading as every other event of the window ends (MainWindow::finishEvent);
// while a list is read for the shown window, the pointer shows the window is
// busy. A listing of the folder brings the file list up to date.
class WindowListReading final : public ListReading
{
public:
    WindowListReading(ListReading &reading, const QWidget &window, std::function<void()> read,
                      std::function<void()> listed)
        : m_reading(reading), m_window(window), m_read(std::move(read)), m_listed(std::move(listed))
    {}
    void read(const QByteArray &path, Read then) override
    {
        m_reading.read(path, whileBusy(std::move(then)));
    }
    void readNamed(const QDir &folder, const QString &name, Read then) override
    {
        m_reading.readNamed(folder, name, whileBusy(std::move(then)));
    }
    void list(const QDir &folder, Listed then) override
    {
        m_reading.list(folder, [this, then = std::move(then)](std::vector<ListFileName> names) {
            then(std::move(names));
            m_listed();
        });
    }

private:
    // A reading's end, the pointer busy meanwhile. Before the window is
    // shown (the start-up's list) there is no pointer over it to show
    // anything, and the busy pointer, read from the cursor theme, would hold
    // up the window's first showing.
    Read whileBusy(Read then)
    {
        const bool busy = m_window.isVisible();
        if (busy && m_busyReads++ == 0)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        return [this, busy, then = std::move(then)](ListFileContent content) {
            if (busy && --m_busyReads == 0)
                QApplication::restoreOverrideCursor();
            then(std::move(content));
            m_read();
        };
    }

    ListReading &m_reading;
    const QWidget &m_window;
    std::function<void()> m_read;
    std::function<void()> m_listed;
    int m_busyReads = 0;
};

namespace {

// The drawing as a screen reader tells it: the misses so far out of ten,
// and whether the figure has been freed.
QString spokenDrawing(const Game &game)
{
    QString text = SpokenTexts::kDrawing.arg(game.missCount()).arg(Game::kLossLimit);
    if (game.isWon())
        text += SpokenTexts::kFigureFreed;
    return text;
}

int tallyCount(const Game &game, Label tally)
{
    switch (tally) {
    case Label::WonTally: return game.wonTally();
    case Label::LostTally: return game.lostTally();
    case Label::HintTally: return game.hintTally();
    default: return 0;
    }
}

// Gives all three groups the same colours, so that a list looks alike in an active, inactive or
// disabled window. The marks depend on it: they are drawn in the highlight colours, which many
// palettes change when the window loses activation.
QPalette listPalette(std::uint32_t background, std::uint32_t text)
{
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, toColour(background));
        palette.setColor(group, QPalette::Window, toColour(background));
        palette.setColor(group, QPalette::Text, toColour(text));
        palette.setColor(group, QPalette::WindowText, toColour(kBlack));
        palette.setColor(group, QPalette::Highlight, toColour(kMarkBackground));
        palette.setColor(group, QPalette::HighlightedText, toColour(kMarkText));
    }
    return palette;
}

// The sizes a label that shows the word is fitted by (fitWordLabels).
WordFieldSizes wordFieldSizesOf(const DrawnElementDesign &design)
{
    const WordRoom &room = *design.wordRoom;
    return {toPixels(design.box).size(),
            toPixels(room.room).size(),
            pointsToPixels(design.fontPoints),
            pointsToPixels(room.longWordPoints),
            pointsToPixels(kSmallestWordFontPoints),
            room.breaksWithinWords};
}

DrawnCanvas::Label drawnLabel(const DrawnElementDesign &design)
{
    DrawnCanvas::Label label;
    label.box = toPixels(design.box);
    if (design.wordRoom) {
        // The label takes its whole room, the room at the smallest size
        // too; its background is the window's, so a short word looks as in
        // the designed box.
        label.box = toPixels(design.wordRoom->roomAtTheSmallestSize);
        label.wrap = wordWrapFlag(wordFieldSizesOf(design));
        // The masked word's gaps stay in the word's order, whatever its
        // letters' writing directions; the solution is the word as it is
        // written.
        label.isolatesCharacters = *design.label == Label::MaskedWord;
        label.showsAWord = true;
    }
    label.background = toColour(*design.colour);
    label.textColour = toColour(design.textColour);
    label.font = designFont(design.fontPoints);
    label.text = QString::fromUtf16(design.text);
    return label;
}

DrawnCanvas::Shape drawnShape(const DrawnElementDesign &design)
{
    DrawnCanvas::Shape shape;
    shape.kind = design.kind == Kind::Circle ? DrawnCanvas::Shape::Kind::Circle
                                             : DrawnCanvas::Shape::Kind::Rectangle;
    shape.box = toPixels(design.box);
    if (design.colour)
        shape.interior = toColour(*design.colour);
    if (design.outline)
        shape.outline = toColour(*design.outline);
    return shape;
}

DrawnCanvas::Line drawnLine(const DrawnElementDesign &design)
{
    DrawnCanvas::Line line;
    line.from = toPixels(design.from);
    line.to = toPixels(design.to);
    line.colour = toColour(*design.colour);
    line.width = design.lineWidth;
    return line;
}

DrawnCanvas::Element drawnElement(const DrawnElementDesign &design)
{
    switch (design.kind) {
    case Kind::Label: return drawnLabel(design);
    case Kind::Rectangle:
    case Kind::Circle: return drawnShape(design);
    case Kind::Line: return drawnLine(design);
    }
    return drawnShape(design);
}

} // namespace

MainWindow::MainWindow(MainWindowServices services)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      m_surroundings(WindowSurroundings::ofThisRun())
{
    installAccessibleFactory<MainWindow, WindowAccessible, QAccessible::Client>();
    const QSize client(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    m_surroundings->prepare(*this, client);
    setObjectName(QStringLiteral("zarmek"));
    setWindowTitle(GameTexts::kWindowTitle);
    QIcon icon;
    for (const char *picture : {"zarmek16.xpm", "zarmek.xpm", "zarmek@2x.xpm"})
        icon.addPixmap(loadPicture(QLatin1String(picture), 1.0));
    setWindowIcon(icon);

    MessageBoxService *messages = services.messages;
    if (!messages) {
        m_ownedMessages = std::make_unique<QtMessageBox>(
            [this]() -> QWidget * { return isVisible() ? this : nullptr; }, messageBoxFont(),
            [this](QSize box) { return boxPosition(box); });
        m_ownedMessages->setSpokenPrompt(spokenPrompt);
        messages = m_ownedMessages.get();
    }
    m_stateFirstMessages = std::make_unique<StateFirstMessageBox>(
        *messages, [this] { prepareForBox(); }, [this] { finishEvent(); });
    RandomSource *random = services.random;
    if (!random) {
        m_ownedRandom = std::make_unique<TimerSeededRandom>();
        random = m_ownedRandom.get();
    }
    m_endProgram = std::move(services.endProgram);
    ListReading *reading = services.reading;
    if (!reading) {
        m_ownedReading = m_surroundings->listReading();
        reading = m_ownedReading.get();
    }
    m_reading = std::make_unique<WindowListReading>(
        *reading, *this, [this] { finishEvent(); },
        [this] {
            if (m_chooser)
                fillChooser();
        });
    m_game =
        std::make_unique<Game>(GameServices{*m_stateFirstMessages, *random, services.workingFolder,
                                            [this] { endProgram(); }, m_reading.get()});
    m_news = std::make_unique<SpokenNews>(*m_game);
    m_announcer = std::make_unique<Announcer>(this);

    // The client area as designed; enlarging it shows more background and
    // moves nothing, and it cannot be made smaller than the design.
    resize(client);
    setMinimumSize(client);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toColour(kBackground));
    setPalette(palette);
    setFont(designFont(kWindowFontPoints));

    m_frame = new WindowFrame(*this);
    buildDrawnElements();
    buildWindowedElements();
    showGameState();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildDrawnElements()
{
    m_canvas = new DrawnCanvas(this);
    m_canvas->setObjectName(QStringLiteral("drawing"));
    m_canvas->setGeometry(rect());
    for (const DrawnElementDesign &design : kDrawnElements) {
        const int id = m_canvas->add(drawnElement(design), QLatin1String(design.designName));
        if (design.label)
            m_labelIds[static_cast<std::size_t>(*design.label)] = id;
        if (design.element)
            m_elementIds[static_cast<std::size_t>(*design.element)] = id;
        if (design.wordRoom)
            m_wordFields[static_cast<std::size_t>(*design.label)] = wordFieldSizesOf(design);
    }
    // A tally's caption is read with it, as "Gewonnen: 1" (showGameState).
    for (const TallyDesign &tally : kTallies)
        m_canvas->setCaptionOf(canvasId(tally.caption), canvasId(tally.tally));
    // In front of everything and painting nothing: the area of both
    // figures, read as one picture.
    QRect figures;
    for (const int id : m_elementIds)
        figures |= m_canvas->bounds(id);
    m_drawingId = m_canvas->add(DrawnCanvas::Picture{figures});
    // A box that finds no room beside the window stands right of the
    // drawing, between the word's room and the solution's.
    const QRect wordRoom = m_canvas->bounds(canvasId(Label::MaskedWord));
    const QRect solution = toPixels(kSolutionBox);
    m_boxRoom = QRect(QPoint(figures.right() + 1, wordRoom.bottom() + 1),
                      QPoint(width() - 1, solution.top() - 1));
}

void MainWindow::buildWindowedElements()
{
    // Created back to front: the letter board, then the buttons, then the
    // file list, which lies in front of everything it overlaps.
    m_board = new LetterBoard(this);
    m_board->setObjectName(QStringLiteral("Liste1"));
    m_board->setGeometry(toPixels(kLetterBoard));
    m_board->setFont(designFont(kBoardFontPoints));
    m_board->setPalette(listPalette(kBoardGreen, kBoardYellow));
    connect(m_board, &LetterBoard::letterChosen, this, [this](int index) { guessLetter(index); });

    QWidget *previous = m_board;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonDesign &design = kButtons[i];
        auto *button =
            new PictureButton(loadPicture(QString::fromLatin1(design.picture), devicePixelRatioF()),
                              toColour(kStripCyan), this);
        button->setObjectName(QLatin1String(design.designName));
        // Its caption is its name for a screen reader, not a second object
        // read beside it.
        button->setAccessibleName(m_canvas->labelText(canvasId(design.caption)));
        m_canvas->setCaptionOf(canvasId(design.caption), button);
        const QPointF topLeft = toPixels(design.topLeft);
        button->setGeometry(
            QRect(topLeft.toPoint(),
                  QSize(twipsToPixels(kPictureButtonSize), twipsToPixels(kPictureButtonSize))));
        m_buttons[static_cast<std::size_t>(design.button)] = button;
        setTabOrder(previous, button);
        previous = button;
    }
    connect(button(Button::Quit), &QAbstractButton::clicked, this,
            [this] { handle([this] { m_game->askToQuit(); }); });
    connect(button(Button::Info), &QAbstractButton::clicked, this, [this] { openInfoWindow(); });
    connect(button(Button::Lists), &QAbstractButton::clicked, this,
            [this] { handle([this] { m_game->toggleFileList(); }); });
    connect(button(Button::NewWord), &QAbstractButton::clicked, this,
            [this] { handle([this] { m_game->newWord(); }); });
    connect(button(Button::Hint), &QAbstractButton::clicked, this,
            [this] { handle([this] { m_game->giveHint(); }); });

    // The standing on request, wherever the focus is in the window: what a
    // sighted player sees at a glance.
    auto *standing = new QShortcut(QKeySequence(Qt::Key_F2), this);
    standing->setAutoRepeat(false);
    connect(standing, &QShortcut::activated, this, [this] { tellStanding(); });

    // The file list is made when it is first shown (ensureChooser()).
    m_board->setFocus();
}

ChooserList *MainWindow::ensureChooser()
{
    // Hidden at start, the file list costs the start-up nothing until it is
    // first wanted. Made last, it lies in front of every other element, and
    // it follows the last button in the tab order.
    if (!m_chooser) {
        m_chooser = new ChooserList(this);
        m_chooser->setObjectName(QStringLiteral("Datei1"));
        m_chooser->setFont(designFont(kChooserFontPoints));
        m_chooser->setPalette(listPalette(kChooserTeal, kWhite));
        fillChooser();
        m_chooser->setDesignedGeometry(toPixels(kChooser));
        m_chooser->hide();
        setTabOrder(button(kButtons.back().button), m_chooser);
        connect(m_chooser, &ChooserList::fileChosen, this, [this](int row) {
            if (isBlocked())
                return;
            if (row >= m_game->fileListNames().size()) {
                openMoreListEntry(static_cast<int>(row - m_game->fileListNames().size()));
                return;
            }
            m_news->choosingList(m_game->fileListNames().value(row));
            handle([this, row] { m_game->chooseList(row); });
        });
    }
    return m_chooser;
}

void MainWindow::fillChooser()
{
    m_chooser->setEntries(m_game->fileListNames(), m_surroundings->moreListEntries());
}

PictureButton *MainWindow::button(Button which) const
{
    return m_buttons[static_cast<std::size_t>(which)];
}

int MainWindow::canvasId(Label label) const
{
    return m_labelIds[static_cast<std::size_t>(label)];
}

int MainWindow::canvasId(DrawingElement element) const
{
    return m_elementIds[static_cast<std::size_t>(element)];
}

void MainWindow::load(std::function<void()> loaded)
{
    // Placed by its outer size: the frame is asked for where a window
    // manager adds it only when the window maps. Where the manager does not
    // tell before, the window is placed again once, as soon as it is mapped
    // and its frame is known, before the player can act.
    m_frame->learnFrameBeforeFirstShow();
    placeByDesign();
    m_whenLoaded = std::move(loaded);
    handle([this] {
        m_game->startUp([this] {
            m_startedUp = true;
            if (m_loaded && m_whenLoaded)
                std::exchange(m_whenLoaded, {})();
        });
    });
    m_loaded = true;
    connect(m_frame, &WindowFrame::frameLearnt, this, [this] {
        if (m_placedByLearntFrame)
            return;
        m_placedByLearntFrame = true;
        placeByDesign();
    });
    connect(m_frame, &WindowFrame::putBackInPlace, this, [this] { placeByDesign(); });
    // A page is the screen: when the browser window changes its size (a
    // tablet turned), the window is placed anew by the same rule.
    // Placed once the page has been fitted anew for the size (pagefit.h).
    if (m_surroundings->placesAgainWhenTheScreenChanges())
        connect(
            screen(), &QScreen::geometryChanged, this, [this] { placeByDesign(); },
            Qt::QueuedConnection);
    // Without a box the start-up is over now; with one, it goes on once the
    // box is answered.
    if (m_startedUp && m_whenLoaded)
        std::exchange(m_whenLoaded, {})();
}

void MainWindow::placeByDesign()
{
    m_frame->placeOuterAt(placedOuterTopLeft(mainWindowPosition, WindowFrame::placementScreen(),
                                             m_frame->outerSize()));
}

void MainWindow::handle(const std::function<void()> &handler)
{
    if (isBlocked())
        return;
    handler();
    finishEvent();
}

void MainWindow::finishEvent()
{
    // The news goes to a screen reader before the window changes what has
    // the focus (the file list hidden, the board takes it): a screen reader
    // says what it is told in turn, so the news comes first.
    announce(m_news->atEventEnd());
    showGameState();
    // The start-up ends with the event in which its last step ran (its list
    // read, its box answered): the news until then is the start-up's.
    if (m_startedUp)
        m_startUpOver = true;
}

bool MainWindow::isBlocked() const
{
    return m_stateFirstMessages->isOpen() || m_game->isReading() || isBlockedByModalWindow(*this);
}

std::optional<QPoint> MainWindow::boxPosition(QSize box) const
{
    if (!isVisible())
        return std::nullopt; // the start-up's boxes: no window to stand beside
    // The box is framed as this window is, as far as that is known.
    const QMargins frame = m_frame->frame().value_or(QMargins());
    const QRect window(geometry().topLeft() - QPoint(frame.left(), frame.top()),
                       m_frame->outerSize());
    const QScreen *where = screen();
    return boxBesideWindow(box.grownBy(frame), window,
                           m_boxRoom.translated(mapToGlobal(QPoint(0, 0))),
                           where ? where->availableGeometry() : window);
}

void MainWindow::prepareForBox()
{
    showGameState();
    const QString news = m_news->sinceLastTold();
    if (news.isEmpty())
        return;
    // The window's own boxes say it after their prompt, where the player
    // can read it again while the box is open; other boxes come after it.
    if (m_ownedMessages)
        m_ownedMessages->sayWithNextBox(news);
    else
        announce(news);
}

void MainWindow::announce(const QString &news)
{
    if (news.isEmpty())
        return;
    if (!m_startUpOver) {
        m_startUpNews += m_startUpNews.isEmpty() ? news : u' ' + news;
        return;
    }
    announceStartUpNews();
    m_announcer->announce(news);
}

void MainWindow::announceStartUpNews()
{
    m_announcer->announce(std::exchange(m_startUpNews, {}));
}

void MainWindow::guessLetter(int index)
{
    if (isBlocked())
        return;
    m_board->moveFocusForGuess(index);
    if (index >= 0 && index < static_cast<int>(m_game->board().size()))
        m_news->guessing(m_game->board()[static_cast<std::size_t>(index)].letter);
    handle([this, index] { m_game->guessLetter(index); });
}

void MainWindow::tellStanding()
{
    if (isBlocked())
        return;
    announce(spokenStanding(*m_game, m_canvas->labelText(canvasId(Label::WonCaption)),
                            m_canvas->labelText(canvasId(Label::LostCaption)),
                            m_canvas->labelText(canvasId(Label::HintsCaption))));
}

QString MainWindow::spokenMaskedWord() const
{
    // The count goes in first and the characters last, so a percent sign among the characters
    // cannot be taken for a marker.
    return SpokenTexts::kMaskedWord.arg(m_game->wordCharacters().size())
        .arg(spokenCharacters(*m_game).join(SpokenTexts::kCharacterSeparator));
}

void MainWindow::showGameState()
{
    const Game &game = *m_game;
    fitWordLabels();
    m_canvas->setLabelText(canvasId(Label::MaskedWord), game.maskedWord());
    m_canvas->setAccessibleText(canvasId(Label::MaskedWord), spokenMaskedWord());
    m_canvas->setLabelText(canvasId(Label::Solution), game.solution());
    // Each tally is read with its caption, as "Gewonnen 1".
    for (const TallyDesign &tally : kTallies) {
        const int count = tallyCount(game, tally.tally);
        m_canvas->setLabelText(canvasId(tally.tally), QString::number(count));
        m_canvas->setAccessibleText(
            canvasId(tally.tally),
            spokenTally(m_canvas->labelText(canvasId(tally.caption)), count));
    }
    m_canvas->setAccessibleText(m_drawingId, spokenDrawing(game));
    for (std::size_t i = 0; i < kDrawingElementCount; ++i) {
        const auto element = static_cast<DrawingElement>(i);
        m_canvas->setElementVisible(canvasId(element),
                                    isDrawn(element, game.missCount(), game.isWon()));
    }
    m_board->showItems(game.board());
    const bool listShown = game.isFileListShown();
    if ((m_chooser || listShown) && ensureChooser()->isHidden() == listShown) {
        const bool hadFocus = m_chooser->hasFocus();
        m_chooser->setVisible(listShown);
        if (hadFocus && !listShown)
            m_board->setFocus();
    }
}

// Runs before the canvas paints and measures a word only if it differs from the one fitted last;
// otherwise the fonts stay as they are.
void MainWindow::fitWordLabels()
{
    const Game &game = *m_game;
    const QString &word = game.currentWord();
    if (word != m_maskedWordFittedFor) {
        m_maskedWordFittedFor = word;
        const WordFieldSizes &sizes = m_wordFields[static_cast<std::size_t>(Label::MaskedWord)];
        // The size is kept while letters are uncovered, so the sample has to be the widest form
        // the word can take. Its characters are isolated as the label isolates them, or the
        // measured width could differ from the painted one.
        fitWordLabel(
            Label::MaskedWord,
            {withIsolatedCharacters(widestMaskedWord(word, sizes.designPixels, m_canvas))});
    }
    const QString &solution = game.solution();
    // An empty solution leaves both the font and the remembered word alone.
    if (!solution.isEmpty() && solution != m_solutionFittedFor) {
        m_solutionFittedFor = solution;
        fitWordLabel(Label::Solution, {solution});
    }
}

void MainWindow::fitWordLabel(Label label, const QStringList &samples)
{
    const WordFieldSizes &sizes = m_wordFields[static_cast<std::size_t>(label)];
    m_canvas->setLabelFont(canvasId(label),
                           designFontAtPixels(fittingPixelSize(sizes, samples, m_canvas)));
}

void MainWindow::openInfoWindow()
{
    if (isBlocked())
        return;
    if (!m_info) {
        m_info = std::make_unique<InfoWindow>();
        // Closed, it gives the keys back to the game on every system (a
        // browser gives them to no window by itself).
        connect(m_info.get(), &InfoWindow::dismissed, this, [this] {
            if (isVisible())
                activateWindow();
        });
    }
    m_info->open();
}

void MainWindow::openMoreListEntry(int which)
{
    m_surroundings->openMoreListEntry(which, [this](const QString &name, ListFileContent content) {
        if (isBlocked())
            return;
        m_news->choosingList(name);
        handle([this, &name, &content] { m_game->chooseListContent(name, std::move(content)); });
    });
}

void MainWindow::endProgram()
{
    if (m_info)
        m_info->hide();
    hide();
    if (m_endProgram) {
        m_endProgram();
    } else {
        m_surroundings->programEnded();
        QCoreApplication::quit();
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        announceStartUpNews();
}

// Qt passes a key on to the parent when the focused child ignores it, so a letter can be typed
// while a button has the focus.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const int index = boardIndexForKey(*event);
    if (index >= 0) {
        // A held key repeats its press; only the first is a guess.
        if (!event->isAutoRepeat())
            guessLetter(index);
        // Returning without the base class leaves the event accepted, for ignored repeats too.
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close box ends the program at once, as the quit command's Yes.
    event->accept();
    // Called directly, so the game asks no question and an open modal window does not hold it up.
    endProgram();
}

// No layout manages the canvas, so it is made to fill the window here. The constructor's resize()
// comes before the canvas exists, but Qt holds back a hidden window's resize event until it is
// shown.
void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_canvas->setGeometry(rect());
}
