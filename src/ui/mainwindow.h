#pragma once

#include "game/game.h"
#include "ui/mainwindowlayout.h"
#include "ui/wordfit.h"

#include <QDir>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Announcer;
class ChooserList;
class DrawnCanvas;
class InfoWindow;
class LetterBoard;
class ListReading;
class MessageBoxService;
class PictureButton;
class QtMessageBox;
class RandomSource;
class SpokenNews;
class StateFirstMessageBox;
class WindowListReading;
class WindowSurroundings;
class WindowFrame;

// What the window is built with. Left empty, it uses the toolkit's message
// boxes, a timer-seeded random source, the current folder and ends the
// application.
struct MainWindowServices
{
    MessageBoxService *messages = nullptr;
    RandomSource *random = nullptr;
    QDir workingFolder = QDir::current();
    std::function<void()> endProgram;
    // How lists are read; left empty, away from the window's thread.
    ListReading *reading = nullptr;
};

// The main window "zarmek": the playing surface. It forwards every event to
// the game and then shows what the game holds.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services = {});
    ~MainWindow() override;

    // The load event: places the window, loads the words and sets up the
    // first game, then runs loaded (which shows the window). Runs once,
    // before the window is first shown. A box of the start-up is answered
    // after load has returned, and loaded runs then.
    void load(std::function<void()> loaded = {});

    Game &game() { return *m_game; }
    const Game &game() const { return *m_game; }

    LetterBoard *letterBoard() const { return m_board; }
    // The file list, made hidden on first use.
    ChooserList *ensureChooser();
    PictureButton *button(MainWindowLayout::Button which) const;
    DrawnCanvas *canvas() const { return m_canvas; }
    int canvasId(MainWindowLayout::Label label) const;
    int canvasId(DrawingElement element) const;
    // The information window, or nullptr before it was first opened.
    InfoWindow *infoWindow() const { return m_info.get(); }

    // The masked word as a screen reader says it.
    QString spokenMaskedWord() const;

    // What a click, Space or a typed key on a board letter does: one guess.
    void guessLetter(int index);
    // Tells a screen reader the tallies and the misses left (F2).
    void tellStanding();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildDrawnElements();
    void buildWindowedElements();
    // Runs one handler of the game, then shows the state it left and tells
    // a screen reader what happened. Nothing runs while a message box is
    // open: the box waits for its answer, and no command may start anew
    // under it, whichever way it is reached.
    void handle(const std::function<void()> &handler);
    // The end of each event: the window shows the state the game holds,
    // and a screen reader is told what happened.
    void finishEvent();
    // A box is open: nothing of the window may start.
    bool isBlocked() const;
    // Where a box of the given size stands: beside the window.
    std::optional<QPoint> boxPosition(QSize box) const;
    void showGameState();
    // Before a box opens: the window shows the state the box is about, and
    // the news so far is said with the box.
    void prepareForBox();
    void announce(const QString &news);
    void announceStartUpNews();
    // Sizes the word's two labels for the words they show, once for each
    // new word and each new solution.
    void fitWordLabels();
    void fitWordLabel(MainWindowLayout::Label label, const QStringList &samples);
    // The file list's entries: the folder's lists, and in a browser the
    // entry that opens one of the player's own.
    void fillChooser();
    void openInfoWindow();
    // An entry of the file list after the folder's lists (in a browser, a
    // list from the player's computer), read by the same steps as a file of
    // the folder.
    void openMoreListEntry(int which);
    void endProgram();
    // Puts the window's outer frame where its formula places it.
    void placeByDesign();

    // A desktop or a web page; first, as the window is built with it.
    std::unique_ptr<WindowSurroundings> m_surroundings;
    std::unique_ptr<QtMessageBox> m_ownedMessages;
    // Brings the window up to date before any box opens, so the player sees
    // what the box is about (the word after a loss, the raised tally).
    std::unique_ptr<StateFirstMessageBox> m_stateFirstMessages;
    std::unique_ptr<RandomSource> m_ownedRandom;
    std::unique_ptr<ListReading> m_ownedReading;
    // Ends each reading of a list as an event of the window.
    std::unique_ptr<WindowListReading> m_reading;
    std::function<void()> m_endProgram;
    std::unique_ptr<Game> m_game;
    WindowFrame *m_frame = nullptr;
    bool m_placedByLearntFrame = false;

    DrawnCanvas *m_canvas = nullptr;
    LetterBoard *m_board = nullptr;
    ChooserList *m_chooser = nullptr;
    std::array<PictureButton *, MainWindowLayout::kButtons.size()> m_buttons{};
    std::array<int, MainWindowLayout::kLabelCount> m_labelIds{};
    std::array<int, kDrawingElementCount> m_elementIds{};
    std::array<WordFieldSizes, MainWindowLayout::kLabelCount> m_wordFields{};
    // The texts the word's labels were last sized for.
    QString m_maskedWordFittedFor;
    QString m_solutionFittedFor;
    int m_drawingId = -1; // the figures as one picture for a screen reader
    QRect m_boxRoom;      // where a box may cover the window
    std::unique_ptr<InfoWindow> m_info;

    std::unique_ptr<SpokenNews> m_news;
    std::unique_ptr<Announcer> m_announcer;
    // News of the start-up, told when the window is first active, or else
    // before the news of the first event: told while it loads, before it is
    // shown, it would reach no screen reader.
    QString m_startUpNews;
    bool m_startUpOver = false;
    bool m_loaded = false;
    bool m_startedUp = false;
    std::function<void()> m_whenLoaded;
};
