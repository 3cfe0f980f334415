/*
 * Checks platform::ChildProcess from outside by running real programs. Each test starts a program
 * with start, which returns 0 or an errno value, then waits for it or ends it with terminate, and
 * reads exitCode only after wait has reaped it. exitCode holds the program's own status, or 128
 * plus the signal number when a signal ended it. Other tests cover resource limits, where output
 * and errors go, the environment the child sees, and whether grandchildren and orphaned children
 * end too. The helpers gone and goneWithin poll /proc, so a test can watch a process it is not the
 * parent of.
 */
#include <zplatform/childprocess.h>

#include "test_env.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ChildProcess, RunsQuietlyAndReportsItsEnd) {
    testenv::TempDir dir;
    platform::ChildProcess child;
    // Output goes nowhere: the test's own stdout stays clean, and a program
    // that reads its input sees end of file at once.
    ASSERT_EQ(child.start({"/bin/sh", "-c", "echo noise; echo more >&2; cat; exit 4"}), 0);
    // wait returns 0 once the child is reaped; the program's status 4 comes from exitCode, not
    // from wait's return value.
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.exitCode(), 4);
    EXPECT_EQ(child.wait(), ECHILD) << "a reaped child is not waited for twice";

    platform::ChildProcess missing;
    // A program that does not exist fails in start itself with ENOENT, rather than as a child that
    // exits with an error code; an empty argument list is refused with EINVAL.
    EXPECT_EQ(missing.start({dir.file("no-such-program")}), ENOENT);
    EXPECT_EQ(missing.start({}), EINVAL);
    missing.terminate();   // never started: nothing to end
}

TEST(ChildProcess, TerminateFromAnotherThreadEndsTheWait) {
    platform::ChildProcess child;
    // start must find the bare name sleep without a path for this to return 0.
    ASSERT_EQ(child.start({"sleep", "30"}), 0);
    const auto t0 = std::chrono::steady_clock::now();
    // The 100 ms delay makes terminate arrive while this thread is already blocked in wait, so
    // terminate has to work while wait runs on another thread.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        child.terminate();
    });
    EXPECT_EQ(child.wait(), 0);
    stopper.join();
    // SIGTERM is 15, so the expected code is 128 + 15 = 143.
    EXPECT_EQ(child.exitCode(), 128 + SIGTERM);
    // The 10 second bound is well under sleep's 30 seconds, so passing it means terminate, not
    // sleep's own end, finished the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    child.terminate();   // after the end: no signal reaches a recycled id
}

TEST(ChildProcess, DestructorEndsAndReapsARunningChild) {
    pid_t pid = -1;
    {
        platform::ChildProcess child;
        ASSERT_EQ(child.start({"sleep", "30"}), 0);
        // The child is ours: its id is visible as our only child.
        pid = ::waitpid(-1, nullptr, WNOHANG);
        EXPECT_EQ(pid, 0) << "still running";
    }
    // A zombie would still be found by waitpid, so -1 with ECHILD proves the destructor both ended
    // and reaped the child.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child left, not even a zombie";
    EXPECT_EQ(errno, ECHILD);
}

// Whether a process is gone: no such process, or a zombie nobody reaped yet.
bool gone(pid_t pid) {
    // The command name in stat is in parentheses and may itself contain ')', so the last ')' is
    // used; the state letter follows it after one space, hence close + 2. An empty read means the
    // /proc entry no longer exists.
    const std::string stat = testenv::readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return stat.empty() || (close != std::string::npos && stat.compare(close + 2, 1, "Z") == 0);
}

// Polls gone every 20 ms and returns false only after the deadline has passed. A process already
// gone costs no sleep.
bool goneWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!gone(pid)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(ChildProcess, RunsWithinItsLimits) {
    testenv::TempDir dir;
    const struct {
        const char* name;
        std::vector<std::string> argv;
        platform::ChildLimits limits;
        int exitCode;
    } cases[] = {
        {"memory", {"/usr/bin/python3", "-c", "b = bytearray(400 * 2**20)"}, {.memoryBytes = 256u << 20}, 1},
        {"memory allowed", {"/usr/bin/python3", "-c", "b = bytearray(40 * 2**20)"}, {.memoryBytes = 256u << 20}, 0},
        {"processor time", {"/bin/sh", "-c", "while :; do :; done"}, {.cpuSeconds = 1}, 128 + SIGXCPU},
        {"file size", {"/bin/sh", "-c", "head -c 3000000 /dev/zero >" + dir.file("big")}, {.fileBytes = 1u << 20},
         128 + SIGXFSZ},
    };
    // Each case sets one ChildLimits field. 256u << 20 is 256 MiB, which 400 MiB exceeds and 40
    // MiB fits, and the test expects exit 1 for the first. One second of CPU ends the endless loop
    // with SIGXCPU. Writing 3000000 bytes past 1u << 20 = 1 MiB ends the write with SIGXFSZ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ChildProcess child;
        ASSERT_EQ(child.start(c.argv, c.limits), 0);
        // wait still returns 0 when a limit ended the child; how it ended shows only in exitCode.
        EXPECT_EQ(child.wait(), 0);
        EXPECT_EQ(child.exitCode(), c.exitCode);
    }
}

