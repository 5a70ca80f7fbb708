#include "support/ordinaryuser.h"

#include <QtGlobal>

// Only Unix has users that a process can become; the tests that use this
// are Unix's own.
#ifdef Q_OS_UNIX

#include <sys/wait.h>
#include <unistd.h>

bool asOrdinaryUser(const std::function<bool()> &check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif
