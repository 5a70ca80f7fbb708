#include "platform/core/runningmark.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <qt_windows.h>

namespace {

// Whether the mutex the installer and the uninstaller look for is there.
bool gameFound()
{
    HANDLE found = OpenMutexW(SYNCHRONIZE, FALSE, L"RYF-Riviridovov-zarmek");
    if (found)
        CloseHandle(found);
    return found != nullptr;
}

} // namespace

// The installer finds the game by this mutex before it touches its files:
// it is there exactly while a game runs.
TEST(RunningMark, IsThereExactlyWhileAGameRuns)
{
    EXPECT_FALSE(gameFound());
    {
        const RunningMark running;
        EXPECT_TRUE(gameFound());
        {
            const RunningMark second;
            EXPECT_TRUE(gameFound());
        }
        EXPECT_TRUE(gameFound()) << "a second game that ends takes the first one's mark away";
    }
    EXPECT_FALSE(gameFound()) << "the mark outlives the game";
}
#endif
