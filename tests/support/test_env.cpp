/*
 * Implements the shared test helpers: guards that restore an environment variable or the current
 * language at scope end, a temporary directory removed at scope end, and IsolatedMachine, which
 * stacks such guards over one TempDir. run spawns a program through PATH with three pipes and
 * serves them with poll until both output pipes close, then reaps the child. A death by signal is
 * reported as 128 plus the signal number, the same rule inChild uses.
 */
#include "test_env.h"

#include <zplatform/translate.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testenv {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string base = fs::temp_directory_path().string() + "/zentrope-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so the buffer must be writable; the directory is
    // created with mode 0700.
    if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
    path_ = base;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing in a destructor.
    fs::remove_all(path_, ec);
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // old_ stays empty when the variable was unset, so the destructor unsets it again rather than
    // setting it to an empty string.
    if (const char* v = std::getenv(name_.c_str())) old_ = v;
    if (value) setenv(name_.c_str(), value->c_str(), 1);
    else unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
    if (old_) setenv(name_.c_str(), old_->c_str(), 1);
    else unsetenv(name_.c_str());
}

ScopedLanguage::ScopedLanguage(std::string language) : old_(platform::CurrentLanguage()) {
    platform::SetCurrentLanguage(std::move(language));
}

ScopedLanguage::~ScopedLanguage() { platform::SetCurrentLanguage(old_); }

// dir_ is declared before the guards, so it exists when they take its paths and is removed only
// after they restore the environment.
IsolatedMachine::IsolatedMachine()
    : machine_("ZENTROPE_MACHINE_REGISTRY", dir_.file("machine.reg")),
      user_("ZENTROPE_USER_REGISTRY", dir_.file("user.reg")),
      state_("XDG_STATE_HOME", dir_.file("state")),
      ipc_("ZENTROPE_IPC", "test-" + std::to_string(getpid()) + "-" + fs::path(dir_.path()).filename().string()),
      tmp_("TMPDIR", (fs::create_directories(dir_.file("tmp")), dir_.file("tmp"))),
      runtime_("ZENTROPE_RUNTIME_ROOT", dir_.file("run")),
      cupsServer_("CUPS_SERVER", dir_.file("no-cups.sock")),
      cupsServerBin_("CUPS_SERVERBIN", dir_.file("no-cups")) {
    // The caller's runtime directory, as the login manager makes it.
    const std::string own = dir_.file("run/" + std::to_string(geteuid()));
    fs::create_directories(own);
    // owner_all with replace gives mode 0700, as a per-user runtime directory has.
    fs::permissions(own, fs::perms::owner_all, fs::perm_options::replace);
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string binDir() {
    const char* d = std::getenv("ZENTROPE_BIN_DIR");
    // The variable overrides the path compiled into the tests.
    return d ? d : ZENTROPE_TEST_BIN_DIR;
}

std::string sourceDir() {
    const char* d = std::getenv("ZENTROPE_SOURCE_DIR");
    return d ? d : ZENTROPE_TEST_SOURCE_DIR;
}

ProcessResult run(const std::vector<std::string>& argv, const std::string& stdinText) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    // After the dup2 steps the child closes every original pipe end; if it kept in[1], its own
    // stdin would never reach end of file.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&fa, fd);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent closes the child's ends, so its reads see end of file once the child exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    ProcessResult r;
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        r.err = "spawn failed";
        return r;
    }
    size_t written = 0;
    if (stdinText.empty()) close(in[1]);
    // Non-blocking, so a large stdinText cannot block the parent while the child waits for its
    // full stdout to be read.
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    bool inOpen = !stdinText.empty();
    bool outOpen = true, errOpen = true;
    char buf[4096];
    while (outOpen || errOpen) {
        // An fd of -1 makes poll skip the stdin entry once it is closed.
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inOpen ? in[1] : -1, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts too, since a closed pipe may report only that; read then returns 0
            // and marks the stream done.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                (i == 0 ? outOpen : errOpen) = false;
                close(fds[i].fd);
                fds[i].fd = -1;
            } else {
                (i == 0 ? r.out : r.err).append(buf, size_t(n));
            }
        }
        if (inOpen && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(in[1], stdinText.data() + written, stdinText.size() - written);
            if (n > 0) written += size_t(n);
            // A write error, such as the child closing its stdin, or the last byte written closes
            // the write end so the child sees end of file.
            if (n < 0 || written == stdinText.size()) {
                close(in[1]);
                inOpen = false;
            }
        }
    }
    // Input still unwritten when both outputs closed is dropped.
    if (inOpen) close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    // For example, death by SIGKILL (9) gives 137.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

std::string zentctlPath() { return binDir() + "/zentctl"; }

ProcessResult zentctl(std::vector<std::string> args, const std::string& stdinText) {
    // The program's path becomes argv[0].
    args.insert(args.begin(), zentctlPath());
    return run(args, stdinText);
}

int inChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // _exit runs no atexit handlers or static destructors in the child.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Not being root already counts as success; the group goes first because after setuid the process
// may no longer change it.
bool dropRoot() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }

int freeLocalPort() {
    // Binding port 0 makes the kernel choose; once the socket closes, another process may take the
    // port before the caller does.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

}  // namespace testenv
