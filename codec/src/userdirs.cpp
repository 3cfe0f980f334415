/*
 * Gives each user a private subdirectory inside a shared working directory and moves loose job
 * files into them. Root runs PrepareUserDirectory to create or reclaim the user's entry. The user,
 * under their own rights, runs OwnUserDirectory or OwnJobDirectory to open it, create it if
 * missing and tighten it. MoveSharedJobsToTheirOwners sorts job files left in a root-owned base,
 * using the same preparation for each owner. Every lookup goes through the descriptor that
 * openTrustedDirectory returned, so names resolve in the directory that was checked.
 */
#include <zcodec/userdirs.h>

#include <zplatform/fd.h>
#include <zplatform/trusteddir.h>

#include <zcodec/jobfiles.h>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace encdec {

namespace {

// A single path component: not empty, not a dot entry and without a slash, so the name cannot
// leave the base.
bool validName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Eight draws from 36 letters and digits; the modulo keeps each index between 0 and 35.
std::string randomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix;
    for (int i = 0; i < 8; ++i) suffix += kLetters[device() % (sizeof kLetters - 1)];
    return suffix;
}

// Sets both the message and errno, then returns false, so bool functions can end with return
// fail(...).
bool fail(std::string& why, std::string text, int error) {
    why = std::move(text);
    errno = error;
    return false;
}

// A name in root's own base that is not owner's directory: whatever it is,
// it goes aside, never followed, never deleted (it may hold somebody's files).
bool moveAside(int base, const std::string& name, const std::string& where, std::string& why) {
    // Up to 100 random names are tried; RENAME_NOREPLACE turns an already used name into EEXIST
    // instead of overwriting it, and any other error stops the loop at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = ".taken-" + name + "-" + randomSuffix();
        if (::renameat2(base, name.c_str(), base, aside.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EEXIST) break;
    }
    return fail(why, "cannot move " + where + " aside: " + platform::errorText(errno), errno);
}

}  // namespace

