// Directories nobody else can swap under us. A path is only as safe as every
// directory on the way to it: whoever may rename an entry on the way can
// point the rest of the path anywhere. A trusted directory is reached from
// "/" through directories that only root or one given user own, that nobody
// else may write to (a sticky directory such as /tmp excepted: there nobody
// may rename another's entries), and through symbolic links only those two
// own.
#pragma once

#include <zplatform/fd.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

struct TrustedDirectory {
    UniqueFd fd;          // O_PATH: usable as the directory of *at calls
    struct stat info {};  // the directory itself
};

// Opens path when every step is trusted for user (root always is); nullopt
// otherwise, with errno set and why saying which step failed and how
// (ENOENT for a step that does not exist, EPERM for one that is not safe).
std::optional<TrustedDirectory> openTrustedDirectory(const std::string& path, uid_t user, std::string& why);

// Whether users other than a directory's owner may add entries to it:
// writable by others, or by a group that is not the owner's private one
// (named as the owner, no other member).
bool othersMayWrite(const struct stat& directory);
// Whether they may also rename or remove its entries: the same, unless the
// directory is sticky.
bool othersMayReplaceEntries(const struct stat& directory);

}  // namespace platform
