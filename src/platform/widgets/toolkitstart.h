#pragma once

#include "platform/core/runningmark.h"

#include <QByteArray>

#include <optional>

// What the game settles around the toolkit's start, on every platform: its
// identity, and on a Unix desktop the window system, the session bus and the
// runtime folder. Made before the toolkit starts, undone once it has.
//
//     ToolkitStart start;
//     QApplication app(argc, argv);
//     start.toolkitStarted();
class ToolkitStart
{
public:
    // The application id: the desktop entry's name, and on Wayland the
    // id the compositor ties the window to its entry and icon by.
    static constexpr char kApplicationId[] = "org.example.Riviridovov";
    // The application's name: on X11 the class of every window (WM_CLASS),
    // which the desktop entry names as StartupWMClass.
    static constexpr char kApplicationName[] = "Riviridovov";

    // Before the toolkit starts: gives the application its identity, marks
    // the game running, chooses the window system, leaves the session bus
    // to a running one, and keeps the toolkit from making a runtime folder.
    ToolkitStart();
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart &) = delete;
    ToolkitStart &operator=(const ToolkitStart &) = delete;

    // Once the toolkit has started: puts back what was changed only for
    // the toolkit's start, and gives it the face the game carries.
    void toolkitStarted();

    // Whether the window system the toolkit started on has a screen to show
    // the game on; if not, says so on the error output. A window system
    // without one (a frame buffer that cannot be opened) leaves nothing to
    // place the windows by.
    static bool hasScreen();

    // Whether the toolkit draws the windows' title bars itself (on
    // Wayland), in the application's font. Once the toolkit has started.
    static bool drawsTitleBars();

    // The window system: where a display is named and the player has not
    // chosen one (QT_QPA_PLATFORM), X11, also on a Wayland desktop (its
    // X server, XWayland), for there the windows go where they are placed,
    // keep their size and get message boxes centred on them. A player who
    // asks for native Wayland gets it. On Windows the one window system,
    // with the text engine that draws the face the game carries.
    static void chooseWindowSystem();

    // The toolkit looks for a file in the runtime folder as it starts.
    // Without XDG_RUNTIME_DIR (a shell of su, ssh or cron) it would make a
    // folder of its own for that below TMPDIR, and say so: while it starts,
    // TMPDIR names a place where no folder can be made, and the toolkit's
    // words about the runtime folder are dropped. The game needs no runtime
    // folder. Nothing is changed where XDG_RUNTIME_DIR is set.
    void keepRuntimeFolderUnmade();
    void putBackTemporaryFolder();

private:
    RunningMark m_running; // for the whole run
    bool m_tmpdirReplaced = false;
    std::optional<QByteArray> m_tmpdir; // as it was, if it was set
};
