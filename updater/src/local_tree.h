// The local side of a root. Below the root, directories are opened one name
// at a time and never through a symbolic link, and files are made and
// replaced through the opened directory: nothing the updater writes lands
// outside the root, not even where a link takes a directory's place during
// the run. The root itself is the configuration's and is taken as it is.
#pragma once

#include <zplatform/fd.h>

#include <string>
#include <string_view>

namespace zsync {

enum class LocalKind { Missing, Directory, Link, Other };

class LocalDirectory {
public:
    // The root, then each name of relative ('/' between names; empty: the
    // root itself). Not ok() with errno when a name cannot be opened.
    LocalDirectory(const std::string& root, std::string_view relative);

    bool ok() const { return fd_.ok(); }
    // Not ok() because a name on the way is a symbolic link.
    bool linkOnTheWay() const { return linkOnTheWay_; }
    // What is under name here; a link is not followed.
    LocalKind kind(const std::string& name) const;
    bool makeDirectory(const std::string& name) const;
    // A path that reaches this directory through the open descriptor
    // ("/proc/self/fd/N"): what is put under it stays here, whatever links
    // appear on the way meanwhile.
    std::string path() const;

private:
    platform::UniqueFd fd_;
    bool linkOnTheWay_ = false;
};

}  // namespace zsync
