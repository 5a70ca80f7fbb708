#pragma once

// While it lives, other programs of the player's login can tell that the
// game runs. On Windows it holds a named mutex, which the installer and
// the uninstaller look for before they replace or remove the game's files:
// the file of a running program can be neither, and a player who is asked
// to end the game first loses no round to a failed update. Elsewhere
// nothing asks, and it holds nothing.
class RunningMark
{
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    void *m_handle = nullptr;
};
