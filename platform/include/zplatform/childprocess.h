// A program run in the background that one thread waits for while another
// may end it. The child is reaped only after the waiter has marked it gone,
// so ending it never signals a process id the system has handed on.
//
// The child leads a process group of its own, so ending it ends whatever it
// started too, and it is killed when the thread that started it (or the
// whole program) ends first: a cancelled or killed requester never leaves a
// program running on without it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Resource limits a child runs under (0: none of that kind).
struct ChildLimits {
    std::uint64_t memoryBytes = 0;   // address space (RLIMIT_AS)
    std::uint64_t cpuSeconds = 0;    // processor time (RLIMIT_CPU)
    std::uint64_t fileBytes = 0;     // size of any one file it writes (RLIMIT_FSIZE)
};

// Where a child's output goes and what it finds in its environment.
struct ChildSetup {
    int output = -1;   // standard output; /dev/null when -1
    int errors = -1;   // standard error; /dev/null when -1
    // "NAME=value" entries that replace the caller's NAME or are added.
    std::vector<std::string> environment;
};

class ChildProcess {
public:
    using Limits = ChildLimits;

    ChildProcess() = default;
    // Kills a child still running (its whole group) and reaps it, so none is
    // left behind, not even as a zombie.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv (looked up in PATH when it has no '/') with standard input
    // on /dev/null and standard output and error on output (/dev/null when
    // -1; our other descriptors are close-on-exec). Returns 0, or the errno
    // why it could not be started.
    int start(const std::vector<std::string>& argv, const Limits& limits = {}, int output = -1);
    // The same with the streams and the environment of setup.
    int start(const std::vector<std::string>& argv, const Limits& limits, const ChildSetup& setup);

    // Blocks until the child has ended and reaps it; whatever it started
    // and left running is ended too. Returns 0 for an observed end
    // (exitCode() then holds the status, 128 + signal when killed), or the
    // errno why waiting failed.
    int wait();
    int exitCode() const { return exitCode_; }

    // Asks a running child and everything it started to end (SIGTERM to its
    // group); any thread; no effect once it has ended or was never started.
    void terminate();

private:
    std::mutex mutex_;
    pid_t pid_ = -1;   // guarded by mutex_; -1 once reaped; also its group's id
    int exitCode_ = -1;
};

}  // namespace platform