// Meant for root. It leaves an existing directory that owner.uid owns untouched. Anything else
// under the name is moved aside, then a fresh 0700 directory is made and handed to the owner.
bool PrepareUserDirectory(const std::string& base, const std::string& userName, platform::FileOwner owner,
                          std::string& why) {
    if (!validName(userName)) return fail(why, "\"" + userName + "\" cannot name a directory", EINVAL);
    std::string untrusted;
    const auto dir = platform::openTrustedDirectory(base, 0, untrusted);
    if (!dir) return true;   // not root's alone: the user's own rights decide
    const int fd = dir->fd.get();
    const std::string where = platform::joinPath(base, userName);
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW judges a link by itself, so a link pointing at some directory of the
    // user's is moved aside rather than accepted.
    if (::fstatat(fd, userName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode) && st.st_uid == owner.uid) return true;
        if (!moveAside(fd, userName, where, why)) return false;
    } else if (errno != ENOENT) {
        return fail(why, where + ": " + platform::errorText(errno), errno);
    }
    // Made private before it is given away; in a base only root may write to,
    // or a sticky one, nobody can take the new entry's place meanwhile.
    if (::mkdirat(fd, userName.c_str(), 0700) != 0)
        return fail(why, "cannot make " + where + ": " + platform::errorText(errno), errno);
    if (::fchownat(fd, userName.c_str(), owner.uid, owner.gid, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(why, "cannot give " + where + " to its user: " + platform::errorText(errno), errno);
    return true;
}

// Runs with the user's rights. It returns the path of base/userName only once that entry is a real
// directory owned by the effective user and closed to group and others.
std::optional<std::string> OwnUserDirectory(const std::string& base, const std::string& userName,
                                            std::string& why) {
    if (!validName(userName)) {
        fail(why, "\"" + userName + "\" cannot name a directory", EINVAL);
        return std::nullopt;
    }
    const uid_t me = ::geteuid();
    const auto dir = platform::openTrustedDirectory(base, me, why);
    if (!dir) return std::nullopt;
    const std::string where = platform::joinPath(base, userName);
    auto open = [&] {
        return platform::UniqueFd(
            ::openat(dir->fd.get(), userName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    };
    platform::UniqueFd own = open();
    if (!own.ok() && errno == ENOENT) {
        // EEXIST is tolerated because the entry may appear between the open and the mkdirat; the
        // second open decides.
        if (::mkdirat(dir->fd.get(), userName.c_str(), 0700) != 0 && errno != EEXIST) {
            // Reported as ENOENT whatever mkdirat said, so the caller treats it as a directory
            // that is not there.
            fail(why, where + " does not exist, and cannot be made: " + platform::errorText(errno), ENOENT);
            return std::nullopt;
        }
        own = open();
    }
    struct stat st {};
    // O_NOFOLLOW makes a link fail with ELOOP and O_DIRECTORY makes a file fail with ENOTDIR,
    // hence the wording below.
    if (!own.ok() || ::fstat(own.get(), &st) != 0) {
        const int error = errno;
        fail(why,
             where + (error == ELOOP || error == ENOTDIR ? " is not a directory (a link or a file)"
                                                         : ": " + platform::errorText(error)),
             error);
        return std::nullopt;
    }
    if (st.st_uid != me) {
        fail(why, where + " belongs to user " + std::to_string(st.st_uid), EPERM);
        return std::nullopt;
    }
    // Keeps the owner and special bits and drops the rest: 0755 becomes 0700, 02770 becomes 02700.
    if ((st.st_mode & 077) != 0 && ::fchmod(own.get(), st.st_mode & 07700) != 0) {
        fail(why, "cannot make " + where + " private: " + platform::errorText(errno), errno);
        return std::nullopt;
    }
    return where;
}

// True only for a directory trusted for user, owned by user and not writable by others.
bool PrivateWorkingDirectory(const std::string& workDir, uid_t user) {
    std::string why;
    const auto dir = platform::openTrustedDirectory(workDir, user, why);
    return dir && dir->info.st_uid == user && !platform::othersMayWrite(dir->info);
}

std::optional<std::string> OwnJobDirectory(const std::string& workDir, const std::string& userName,
                                           std::string& why) {
    // A working directory that is the caller's own needs no per-user subdirectory.
    if (PrivateWorkingDirectory(workDir, ::geteuid())) return workDir;
    return OwnUserDirectory(workDir, userName, why);
}

namespace {

// ztp_12.txt passes; ztp_012.ztp and ztp_1.txt.gz fail, because their base names ztp_012 and
// ztp_1.txt give number 0.
bool isJobFileName(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string extension = name.substr(dot);
    return (extension == ".ztp" || extension == ".txt" || extension == ".gz") &&
           JobFiles::numberOfBaseName(name.substr(0, dot)) != 0;
}

}  // namespace

// Requires a working directory trusted for root. Each job file that is a regular file owned by an
// account other than root is moved into its owner's subdirectory, with one report line per file.
bool MoveSharedJobsToTheirOwners(const std::string& workDir, std::vector<std::string>& report, std::string& why) {
    const auto trusted = platform::openTrustedDirectory(workDir, 0, why);
    if (!trusted) return false;
    // Listed through a descriptor of the very directory that was checked.
    DIR* listing = ::fdopendir(::openat(trusted->fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing) return fail(why, "cannot list " + workDir + ": " + platform::errorText(errno), errno);
    // Names are collected first so the renames below do not change the directory while it is being
    // read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing))
        if (isJobFileName(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(listing);

    const int dir = trusted->fd.get();
    for (const std::string& name : names) {
        struct stat st {};
        // Vanished entries, links and other non-regular files, and root's own files are passed
        // over without a report.
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid == 0)
            continue;
        const passwd* user = ::getpwuid(st.st_uid);
        if (!user) {
            report.push_back(name + " stays: its owner " + std::to_string(st.st_uid) + " has no account");
            continue;
        }
        const std::string userName = user->pw_name;
        const platform::FileOwner owner{user->pw_uid, user->pw_gid};
        std::string problem;
        if (!PrepareUserDirectory(workDir, userName, owner, problem)) {
            report.push_back(name + " stays: " + problem);
            continue;
        }
        // Opened and checked by owner before the rename, so the file goes into the very directory
        // just verified.
        const platform::UniqueFd own(
            ::openat(dir, userName.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat ownInfo {};
        if (!own.ok() || ::fstat(own.get(), &ownInfo) != 0 || ownInfo.st_uid != owner.uid) {
            report.push_back(name + " stays: " + userName + "'s directory cannot be opened");
            continue;
        }
        const std::string target = platform::joinPath(workDir, userName);
        // RENAME_NOREPLACE keeps a same-named job already in the user's directory; this one then
        // stays and is reported.
        if (::renameat2(dir, name.c_str(), own.get(), name.c_str(), RENAME_NOREPLACE) == 0)
            report.push_back(name + " moved to " + target);
        else
            report.push_back(name + " stays: " + platform::errorText(errno) + " in " + target);
    }
    // Failures for single files only appear in the report; the call fails only when the directory
    // cannot be opened or listed.
    return true;
}

}  // namespace encdec