TEST(ChildProcess, EndingItEndsEverythingItStarted) {
    testenv::TempDir dir;
    const std::string pids = dir.file("pids");
    platform::ChildProcess child;
    // The shell starts two background sleeps, writes the first one's id, then waits. terminate
    // must reach those sleeps, not just the shell.
    ASSERT_EQ(child.start({"/bin/sh", "-c", "sleep 30 & echo $! >" + pids + "; sleep 30 & wait"}), 0);
    // The shell writes the file some time after start returns, so this polls for up to 100 × 20 ms
    // = 2 s.
    for (int i = 0; i < 100 && testenv::readFile(pids).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const pid_t grandchild = pid_t(std::stoi(testenv::readFile(pids)));
    child.terminate();
    EXPECT_EQ(child.wait(), 0);
    // The grandchild is not this process's child, so only /proc can show it ended; a zombie
    // counts, since its reaping is up to its own parent.
    EXPECT_TRUE(goneWithin(grandchild, std::chrono::seconds(5)));
}

TEST(ChildProcess, DiesWithTheProgramThatStartedIt) {
    testenv::TempDir dir;
    const std::string pidFile = dir.file("pid");
    // A starter that dies without a word, as a killed program does.
    ASSERT_EQ(testenv::inChild([&] {
                  auto* child = new platform::ChildProcess;   // never destroyed
                  // echo $$ writes the shell's id, and exec then replaces the shell with sleep
                  // under the same id, so the recorded id is the process that must die.
                  if (child->start({"/bin/sh", "-c", "echo $$ >" + pidFile + "; exec sleep 30"}) != 0) return 2;
                  for (int i = 0; i < 100 && testenv::readFile(pidFile).empty(); ++i)
                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  ::_exit(0);
              }),
              0);
    ASSERT_FALSE(testenv::readFile(pidFile).empty());
    EXPECT_TRUE(goneWithin(pid_t(std::stoi(testenv::readFile(pidFile))), std::chrono::seconds(5)));
}

TEST(ChildProcess, OutputGoesWhereAsked) {
    testenv::TempDir dir;
    const std::string log = dir.file("log");
    // The descriptor is close-on-exec, yet the test expects the child's output in the file.
    // Passing it as start's third argument must therefore hand it to the child as its output.
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    platform::ChildProcess child;
    ASSERT_EQ(child.start({"/bin/sh", "-c", "echo out; echo err >&2"}, {}, fd), 0);
    ::close(fd);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(testenv::readFile(log), "out\nerr\n");
}

TEST(ChildProcess, ErrorsAndEnvironmentGoWhereAsked) {
    testenv::TempDir dir;
    const std::string out = dir.file("out"), err = dir.file("err");
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(outFd, 0);
    ASSERT_GE(errFd, 0);
    // TMPDIR is set in this process so the test can tell whether the ChildSetup entry replaces the
    // caller's value instead of adding a second one.
    const testenv::ScopedEnv tmp("TMPDIR", "/caller/own");
    platform::ChildProcess child;
    // One variable replaced, one added; the rest (PATH) is the caller's.
    ASSERT_EQ(child.start({"/bin/sh", "-c", "echo \"$TMPDIR $ADDED\"; test -n \"$PATH\" && echo path >&2"}, {},
                          platform::ChildSetup{outFd, errFd, {"TMPDIR=/child/own", "ADDED=yes"}}),
              0);
    ::close(outFd);
    ::close(errFd);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(testenv::readFile(out), "/child/own yes\n");
    EXPECT_EQ(testenv::readFile(err), "path\n");

    // Errors nowhere: not into the output either.
    const std::string quiet = dir.file("quiet");
    const int quietFd = ::open(quiet.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    platform::ChildProcess second;
    // -1 as the error descriptor discards the child's errors, and the test expects them not to
    // fall back into the output descriptor.
    ASSERT_EQ(second.start({"/bin/sh", "-c", "echo out; echo err >&2"}, {}, platform::ChildSetup{quietFd, -1, {}}), 0);
    ::close(quietFd);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(testenv::readFile(quiet), "out\n");
}

}  // namespace
