/*
 * Opens a directory below a root one name at a time without following links, and answers for the
 * names inside it through the open descriptor.
 */
#include "local_tree.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zsync {

namespace {

LocalKind kindIn(int dirFd, const std::string& name) {
    struct stat st;
    // Any failure of fstatat, not only a missing name, reads as Missing.
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return LocalKind::Missing;
    if (S_ISLNK(st.st_mode)) return LocalKind::Link;
    return S_ISDIR(st.st_mode) ? LocalKind::Directory : LocalKind::Other;
}

}  // namespace

LocalDirectory::LocalDirectory(const std::string& root, std::string_view relative)
    : fd_(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_.ok() && !relative.empty()) {
        const auto slash = relative.find('/');
        const std::string name(relative.substr(0, slash));
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        // Empty names, from "a//b" or a leading '/', are skipped.
        if (name.empty()) continue;
        platform::UniqueFd next(::openat(fd_.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.ok()) {
            // errno is kept across fstatat so that the caller sees why openat failed, not why the
            // link check did.
            const int error = errno;
            linkOnTheWay_ = kindIn(fd_.get(), name) == LocalKind::Link;
            errno = error;
        }
        // A failed step leaves fd_ not ok, which ends the loop.
        fd_ = std::move(next);
    }
}

LocalKind LocalDirectory::kind(const std::string& name) const { return kindIn(fd_.get(), name); }

bool LocalDirectory::makeDirectory(const std::string& name) const {
    return ::mkdirat(fd_.get(), name.c_str(), 0777) == 0;
}

std::string LocalDirectory::path() const { return "/proc/self/fd/" + std::to_string(fd_.get()); }

}  // namespace zsync
