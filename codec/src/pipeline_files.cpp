// Temporary files and output files that replace their target only on success.
#include "pipeline_conversion.h"

#include <orlo/orlofunction.h>
#include <zplatform/system.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace encdec::detail {

namespace {

[[noreturn]] void raiseSystemError(const std::string& what, const std::string& path, int code) {
    throw StreamError(what + " " + path + ": " + std::strerror(code));
}

// The mode the output gets once complete: an existing regular file's own;
// the usual one in place of a link or of nothing (a link's target is no part
// of the result). Anything else under the name is refused.
mode_t keptMode(const std::string& target) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno != ENOENT) raiseSystemError("cannot inspect", target, errno);
        return platform::usualFileMode();
    }
    if (S_ISLNK(info.st_mode)) return platform::usualFileMode();
    if (!S_ISREG(info.st_mode)) throw StreamError("cannot write " + target + ": not a regular file");
    return info.st_mode & 07777;
}

}  // namespace

TempFile::TempFile(const std::string& extension) : path_(TOrloFunction::AnsiTempFileName(extension)) {
    if (path_.empty())
        throw StreamError("cannot create a temporary file: " +
                          std::string(std::strerror(errno ? errno : EIO)));
}

TempFile::~TempFile() { ::unlink(path_.c_str()); }

ReplacingFile::ReplacingFile(const std::string& target, bool jobFile) : target_(target) {
    if (!jobFile) finalMode_ = keptMode(target);

    const auto slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (base.size() > 200) base.resize(200);   // room for the suffix within NAME_MAX

    static std::atomic<unsigned> counter{0};
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        partial_ = dir + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
        // Its owner's alone from the start: a job's data is never open to
        // others while it is written, whatever mode the result gets.
        fd = ::open(partial_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || attempt > 1000)) {
            const int code = errno;
            partial_.clear();
            raiseSystemError("cannot create", target, code);
        }
    }
    try {
        stream_ = std::make_unique<FileStream>(fd, partial_);
    } catch (...) {
        ::close(fd);
        ::unlink(partial_.c_str());
        throw;
    }
}

ReplacingFile::~ReplacingFile() {
    stream_.reset();
    if (!committed_ && !partial_.empty()) ::unlink(partial_.c_str());
}

void ReplacingFile::commit() {
    // Complete now: it may get the mode others read it by.
    if (finalMode_ && ::fchmod(stream_->fd(), *finalMode_) != 0)
        raiseSystemError("cannot set the permissions of", partial_, errno);
    if (::fsync(stream_->fd()) != 0) raiseSystemError("cannot write", target_, errno);
    stream_.reset();
    if (::rename(partial_.c_str(), target_.c_str()) != 0) raiseSystemError("cannot replace", target_, errno);
    committed_ = true;
}

}  // namespace encdec::detail
