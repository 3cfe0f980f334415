// A download's temporary file: made exclusively, open for writing, and
// removed when the object goes, whichever way the download ends (failure,
// stop, exception), unless its name has been handed on.
#pragma once

#include <zplatform/fd.h>

#include <string>
#include <string_view>

namespace zsync {

class TemporaryFile {
public:
    // "<dir>/<prefix>XXXXXX", new and only its owner's; ok() is false when
    // it could not be made.
    TemporaryFile(const std::string& dir, std::string_view prefix);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool ok() const { return fd_.ok(); }
    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    // Closes the descriptor, reporting a late write error.
    bool close() { return fd_.close(); }
    // The file outlives the object: something else now refers to it by name.
    void keep() { kept_ = true; }

private:
    std::string path_;
    platform::UniqueFd fd_;
    bool kept_ = false;
};

}  // namespace zsync
