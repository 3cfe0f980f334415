// Closed files through inotify, with a periodic look when no watch can be had.
#include "closedfiles.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace zentcore::detail {

namespace {

// Without a watch, how often the sink is asked to look.
constexpr int kLookMilliseconds = 50;

}  // namespace

ClosedFiles::ClosedFiles(const std::string& directory, Sink sink)
    : platform::Thread(false), sink_(std::move(sink)) {
    watch_ = platform::UniqueFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (watch_.ok() && ::inotify_add_watch(watch_.get(), directory.c_str(), IN_CLOSE_WRITE | IN_ONLYDIR) < 0)
        watch_ = platform::UniqueFd();
    wake_ = platform::UniqueFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    afterConstruction();
}

ClosedFiles::~ClosedFiles() {
    terminate();
    const std::uint64_t one = 1;
    if (wake_.ok()) (void)!::write(wake_.get(), &one, sizeof one);
    waitFor();
}

void ClosedFiles::drain() {
    std::lock_guard lock(mutex_);
    drainLocked();
}

void ClosedFiles::execute() {
    while (!terminated()) {
        pollfd fds[2] = {{watch_.get(), POLLIN, 0}, {wake_.get(), POLLIN, 0}};
        // A wake descriptor that could not be made: look often enough to notice the end.
        const int timeout = watch_.ok() && wake_.ok() ? -1 : kLookMilliseconds;
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR) break;
        if (terminated()) break;
        drain();
    }
}

void ClosedFiles::drainLocked() {
    if (!watch_.ok()) {
        sink_({});
        return;
    }
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(watch_.get(), buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;   // EAGAIN: nothing more for now
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) sink_({});
            else if ((event->mask & IN_CLOSE_WRITE) && event->len > 0) sink_(std::string(event->name));
        }
    }
}

}  // namespace zentcore::detail
