/*
 * Starts a Python FTP server script as a child process and learns its port from the first line the
 * script writes to a file in a private temporary directory. Both constructors build an argument
 * vector and hand it to start, which spawns the interpreter with stdout redirected to that port
 * file and stderr to a log file that log() reads back. The server is killed with SIGKILL on demand
 * or at destruction. writeFileWithTime and fileTime let tests set and read the modification times
 * a server reports.
 */
#include "ftp_server.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testenv {

FtpServer::FtpServer(const std::string& root, Options options) {
    const std::string script = sourceDir() + "/tests/support/ftp_server.py";
    // The script gets kUser and kPassword, so a client in the test logs in with the same pair from
    // the header.
    std::vector<std::string> argv = {"/usr/bin/python3", script, "--root", root, "--user", kUser, "--password", kPassword};
    if (options.noMlsd) argv.push_back("--no-mlsd");
    if (options.hostile) argv.push_back("--hostile");
    if (options.slow) argv.push_back("--slow");
    if (!options.tlsCertificate.empty()) argv.insert(argv.end(), {"--tls", options.tlsCertificate});
    start(std::move(argv));
}

FtpServer::FtpServer(const Hostile& hostile) {
    start({"/usr/bin/python3", sourceDir() + "/tests/support/hostile_ftp_server.py", "--scenario", hostile.scenario,
           "--most", std::to_string(hostile.most)});
}

// Runs the server script and waits for the port it prints.
void FtpServer::start(std::vector<std::string> argv) {
    std::vector<char*> args;
    // posix_spawn wants non-const char*, which data() gives; the strings live in argv, which
    // outlives the spawn.
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);

    const std::string out = dir_.file("port"), err = dir_.file("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // An absolute interpreter path, so no PATH search; the child inherits the test's environment.
    const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start the FTP server";
        throw std::runtime_error("no FTP server");
    }
    // Up to 500 polls 20 ms apart, about ten seconds; the port counts only once a newline arrives,
    // so a half-written number is never parsed (std::stoi of "2121\n" gives 2121).
    for (int i = 0; i < 500 && port_ == 0; ++i) {
        const std::string text = readFile(out);
        if (text.find('\n') != std::string::npos) port_ = std::stoi(text);
        else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (port_ == 0) {
        ADD_FAILURE() << "the FTP server did not start: " << log();
        // The constructor is about to throw, so the destructor will not run; without this the
        // server would be left running.
        kill();
        throw std::runtime_error("no FTP server");
    }
}

FtpServer::~FtpServer() { kill(); }

std::string FtpServer::log() const { return readFile(dir_.file("log")); }

void FtpServer::kill() {
    // pid_ is -1 after the first call, so a second kill (the destructor's after an explicit one)
    // does nothing.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void writeFileWithTime(const std::string& path, const std::string& contents, std::int64_t mtime) {
    writeFile(path, contents);
    // The first timespec is the access time and the second the modification time; both are set to
    // mtime.
    const struct timespec times[2] = {{time_t(mtime), 0}, {time_t(mtime), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::int64_t fileTime(const std::string& path) {
    struct stat st;
    // A file that cannot be stat'ed reads as time 0.
    return ::stat(path.c_str(), &st) == 0 ? std::int64_t(st.st_mtime) : 0;
}

}  // namespace testenv
