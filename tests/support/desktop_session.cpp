/*
 * Test support for running helper programs and headless display servers. spawn starts a program
 * with stdin from /dev/null, stdout and stderr appended to one log, and an environment from
 * environmentWith. BackgroundProgram owns such a child and ends it when destroyed. XDisplay,
 * WaylandDisplay and SessionBus start Xvfb, weston or dbus-daemon only when haveProgram finds
 * them. When the program is missing or does not come up, they leave an empty name, started_ false
 * or an empty address.
 */
#include "desktop_session.h"

#include <dlfcn.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

extern char** environ;

namespace testenv {

// RTLD_NODELETE keeps the first driver found mapped even after a dlclose; the handle itself is
// dropped.
void KeepSoftwareRendererLoaded() {
    for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"})
        if (::dlopen(driver, RTLD_LAZY | RTLD_NODELETE)) return;
}

namespace fs = std::filesystem;

namespace {

// Checks the condition every 20 ms, and always at least once. False means the deadline passed with
// the condition still false.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reads what a program writes to a pipe until a line feed or the time is up.
std::string readLine(int fd, int milliseconds) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (line.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        // Each poll waits only for the time left, and a timeout, error or end of file ends the
        // loop with what has arrived. Text after the first line feed is dropped.
        if (::poll(&p, 1, int(left)) != 1) break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, std::size_t(n));
    }
    return line.substr(0, line.find('\n'));
}

// fd 1 is opened on the log and duplicated onto 2, so both streams append to one file. args and
// envp point into argv and env, which live until posix_spawnp returns. Returns -1 on failure.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::string& output, const std::string& directory = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

// end is clamped to the length, so the entry after the last colon is tried too. Empty entries are
// skipped rather than read as the current directory.
bool haveProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Entries in extra come first and hide any inherited variable of the same name. NAME= sets a
// variable empty; it does not remove it.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> result = extra;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& x : extra) replaced = replaced || x.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) result.push_back(entry);
    }
    return result;
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                                     const std::string& output) {
    pid_ = spawn(argv, environment, output);
}

BackgroundProgram::~BackgroundProgram() { stop(); }

// Reaps the child without blocking. Once it has exited, pid_ is -1, so stop does nothing.
bool BackgroundProgram::running() {
    if (pid_ <= 0) return false;
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

// Sends SIGTERM first and SIGKILL only after 5 seconds; either way the child is reaped.
void BackgroundProgram::stop() {
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    if (!waitFor([this] { return ::waitpid(pid_, nullptr, WNOHANG) == pid_; }, 5000)) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

// Xvfb inherits the pipe's write end and writes its display number there. Closing the parent's
// copy lets readLine see end of file if the server dies first.
XDisplay::XDisplay(int width, int height) {
    if (!haveProgram("Xvfb")) return;
    int ready[2];
    if (::pipe(ready) != 0) return;
    // The server writes its display number once it takes connections.
    server_ = std::make_unique<BackgroundProgram>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"});
    ::close(ready[1]);
    const std::string number = readLine(ready[0], 10000);
    ::close(ready[0]);
    if (!number.empty() && server_->running()) name_ = ":" + number;
}

XDisplay::~XDisplay() = default;

std::vector<std::string> XDisplay::environment() const {
    return {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY="};
}

WaylandDisplay::WaylandDisplay(int width, int height) {
    if (!haveProgram("weston")) return;
    fs::create_directories(dir_.file("run"));
    ::chmod(dir_.file("run").c_str(), 0700);
    // pixman draws the screen in memory, so it can be pictured; --debug lets
    // the screenshooter take it.
    compositor_ = std::make_unique<BackgroundProgram>(
        std::vector<std::string>{"weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                                 "--socket=wayland-test", "--idle-time=0", "--width=" + std::to_string(width),
                                 "--height=" + std::to_string(height)},
        std::vector<std::string>{"XDG_RUNTIME_DIR=" + dir_.file("run"), "WAYLAND_DISPLAY=", "DISPLAY="},
        dir_.file("weston.log"));
    // The wait also ends if weston exits, which leaves started_ false.
    started_ = waitFor([this] { return fs::exists(dir_.file("run/wayland-test")) || !compositor_->running(); }, 10000) &&
               compositor_->running();
    // The shell's panel and background are up a moment after the socket.
    if (started_) std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

WaylandDisplay::~WaylandDisplay() = default;

std::vector<std::string> WaylandDisplay::environment() const {
    return {"XDG_RUNTIME_DIR=" + dir_.file("run"), "WAYLAND_DISPLAY=wayland-test", "QT_QPA_PLATFORM=wayland",
            "DISPLAY="};
}

// The screenshooter writes into an empty directory of its own, so the first entry found is the
// picture, which is copied to pngFile.
bool WaylandDisplay::screenshot(const std::string& pngFile) const {
    if (!started_ || !haveProgram("weston-screenshooter")) return false;
    TempDir shots;
    const pid_t pid = spawn({"weston-screenshooter"}, environment(), dir_.file("screenshooter.log"), shots.path());
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    for (const auto& entry : fs::directory_iterator(shots.path())) {
        std::error_code ec;
        fs::copy_file(entry.path(), pngFile, fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    return false;
}

// dbus-daemon inherits the environment unchanged. --print-address writes the bus address as one
// line on the pipe, read with a 10-second limit after the parent closes its write end.
SessionBus::SessionBus() {
    if (!haveProgram("dbus-daemon")) return;
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const char* argv[] = {"dbus-daemon", "--session", "--nofork", "--print-address", nullptr};
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (pid_ > 0) address_ = readLine(out[0], 10000);
    ::close(out[0]);
}

// Waits with no time limit after SIGTERM.
SessionBus::~SessionBus() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

}  // namespace testenv
