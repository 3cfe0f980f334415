/*
 * Runs the zentclient binary as a child process and watches it. The constructor binds an abstract
 * Unix datagram socket, passes its name in NOTIFY_SOCKET, and spawns the program with stdout and
 * stderr going to one file in its temporary directory. waitReady reads datagrams until READY=1
 * arrives or the child ends; waitExit reaps the child by polling and keeps its exit code, which
 * terminate and the destructor check before sending any signal.
 */
#include "client_process.h"

#include "desktop_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace clienttest {

namespace {

// The process id plus a counter keeps names distinct between test processes and between clients in
// one process. The leading '@' is how NOTIFY_SOCKET names an abstract socket.
std::string uniqueSocketName() {
    static std::atomic<int> counter{0};
    return "@zentclient-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

ClientProcess::ClientProcess(const std::vector<std::string>& given) {
    const std::string socketName = uniqueSocketName();
    // Close-on-exec keeps the receiving end out of the child.
    readyFd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketName.data(), socketName.size());
    // The '@' becomes a NUL in the address, placing it in the abstract namespace; the length
    // counts the name's bytes with no trailing NUL, so no file is left behind.
    address.sun_path[0] = '\0';
    if (::bind(readyFd_, reinterpret_cast<sockaddr*>(&address),
               socklen_t(offsetof(sockaddr_un, sun_path) + socketName.size())) != 0)
        ADD_FAILURE() << "cannot bind the readiness socket";

    std::vector<std::string> extra = given;
    extra.push_back("NOTIFY_SOCKET=" + socketName);
    // Offscreen is only the default; a QT_QPA_PLATFORM the caller gave is kept.
    if (std::none_of(given.begin(), given.end(), [](const std::string& e) { return e.rfind("QT_QPA_PLATFORM=", 0) == 0; }))
        extra.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<std::string> environment = testenv::environmentWith(extra);
    std::vector<char*> envp;
    // envp points into environment, which stays alive until posix_spawn has returned.
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string program = testenv::binDir() + "/zentclient";
    const std::string out = dir_.file("output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file is opened as descriptor 1 and duplicated onto 2, so both streams land in one file.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    // On failure pid_ stays -1, which makes the waits, terminate and the destructor send no
    // signal.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
        pid_ = -1;
        ADD_FAILURE() << "cannot start " << program;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ClientProcess::~ClientProcess() {
    // Once exitCode_ is set the child has been reaped and its pid may belong to another process,
    // so it is not killed.
    if (pid_ > 0 && !exitCode_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (readyFd_ >= 0) ::close(readyFd_);
}

bool ClientProcess::waitReady(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{readyFd_, POLLIN, 0};
        // Polls in 50 ms slices so the child's exit is checked between them.
        if (::poll(&fd, 1, 50) == 1) {
            char buffer[64] = {};
            const ssize_t n = ::recv(readyFd_, buffer, sizeof buffer - 1, 0);
            // Only a datagram that is exactly READY=1 counts; any other message is read and
            // skipped.
            if (n > 0 && std::string(buffer, std::size_t(n)) == "READY=1") return true;
        }
        // A zero wait checks once without sleeping, so a client that dies before it is ready ends
        // the wait at once.
        if (waitExit(0)) return false;
    }
    return false;
}

std::optional<int> ClientProcess::waitExit(int milliseconds) {
    if (exitCode_ || pid_ <= 0) return exitCode_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // A death by signal maps to 128 plus the signal, as shells report it: SIGKILL (9)
            // gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode_;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::optional<int> ClientProcess::terminate() {
    // A child already reaped gets no signal; its stored code is returned.
    if (!exitCode_ && pid_ > 0) ::kill(pid_, SIGTERM);
    return waitExit(15000);
}

std::string ClientProcess::output() const { return testenv::readFile(dir_.file("output")); }

}  // namespace clienttest
