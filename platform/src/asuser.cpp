#include <zplatform/asuser.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// The system calls themselves, not the C library's wrappers: those change
// every thread of the process, and only this one thread is to change.
bool becomeOnThisThread(FileOwner owner) {
    const gid_t groups[] = {owner.gid};
    return ::syscall(SYS_setgroups, 1, groups) == 0 &&
           ::syscall(SYS_setresgid, owner.gid, owner.gid, owner.gid) == 0 &&
           ::syscall(SYS_setresuid, owner.uid, owner.uid, owner.uid) == 0;
}

}  // namespace

bool runAsUser(FileOwner owner, const std::function<void()>& work) {
    if (::geteuid() != 0 || owner.uid == 0) {
        if (owner.uid != ::geteuid()) {   // root may act as root; nobody else as another
            errno = EPERM;
            return false;
        }
        work();
        return true;
    }
    int error = 0;
    try {
        std::thread thread([&] {
            if (!becomeOnThisThread(owner)) {
                error = errno;
                return;
            }
            work();
        });
        thread.join();
    } catch (const std::system_error& e) {
        error = e.code().value();
    }
    errno = error;
    return error == 0;
}

}  // namespace platform
