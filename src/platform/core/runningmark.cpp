#include "platform/core/runningmark.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>

namespace {

// Also named in packaging/windows/installer.nsi. Without a "Global\"
// prefix the name belongs to the login session: an installer finds the
// games of the player it runs for, not those of another user logged in at
// the same time, whose installation it does not touch.
constexpr wchar_t kMutexName[] = L"RYF-Riviridovov-zarmek";

} // namespace
#endif

RunningMark::RunningMark()
{
#ifdef Q_OS_WIN
    // A second game opens the same mutex; either handle keeps it there.
    // Where it cannot be made, the game runs all the same: the installer
    // then finds the game's file in use and says so.
    m_handle = CreateMutexW(nullptr, FALSE, kMutexName);
#endif
}

RunningMark::~RunningMark()
{
#ifdef Q_OS_WIN
    if (m_handle)
        CloseHandle(m_handle);
#endif
}
