/*
 * Opens the directory an absolute path leads to by walking it from "/" one component at a time
 * with O_PATH descriptors. The walk is refused unless every entry passed, links included, belongs
 * to root or the given user, and no directory on the way lets others replace its entries. Link
 * targets are spliced into the remaining components, and an absolute target restarts the walk from
 * "/". Each step compares the device and inode seen before opening with those of the opened
 * descriptor, so a swap in between is refused.
 */
#include <zplatform/trusteddir.h>

#include <zplatform/system.h>

#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <vector>

namespace platform {

namespace {

// As the kernel's own limit on links followed in one lookup.
constexpr int kMaxLinks = 40;

// Splits on '/' and drops empty pieces, so "/a//b/" gives {"a", "b"} and "/" gives none; "." and
// ".." are kept for the walk to handle.
std::deque<std::string> componentsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts.emplace_back(path, start, end - start);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

std::optional<TrustedDirectory> refuse(std::string& why, int error, std::string text) {
    why = std::move(text);
    errno = error;
    return std::nullopt;
}

bool ownerTrusted(const struct stat& st, uid_t user) { return st.st_uid == 0 || st.st_uid == user; }

// A group of the owner's own, as systems give every user by default (and
// with it a umask of 002): named as the owner and with no other member.
bool ownersPrivateGroup(uid_t owner, gid_t gid) {
    if (owner == 0) return false;   // root's group is the administrators'
    const std::string name = userNameOf(owner);
    if (name.empty()) return false;
    // An entry too large for this buffer makes getgrgid_r fail, and the group then counts as
    // shared, so its write bit is held against the directory.
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || name != entry.gr_name)
        return false;
    // An empty member list passes, and so does the owner listed as a member; anyone else makes the
    // group shared.
    for (char** member = entry.gr_mem; member && *member; ++member)
        if (name != *member) return false;
    return true;
}

std::string ownerText(uid_t uid) { return "user " + std::to_string(uid); }

}  // namespace

// World write always counts; group write counts only when the group is not the owner's private
// one, so a 0775 directory of a user whose same-named group has no other members passes.
bool othersMayWrite(const struct stat& directory) {
    if (directory.st_mode & S_IWOTH) return true;
    return (directory.st_mode & S_IWGRP) && !ownersPrivateGroup(directory.st_uid, directory.st_gid);
}

// With the sticky bit set, others cannot remove or rename entries they do not own, so a 1777
// directory such as /tmp passes while a 0777 one does not.
bool othersMayReplaceEntries(const struct stat& directory) {
    return !(directory.st_mode & S_ISVTX) && othersMayWrite(directory);
}

std::optional<TrustedDirectory> openTrustedDirectory(const std::string& path, uid_t user, std::string& why) {
    if (path.empty() || path[0] != '/') return refuse(why, EINVAL, "\"" + path + "\" is no absolute path");
    TrustedDirectory current;
    current.fd = UniqueFd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!current.fd.ok() || ::fstat(current.fd.get(), &current.info) != 0)
        return refuse(why, errno, "cannot open /: " + errorText(errno));
    std::string walked;   // the real path so far, for the messages
    std::deque<std::string> rest = componentsOf(path);
    // Counts links over the whole walk, not per component: the 41st link refuses with ELOOP.
    int links = 0;
    while (!rest.empty()) {
        const std::string name = std::move(rest.front());
        rest.pop_front();
        const std::string here = walked + "/" + name;
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW makes a link's own owner count, not its target's; the target is
        // checked when the walk reaches it.
        if (::fstatat(current.fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return refuse(why, errno, here + ": " + errorText(errno));
        if (!ownerTrusted(st, user))
            return refuse(why, EPERM, here + " belongs to " + ownerText(st.st_uid) + ", not to root or its user");
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) return refuse(why, ELOOP, here + ": too many symbolic links");
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(current.fd.get(), name.c_str(), target, sizeof target - 1);
            if (n < 0) return refuse(why, errno, here + ": " + errorText(errno));
            auto parts = componentsOf(std::string(target, std::size_t(n)));
            // With "a/l/c" and l pointing to "x/y", the walk goes on with x, y, c.
            rest.insert(rest.begin(), parts.begin(), parts.end());
            // A relative target resolves from current, the directory holding the link, which
            // therefore stays unchanged.
            if (target[0] == '/') {
                current.fd = UniqueFd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!current.fd.ok() || ::fstat(current.fd.get(), &current.info) != 0)
                    return refuse(why, errno, "cannot open /: " + errorText(errno));
                walked.clear();
            }
            continue;
        }
        if (!S_ISDIR(st.st_mode)) return refuse(why, ENOTDIR, here + " is not a directory");
        if (othersMayReplaceEntries(st))
            return refuse(why, EPERM, here + " may be written by other users (and is not sticky)");
        // O_NOFOLLOW makes the open fail if the name became a link after fstatat; the inode
        // comparison below catches any other swap.
        UniqueFd next(::openat(current.fd.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat opened {};
        if (!next.ok() || ::fstat(next.get(), &opened) != 0)
            return refuse(why, errno, here + ": " + errorText(errno));
        // Looked at and opened must be the same directory.
        if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
            return refuse(why, EAGAIN, here + " changed while it was opened");
        current.fd = std::move(next);
        current.info = opened;
        // ".." drops the last component of walked, and at the root walked stays empty; ".." itself
        // passed the same ownership and write checks as any other name.
        if (name == "..") {
            const auto slash = walked.find_last_of('/');
            walked = slash == std::string::npos ? std::string() : walked.substr(0, slash);
        } else if (name != ".") {
            walked = here;
        }
    }
    return current;
}

}  // namespace platform
