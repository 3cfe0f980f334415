// Each user's own directories inside the directories users share: the
// working directory the print system's side drops jobs into, and the base of
// the save directories. A user's part is "<base>/<login name>", a directory
// of that user's alone (mode 0700). Where the base lets only root write
// (the packaged layout), root makes each user's part; nobody else can make,
// own or redirect it.
#pragma once

#include <zplatform/system.h>

#include <optional>
#include <string>
#include <vector>

namespace encdec {

// As root, for owner: makes sure "<base>/<userName>" is a directory of
// owner's, when base is one only root can steer (every step root's, see
// zplatform/trusteddir.h). Whatever else holds the name is moved aside to
// ".taken-<name>-XXXXXX" first. Does nothing for a base root does not fully
// own: there root's rights must not be used, and the user makes their own.
// False, with why, when making it failed.
bool PrepareUserDirectory(const std::string& base, const std::string& userName, platform::FileOwner owner,
                          std::string& why);

// For the caller: "<base>/<userName>" when it is the caller's own directory,
// reached only through steps nobody else can steer; made (0700) when missing
// and base lets the caller, tightened to 0700 when wider. nullopt, with why,
// otherwise (errno ENOENT when it does not exist and could not be made).
std::optional<std::string> OwnUserDirectory(const std::string& base, const std::string& userName,
                                            std::string& why);

// The directory the caller's jobs live in, for the working directory
// workDir: workDir itself when it is the caller's private directory (theirs,
// nobody else may write to it), else the caller's part of it.
std::optional<std::string> OwnJobDirectory(const std::string& workDir, const std::string& userName,
                                           std::string& why);

// Whether workDir is private to user: a directory of user's that nobody
// else may write to. Then it is the user's job directory itself.
bool PrivateWorkingDirectory(const std::string& workDir, uid_t user);

}  // namespace encdec

namespace encdec {

// As root: moves the job files ("ztp_N.ztp", ".txt", ".gz") that lie in the
// shared working directory itself, as an earlier layout kept them, into each
// owner's own directory of it (made as PrepareUserDirectory makes it). Only
// regular files of users other than root move; a name already taken in the
// owner's directory stays where it is. report gets one line per file moved
// or left; false, with why, when workDir is not root's alone to change.
bool MoveSharedJobsToTheirOwners(const std::string& workDir, std::vector<std::string>& report, std::string& why);

}  // namespace encdec
