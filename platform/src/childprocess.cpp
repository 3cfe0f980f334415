// Starting a quiet, bounded background program and waiting for it without a
// race against ending it.
#include <zplatform/childprocess.h>
#include "spawn_args.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace platform {

namespace {

// The program's path as exec will run it: searched in PATH here, before the
// fork, since the child may do nothing but system calls.
std::string executableFor(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t colon = dirs.find(':', start);
        const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        const std::string candidate = (dir.empty() ? std::string("./") : dir + "/") + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return {};
}

// The caller's environment with the entries of changes in place of the
// same names; the strings outlive the vector of pointers exec takes.
std::vector<char*> environmentWith(const std::vector<std::string>& changes) {
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const auto replaced = [&](const std::string& change) {
            const auto eq = change.find('=');
            return eq != std::string::npos && entry.size() > eq && entry.compare(0, eq + 1, change, 0, eq + 1) == 0;
        };
        bool kept = true;
        for (const std::string& c : changes) kept = kept && !replaced(c);
        if (kept) env.push_back(*e);
    }
    for (const std::string& c : changes) env.push_back(const_cast<char*>(c.c_str()));
    env.push_back(nullptr);
    return env;
}

void limit(int resource, std::uint64_t value, std::uint64_t grace = 0) {
    if (value == 0) return;
    const rlimit bound{rlim_t(value), rlim_t(value + grace)};
    ::setrlimit(resource, &bound);
}

// In the child, between fork and exec: system calls only (other threads of
// the parent may have held any lock at the fork).
[[noreturn]] void becomeChild(const char* program, char* const* argv, char* const* envp, const ChildLimits& limits,
                              pid_t parent, int devNull, int output, int errors, int report) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);   // the starter ended before the line above
    limit(RLIMIT_AS, limits.memoryBytes);
    // Past the soft limit comes SIGXCPU, which says why; the hard one kills.
    limit(RLIMIT_CPU, limits.cpuSeconds, 5);
    limit(RLIMIT_FSIZE, limits.fileBytes);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGXFSZ, SIGXCPU}) ::signal(sig, SIG_DFL);
    ::dup2(devNull, 0);
    ::dup2(output >= 0 ? output : devNull, 1);
    ::dup2(errors >= 0 ? errors : devNull, 2);
    ::execve(program, argv, envp);
    const int error = errno;
    (void)!::write(report, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

ChildProcess::~ChildProcess() {
    std::lock_guard lock(mutex_);
    if (pid_ < 0) return;
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

int ChildProcess::start(const std::vector<std::string>& argv, const Limits& limits, int output) {
    return start(argv, limits, ChildSetup{output, output, {}});
}

int ChildProcess::start(const std::vector<std::string>& argv, const Limits& limits, const ChildSetup& setup) {
    if (argv.empty() || argv.front().empty()) return EINVAL;
    const std::string program = executableFor(argv.front());
    if (program.empty()) return ENOENT;
    std::vector<char*> args = detail::SpawnArgs(argv);
    std::vector<char*> env = environmentWith(setup.environment);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) return errno;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(devNull);
        return error;
    }
    std::lock_guard lock(mutex_);
    if (pid_ >= 0) {
        ::close(devNull);
        ::close(report[0]);
        ::close(report[1]);
        return EBUSY;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        becomeChild(program.c_str(), args.data(), env.data(), limits, parent, devNull, setup.output, setup.errors,
                    report[1]);
    const int forkError = errno;
    ::close(devNull);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return forkError;
    }
    ::setpgid(pid, pid);   // also here, so a terminate() right away reaches the group
    // The report pipe closes on a successful exec; an errno arrives otherwise.
    int execError = 0;
    ssize_t n;
    while ((n = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n == ssize_t(sizeof execError)) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return execError;
    }
    pid_ = pid;
    return 0;
}

int ChildProcess::wait() {
    pid_t pid;
    {
        std::lock_guard lock(mutex_);
        pid = pid_;
    }
    if (pid < 0) return ECHILD;
    // Wait for the end but leave the child a zombie, so its id stays ours
    // until terminate() can no longer reach it.
    siginfo_t info{};
    while (::waitid(P_PID, pid, &info, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR) return errno;
    }
    std::lock_guard lock(mutex_);
    // Whatever it started and left behind ends with it; the zombie still
    // holds the group's id.
    ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return errno;
    }
    pid_ = -1;
    if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) exitCode_ = 128 + WTERMSIG(status);
    return 0;
}

void ChildProcess::terminate() {
    std::lock_guard lock(mutex_);
    if (pid_ >= 0) ::kill(-pid_, SIGTERM);
}

}  // namespace platform
