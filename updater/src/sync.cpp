// The two phases of a run: listing and comparing, then download and replace.
#include <zsync/sync.h>

#include "ftp_session.h"
#include "installer.h"
#include "internet_errors.h"
#include "local_files.h"
#include "local_tree.h"
#include "temporary_file.h"

#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <climits>
#include <cstdio>
#include <ctime>

namespace zsync {

using platform::FillArgs;
using platform::Translate;

// 0 stands for no time known; any other value is shown in UTC as YYYY-MM-DD HH:MM:SS.
std::string formatFileTime(std::int64_t seconds) {
    if (seconds == 0) return Translate("Updater", "Not existing");
    const time_t t = time_t(seconds);
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

// Checks run in this order: no server, an invalid setting, no roots. The first that fails is told
// and ends the load. The server is shown even when it is empty.
bool loadForSync(const std::string& iniPath, SyncObserver& observer, FtpConfig& config) {
    config = readFtpConfig(iniPath);
    observer.showServer(config.server);
    if (config.server.empty()) {
        observer.message(Translate("Updater", "Server not specified."));
        return false;
    }
    if (!config.invalid.empty()) {
        observer.message(config.invalid);
        return false;
    }
    if (config.roots.empty()) {
        observer.message(Translate("Updater", "No data to match."));
        return false;
    }
    return true;
}

namespace {

std::string joinRemote(const std::string& dir, const std::string& name) {
    // joinRemote("pub", "a") and joinRemote("pub/", "a") both give "pub/a"; an empty dir leaves
    // "a", which is relative to the login directory.
    return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A name from the server must stay one name inside the local root.
bool unsafeName(const std::string& name) {
    // '.' and '..' are dropped by compare before this check.
    return name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos;
}

}  // namespace

// One run's state. It is made afresh by each Synchronizer::run, so the session, outcome and halt
// flag never carry over from an earlier run.
class Synchronizer::Run {
public:
    Run(const FtpConfig& config, const SyncLimits& limits, SyncObserver& observer, const std::atomic<bool>& stop)
        : config_(config), limits_(limits), observer_(observer), stop_(stop),
          session_(config, stop) {}

    // Connects, then lists every root depth first, then downloads. A failed connection or a halted
    // listing ends the run before any download.
    SyncOutcome go() {
        observer_.setWorking(true, false);
        observer_.setLabel(Translate("Updater", "Connecting..."));
        observer_.setText(FillArgs(Translate("Updater", "Server: %1"), {config_.server}));
        FtpFailure failure;
        const bool connected = session_.connect(failure);
        observer_.setWorking(true, true);
        if (!connected) {
            if (FtpSession::encryptionRefused(failure)) {
                ++outcome_.failures;
                observer_.message(Translate("Messages", kEncryptionRefusedMessage));
            } else {
                internetError("InternetConnect", failure);
            }
            observer_.setLabel(Translate("Updater", "Connection failed"));
            return finish();
        }
        outcome_.connected = true;
        if (passwordInClear()) observer_.setText(Translate("Messages", kClearPasswordWarning));
        observer_.setLabel(Translate("Updater", "Retrieving list of files..."));
        // A user stop or a halt is checked before each root.
        for (const auto& root : config_.roots) {
            if (halted()) break;
            listRoot(root);
        }
        // A halt drops the download phase entirely, even for rows already compared. A user stop
        // alone still goes on to download, whose loop checks the stop before each file.
        if (halted_) {
            observer_.setLabel(Translate("Updater", "Update stopped"));
            return finish();
        }
        download();
        if (outcome_.restartNeeded) observer_.message(Translate("Messages", kRestartMessage));
        // A stop during downloads is only recorded here; on a stop the Done label is not shown.
        outcome_.stopped = stop_.load();
        if (!outcome_.stopped) {
            observer_.setLabel(FillArgs(Translate("Updater", "Done. %1"), {label_}));
            // The text is cleared only when no clear-password warning must stay.
            if (!passwordInClear()) observer_.setText("");
        }
        return finish();
    }

private:
    // Only a configured user's password counts: an anonymous login has none.
    bool passwordInClear() const { return !config_.user.empty() && session_.loginInClear(); }

    // However the run ends, a password sent in clear is the text's last word.
    SyncOutcome finish() {
        // outcome_ is moved out, so finish is the last thing go does on every path.
        outcome_.passwordInClear = passwordInClear();
        if (outcome_.passwordInClear) observer_.setText(Translate("Messages", kClearPasswordWarning));
        observer_.setWorking(false, true);
        return std::move(outcome_);
    }

    void internetError(const std::string& call, const FtpFailure& failure) {
        ++outcome_.failures;
        observer_.internetError(call, internetErrorText(failure));
    }

    void listRoot(const SyncRoot& root) {
        std::vector<RemoteEntry> entries;
        if (!list(root.remote, entries)) return;
        observer_.setText(FillArgs(Translate("Updater", "Current dir.=%1"), {root.remote}));
        visit(root, root.remote, "", entries);
    }

    void listDirectory(const SyncRoot& root, const std::string& remote, const std::string& relative) {
        std::vector<RemoteEntry> entries;
        if (list(remote, entries)) visit(root, remote, relative, entries);
    }

    // A listing longer than the bound halts the run: a server that sends one
    // is not to be trusted with the rest.
    bool list(const std::string& remote, std::vector<RemoteEntry>& entries) {
        // A failed listing gives no entries and no rows. The caller goes on with other directories
        // unless this failure halted the run.
        FtpFailure failure;
        if (session_.list(remote, limits_.maxListingBytes, entries, failure)) return true;
        if (failure.exceeded) {
            halt(FillArgs(Translate("Updater", "The listing of %1 is larger than %2 bytes; the update stops."),
                          {remote, std::to_string(*failure.exceeded)}));
        } else {
            // cannotEnter picks the call label that is shown: entering the directory, or reading
            // its listing.
            internetError(FtpSession::cannotEnter(failure) ? "FtpSetCurrentDirectory" : "FtpFindFirstFile", failure);
        }
        return false;
    }

    void halt(const std::string& why) {
        ++outcome_.failures;
        halted_ = true;
        observer_.message(why);
    }

    // True after an internal halt or a user stop, whichever came first.
    bool halted() const { return halted_ || stop_.load(); }

    // One remote directory's entries against the local directory at
    // relativeDir below the root, then its subdirectories.
    void visit(const SyncRoot& root, const std::string& remoteDir, const std::string& relativeDir,
               const std::vector<RemoteEntry>& entries) {
        // All of a directory's rows are made before any subdirectory is entered, so its files come
        // before its subdirectories' files in rows.
        for (const auto& [remote, relative] : compare(root, remoteDir, relativeDir, entries)) {
            if (halted()) return;
            listDirectory(root, remote, relative);
        }
    }

    // A row for each file; the directories to enter (remote, relative).
    std::vector<std::pair<std::string, std::string>> compare(const SyncRoot& root, const std::string& remoteDir,
                                                             const std::string& relativeDir,
                                                             const std::vector<RemoteEntry>& entries) {
        // Opened once per directory through the link-refusing walk, for the kind and makeDirectory
        // calls below.
        const LocalDirectory here(root.local, relativeDir);
        std::vector<std::pair<std::string, std::string>> descend;
        for (const auto& entry : entries) {
            if (halted()) break;
            if (entry.name.empty() || entry.name == "." || entry.name == "..") continue;
            const std::string remote = joinRemote(remoteDir, entry.name);
            observer_.setText(remote);
            // No local path is shown for this row; like every skipped row it has toBeUpdated
            // false, so download passes it by.
            if (unsafeName(entry.name)) {
                skipRow(remote, entry, "", kUnsafeNameStatus);
                continue;
            }
            const std::string relative = platform::joinPath(relativeDir, entry.name);
            const std::string local = platform::joinPath(root.local, relative);
            // Directories are entered by name, one at a time, so nothing else
            // stops a server's tree that never ends.
            if (local.size() >= PATH_MAX) {
                skipRow(remote, entry, local, kPathTooLongStatus);
                continue;
            }
            if (!entry.directory) {
                fileRow(remote, root.local, local, entry);
                continue;
            }
            // Only a directory that exists or was just made is entered. A failed mkdir, or a local
            // non-directory under the name, leaves the entry without a row; a local link gets a
            // skipped row.
            switch (here.kind(entry.name)) {
            case LocalKind::Missing:
                if (here.makeDirectory(entry.name)) descend.emplace_back(remote, relative);
                break;
            case LocalKind::Directory: descend.emplace_back(remote, relative); break;
            case LocalKind::Link: skipRow(remote, entry, local, kLocalLinkStatus); break;
            case LocalKind::Other: break;   // a local file keeps the name
            }
        }
        return descend;
    }

    void skipRow(const std::string& remote, const RemoteEntry& entry, const std::string& local,
                 std::string_view statusConstant) {
        // Columns are remote time, local path, empty local time and status.
        const std::string status = Translate("Messages", statusConstant);
        observer_.addRow(remote);
        observer_.addColumn(formatFileTime(entry.modified));
        observer_.addColumn(local);
        observer_.addColumn("");
        observer_.addColumn(status);
        outcome_.rows.push_back({remote, entry.modified, {}, 0, entry.size, false, status, {}});
    }

    void fileRow(const std::string& remote, const std::string& localRoot, const std::string& local,
                 const RemoteEntry& entry) {
        SyncRow row{remote, entry.modified, local, localFileTime(local), entry.size, false, {}, localRoot};
        // Only strictly older files update: remote 1000 against local 999 updates, while equal
        // times do not. A local time of 0 updates whenever the remote time is above 0, and a
        // remote time of 0 never updates.
        row.toBeUpdated = row.localTime < row.remoteTime;
        row.status = row.toBeUpdated ? Translate("Updater", "To be updated") : Translate("Updater", "Up to date");
        observer_.addRow(remote);
        observer_.addColumn(formatFileTime(row.remoteTime));
        observer_.addColumn(local);
        observer_.addColumn(formatFileTime(row.localTime));
        observer_.addColumn(row.status);
        observer_.setIcon(row.toBeUpdated ? RowIcon::ToBeUpdated : RowIcon::UpToDate);
        if (row.toBeUpdated) {
            // The size column is added only for rows to update, and is empty when the listing gave
            // no size.
            observer_.addColumn(row.size ? std::to_string(*row.size) : "");
            ++outcome_.toBeUpdated;
            outcome_.byteSum += std::uint32_t(row.size.value_or(0));
        }
        outcome_.rows.push_back(std::move(row));
    }

    void setStatus(SyncRow& row, std::string status) { setRowStatus(observer_, row, std::move(status)); }

    void download() {
        // The temporary directory is created if it is absent; without it no file is fetched.
        const std::string tempDir = platform::tempDirectory();
        if (!platform::forceDirectories(tempDir)) {
            observer_.message(Translate("Updater", "GetTempPath() failed."));
            return;
        }
        // The label counts the rows and bytes marked while comparing, so it shows the plan, not
        // what arrives.
        label_ = FillArgs(Translate("Updater", "Synchronizing %n files, %1 bytes", nullptr, outcome_.toBeUpdated),
                          {std::to_string(outcome_.byteSum)});
        observer_.setLabel(label_);
        // phaseBytes runs across all the files of the phase for the progress text; each fetch adds
        // to it.
        std::uint64_t phaseBytes = 0;
        for (auto& row : outcome_.rows) {
            // A stop is seen between files; within a file, the chunk callback ends the transfer.
            if (stop_.load()) return;
            if (!row.toBeUpdated) continue;
            // One temporary file per row. A failure here skips only this row and is not counted in
            // failures.
            TemporaryFile temp(tempDir, "ima");
            if (!temp.ok()) {
                observer_.message(Translate("Updater", "GetTempFileName() failed."));
                continue;
            }
            // rows does not grow during this loop, so the pointer difference is the row's index.
            observer_.selectRow(std::size_t(&row - outcome_.rows.data()));
            // fetch has already reported its own failure.
            if (!fetch(row, temp.fd(), phaseBytes)) continue;
            // The file must close before it is installed; a failed close skips this row with a
            // message.
            if (!temp.close()) {
                observer_.message(Translate("Updater", "CreateFile(TEMP) failed."));
                continue;
            }
            installer_.install(row, temp);
        }
    }

    bool fetch(SyncRow& row, int fd, std::uint64_t& phaseBytes) {
        std::uint64_t fileBytes = 0;
        FtpFailure failure;
        bool gotData = false;
        bool shownUpdating = false;
        // The Updating status is set once: at the first piece, or after success for a download
        // that wrote no piece.
        const auto showUpdating = [&] {
            if (shownUpdating) return;
            shownUpdating = true;
            setStatus(row, Translate("Updater", "Updating..."));
            observer_.setIcon(RowIcon::Updating);
        };
        // The bound is the listed size where the listing gave one, else the configured cap; the
        // session keeps the smallest size announced later.
        const DownloadBound bound{row.size, limits_.maxUnannouncedFileBytes};
        const bool ok = session_.download(row.remotePath, bound, fd, [&](std::size_t n) {
            showUpdating();
            fileBytes += n;
            phaseBytes += n;
            observer_.setText(FillArgs(Translate("Updater", "Got %n files, %1 bytes.", nullptr, outcome_.replaced),
                                       {std::to_string(phaseBytes)}));
            setStatus(row, FillArgs(Translate("Updater", "Got %1 bytes..."), {std::to_string(fileBytes)}));
            // Returning false on a user stop ends the transfer, and the failure that follows is
            // then not reported.
            return !stop_.load();
        }, failure, gotData);
        // An oversize download is told as a refusal; otherwise the call label shows whether any
        // data came before the failure.
        if (!ok) {
            if (failure.exceeded) refuseOversize(row, failure);
            else if (!stop_.load()) internetError(gotData ? "InternetReadFile" : "FtpOpenFile", failure);
            return false;
        }
        showUpdating();
        return true;
    }

    void refuseOversize(SyncRow& row, const FtpFailure& failure) {
        const std::string bytes = std::to_string(*failure.exceeded);
        ++outcome_.failures;
        // sizeAnnounced tells apart a server that broke its own stated size from one that stated
        // no size and passed the cap.
        if (failure.sizeAnnounced) {
            setStatus(row, FillArgs(Translate("Updater", "Refused: more than the %1 bytes announced"), {bytes}));
            observer_.message(FillArgs(Translate("Updater",
                                                 "Download of %1 stopped: the server sent more than the %2 "
                                                 "bytes it announced. Nothing of it was kept."),
                                       {row.remotePath, bytes}));
        } else {
            setStatus(row, FillArgs(Translate("Updater", "Refused: more than %1 bytes, no size announced"), {bytes}));
            observer_.message(FillArgs(Translate("Updater",
                                                 "Download of %1 stopped: the server announced no size "
                                                 "and sent more than %2 bytes. Nothing of it was kept."),
                                       {row.remotePath, bytes}));
        }
    }

    // config_ and limits_ refer into the Synchronizer, which outlives this Run because run() keeps
    // the Run only for one call.
    const FtpConfig& config_;
    const SyncLimits& limits_;
    SyncObserver& observer_;
    const std::atomic<bool>& stop_;
    // Built from the same config; nothing is sent until go calls connect.
    FtpSession session_;
    SyncOutcome outcome_;
    // Declared after observer_ and outcome_, so both are initialized before the installer binds to
    // them.
    Installer installer_{observer_, outcome_};
    std::string label_;
    bool halted_ = false;
};

Synchronizer::Synchronizer(FtpConfig config, SyncObserver& observer, SyncLimits limits)
    : config_(std::move(config)), limits_(limits), observer_(observer) {}
Synchronizer::~Synchronizer() = default;

// A temporary Run per call: each run connects anew and returns its own outcome.
SyncOutcome Synchronizer::run() { return Run(config_, limits_, observer_, stop_).go(); }

}  // namespace zsync
