#include "installer.h"

#include "local_files.h"

#include <zplatform/runonce.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zsync {

using platform::FillArgs;
using platform::Translate;

void setRowStatus(SyncObserver& observer, SyncRow& row, std::string status) {
    row.status = std::move(status);
    observer.setStatus(row.status);
}

namespace {

// The directory below the root and the name of a row's local file.
std::pair<std::string, std::string> splitBelowRoot(const SyncRow& row) {
    std::string relative = row.localPath.substr(row.localRoot.size());
    if (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    const auto slash = relative.find_last_of('/');
    if (slash == std::string::npos) return {"", relative};
    return {relative.substr(0, slash), relative.substr(slash + 1)};
}

// A copy of temp as ".<name>.update-XXXXXX" in dir (its path through
// the open directory); empty when it cannot be made there.
std::string stageBeside(const LocalDirectory& dir, const std::string& name, const std::string& temp,
                        std::int64_t time) {
    const std::string staged = platform::createUniqueTempFile(dir.path(), "." + name + ".update-");
    if (staged.empty()) return {};
    if (!platform::installFileCopy(temp, staged, time)) {
        ::unlink(staged.c_str());
        return {};
    }
    return staged;
}

}  // namespace

Installer::Installer(SyncObserver& observer, SyncOutcome& outcome) : observer_(observer), outcome_(outcome) {}

// The file is put in place through its directory as opened below the
// root: a link on the way, put there since the listing, is refused.
void Installer::install(SyncRow& row, TemporaryFile& temp) {
    setRowStatus(observer_, row, Translate("Updater", "Updated"));
    observer_.setIcon(RowIcon::Updated);
    const auto [relativeDir, name] = splitBelowRoot(row);
    const LocalDirectory dir(row.localRoot, relativeDir);
    if (!dir.ok()) {
        if (!dir.linkOnTheWay()) {
            copyFailed(row, errno);
            return;
        }
        ++outcome_.failures;
        setRowStatus(observer_, row, Translate("Messages", kOutsideRootStatus));
        observer_.message(
            FillArgs(Translate("Updater", "Refused to write %1: a directory on its way is a link."), {row.localPath}));
        return;
    }
    const std::string target = platform::joinPath(dir.path(), name);
    if (lockedByAnother(target)) {
        schedule(row, temp, dir, name);
        return;
    }
    const bool running = inUseByRunningProgram(target);
    if (!platform::installFileCopy(temp.path(), target, row.remoteTime)) {
        copyFailed(row, errno);
        return;
    }
    ++outcome_.replaced;
    if (running) outcome_.restartNeeded = true;
}

void Installer::copyFailed(const SyncRow& row, int error) {
    ++outcome_.failures;
    observer_.message(
        FillArgs(Translate("Updater", "Copy for %1 failed. Error %2"), {row.localPath, std::to_string(error)}));
}

// The file goes in place at the client's next start, with the server's
// time. It waits beside the file it replaces: the temporary directory
// may be emptied by the very restart the user is asked for.
void Installer::schedule(SyncRow& row, TemporaryFile& temp, const LocalDirectory& dir, const std::string& name) {
    const std::string staged = stageBeside(dir, name, temp.path(), row.remoteTime);
    std::string waiting = temp.path();
    if (staged.empty()) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(row.remoteTime), 0}};
        ::utimensat(AT_FDCWD, waiting.c_str(), times, 0);
    } else {
        // The next start finds it by the directory's own name.
        const auto slash = row.localPath.find_last_of('/');
        waiting = row.localPath.substr(0, slash + 1) + staged.substr(staged.find_last_of('/') + 1);
    }
    platform::ScheduleFailure why{};
    if (platform::scheduleCopy(kRunOncePrefix, {waiting, row.localPath}, why)) {
        if (staged.empty()) temp.keep();
        outcome_.restartNeeded = true;
        ++outcome_.replaced;
        return;
    }
    ++outcome_.failures;
    observer_.message(why == platform::ScheduleFailure::OpenKey
                          ? Translate("Updater", "Failed to open registry RunOnce key.")
                          : Translate("Updater", "Failed to update registry RunOnce key."));
    observer_.message(Translate("Updater", "Failed to add registry RunOnce subkey."));
    if (!staged.empty()) ::unlink(staged.c_str());
}

}  // namespace zsync
