/*
 * Creates the file with mkostemp and removes it on destruction unless keep() was called.
 */
#include "temporary_file.h"

#include <zplatform/system.h>

#include <stdlib.h>
#include <unistd.h>

#include <fcntl.h>

namespace zsync {

TemporaryFile::TemporaryFile(const std::string& dir, std::string_view prefix)
    : path_(platform::joinPath(dir, prefix) + "XXXXXX") {
    // mkostemp fills in the XXXXXX of path_ in place, so path_ then holds the real name.
    fd_ = platform::UniqueFd(::mkostemp(path_.data(), O_CLOEXEC));
    // Clearing path_ on failure stops the destructor from unlinking a file that was never created.
    if (!fd_.ok()) path_.clear();
}

TemporaryFile::~TemporaryFile() {
    fd_.close();
    if (!path_.empty() && !kept_) ::unlink(path_.c_str());
}

}  // namespace zsync
