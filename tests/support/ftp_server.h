// Real FTP servers for the updater's tests, on ephemeral ports of 127.0.0.1:
// pyftpdlib serving a directory to one user, or a small server that lies in
// ways a well-behaved one cannot (hostile_ftp_server.py).
#pragma once

#include "test_env.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testenv {

class FtpServer {
public:
    struct Options {
        bool noMlsd = false;
        bool hostile = false;
        bool slow = false;
        std::string tlsCertificate = {};   // certificate and key in one file
    };
    // Starts the server on root and waits for its port; fails the test (and
    // throws) when it does not come.
    explicit FtpServer(const std::string& root, Options options);
    explicit FtpServer(const std::string& root) : FtpServer(root, Options{}) {}
    // The lying server: a scenario of hostile_ftp_server.py, sending at most
    // `most` bytes where it would send without end.
    struct Hostile {
        std::string scenario;
        std::uint64_t most = std::uint64_t(128) << 20;
    };
    explicit FtpServer(const Hostile& hostile);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    static constexpr const char* kUser = "upkeep";
    static constexpr const char* kPassword = "s3cret";
    // What the server logged (every command and reply).
    std::string log() const;
    // Kills it with SIGKILL, as a crash would.
    void kill();

private:
    void start(std::vector<std::string> argv);
    TempDir dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Writes a file with the given modification time (seconds since 1970).
void writeFileWithTime(const std::string& path, const std::string& contents, std::int64_t mtime);
std::int64_t fileTime(const std::string& path);

}  // namespace testenv
