// One FTP connection for a whole run, through libcurl: passive mode, the
// login protected by TLS where the server offers it (or always, where the
// configuration requires it), listings by MLSD (LIST
// and MDTM where the server has no MLSD), binary downloads.
#pragma once

#include "listing.h"

#include <zsync/config.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zsync {

struct FtpFailure {
    int curlCode = 0;
    std::string lastResponse;   // the server's last reply, for the extended error
    // The transfer was ended because the server sent more than this; for a
    // download, sizeAnnounced tells whether it was a size the server gave.
    std::optional<std::uint64_t> exceeded;
    bool sizeAnnounced = false;
};

// What one download may bring: the smallest size announced for the file (in
// its listing, or to SIZE or in the reply to RETR, as libcurl reads them),
// or unannouncedCap where none was.
struct DownloadBound {
    std::optional<std::uint64_t> listed;
    std::uint64_t unannouncedCap;
};

class FtpSession {
public:
    // The configuration's server ("host" or "host:port", "[v6]:port" too),
    // login and encryption; nothing is sent yet.
    FtpSession(const FtpConfig& config, const std::atomic<bool>& stop);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Connects and logs in.
    bool connect(FtpFailure& failure);
    // Whether a login of the session (libcurl logs in again after a cut
    // transfer) went without TLS.
    bool loginInClear() const;
    // Lists a directory (a path as the configuration writes it, relative to
    // the login directory unless it begins with '/'); a listing longer than
    // maxBytes fails with failure.exceeded.
    bool list(const std::string& dir, std::uint64_t maxBytes, std::vector<RemoteEntry>& entries,
              FtpFailure& failure);
    // Downloads a file into fd; chunk is told the size of each piece written
    // and returns false to stop. A piece past the bound is not written: the
    // download fails with failure.exceeded. gotData tells whether anything
    // came.
    bool download(const std::string& path, const DownloadBound& bound, int fd,
                  const std::function<bool(std::size_t)>& chunk, FtpFailure& failure, bool& gotData);

    // Whether a listing failed because the directory could not be entered.
    static bool cannotEnter(const FtpFailure& failure);
    // Whether connecting failed because TLS was required and the server
    // refused it.
    static bool encryptionRefused(const FtpFailure& failure);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zsync
