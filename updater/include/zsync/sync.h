// The synchronisation: lists the configured remote trees, compares every
// remote file's time with the local file's, downloads the newer ones and puts
// them in place. It reports everything through a SyncObserver, from the
// thread that runs it; it never touches a window.
#pragma once

#include <zplatform/translate.h>
#include <zsync/config.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zsync {

// Icons of the rows, by index.
enum class RowIcon { UpToDate = 0, ToBeUpdated = 1, Updating = 2, Updated = 3 };

// Captions and messages, in the user's language where they are shown.
inline constexpr std::string_view kMessageCaption = ZT_TRANSLATE_NOOP("Messages", "Upkeep");
inline constexpr std::string_view kRestartMessage =
    ZT_TRANSLATE_NOOP("Messages", "You need to restart your computer for some changes to take effect.");
inline constexpr std::string_view kUnsafeNameStatus = ZT_TRANSLATE_NOOP("Messages", "Skipped: unsafe name");
inline constexpr std::string_view kLocalLinkStatus = ZT_TRANSLATE_NOOP("Messages", "Skipped: local link");
inline constexpr std::string_view kOutsideRootStatus = ZT_TRANSLATE_NOOP("Messages", "Refused: outside the local root");
inline constexpr std::string_view kPathTooLongStatus = ZT_TRANSLATE_NOOP("Messages", "Skipped: path too long");
inline constexpr std::string_view kRunOncePrefix = "Ftp";
inline constexpr std::string_view kClearPasswordWarning =
    ZT_TRANSLATE_NOOP("Messages", "Password sent without encryption: the server refused TLS.");
inline constexpr std::string_view kEncryptionRefusedMessage = ZT_TRANSLATE_NOOP(
    "Messages", "The server refused TLS; with RequireEncryption=1 the password is not sent without it.");

// Every report is ignored unless an observer takes it.
class SyncObserver {
public:
    virtual ~SyncObserver() = default;
    // The server of the configuration, once read (the details' status bar).
    virtual void showServer(const std::string& /*server*/) {}
    virtual void setLabel(const std::string& /*text*/) {}
    virtual void setText(const std::string& /*text*/) {}
    // The worker has begun (first button "Stop", enabled or not) or ended
    // (first button "Close").
    virtual void setWorking(bool /*working*/, bool /*stopEnabled*/) {}
    // A new current row with the remote path as caption; columns are added
    // in order after it.
    virtual void addRow(const std::string& /*remotePath*/) {}
    virtual void addColumn(const std::string& /*text*/) {}
    // Makes an earlier row current again (rows count from 0 in added order).
    virtual void selectRow(std::size_t /*index*/) {}
    virtual void setStatus(const std::string& /*text*/) {}
    virtual void setIcon(RowIcon /*icon*/) {}
    // An "Upkeep" message box.
    virtual void message(const std::string& /*text*/) {}
    // The internet error box: caption is the failing call.
    virtual void internetError(const std::string& /*caption*/, const std::string& /*text*/) {}
};

struct SyncRow {
    std::string remotePath;
    std::int64_t remoteTime = 0;   // seconds since 1970, UTC
    std::string localPath;
    std::int64_t localTime = 0;    // 0: not existing
    std::optional<std::uint64_t> size;   // as the listing announced it, if it did
    bool toBeUpdated = false;
    std::string status;
    std::string localRoot;   // the configured root localPath lies below
};

struct SyncOutcome {
    bool connected = false;
    bool stopped = false;
    bool restartNeeded = false;
    bool passwordInClear = false;   // the server refused TLS and the login went all the same
    int toBeUpdated = 0;
    std::uint32_t byteSum = 0;   // low 32 bits, as shown
    int replaced = 0;
    int failures = 0;            // failed listings, downloads and replacements
    std::vector<SyncRow> rows;
};

// "%04d-%02d-%02d %02d:%02d:%02d" of the time taken as UTC; "Not existing" for 0.
std::string formatFileTime(std::int64_t seconds);

// Reads the configuration and says what keeps a run from starting ("Server
// not specified.", an invalid value, "No data to match.") through the
// observer; false then.
bool loadForSync(const std::string& iniPath, SyncObserver& observer, FtpConfig& config);

// What a run takes from a server at the most: the server decides how long
// its listings and files are.
struct SyncLimits {
    // One directory's listing; a longer one stops the run.
    std::uint64_t maxListingBytes = std::uint64_t(8) << 20;
    // A file the server announced no size for, neither in its listing nor
    // to SIZE; a file never brings more than the size announced.
    std::uint64_t maxUnannouncedFileBytes = std::uint64_t(256) << 20;
};

class Synchronizer {
public:
    Synchronizer(FtpConfig config, SyncObserver& observer, SyncLimits limits = {});
    ~Synchronizer();
    Synchronizer(const Synchronizer&) = delete;
    Synchronizer& operator=(const Synchronizer&) = delete;

    // Both phases, on the calling thread; one FTP connection for the run.
    SyncOutcome run();
    // Safe from any thread: the run ends at the next root, entry, row or chunk.
    void requestStop() { stop_.store(true); }
    bool stopRequested() const { return stop_.load(); }

private:
    class Run;
    FtpConfig config_;
    SyncLimits limits_;
    SyncObserver& observer_;
    std::atomic<bool> stop_{false};
};

}  // namespace zsync
