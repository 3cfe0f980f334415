#include "jobfiles_open.h"

#include <zentcore/clientlog.h>
#include <zplatform/fd.h>
#include <zplatform/text.h>
#include <zplatform/translate.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <iostream>
#include <mutex>
#include <set>

namespace zentcore::detail {

namespace {

// Whether path is reported for the first time: the scan comes by every time a
// job arrives, and one note is enough.
bool firstReport(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    return reported.insert(path).second;
}

// sentence: %1 the path, %2 what was not done.
void reportLeftAlone(const std::string& path, const char* sentence, const char* what) {
    if (!firstReport(path)) return;
    const int error = errno;   // the callers' failure, which they report by it
    // The name is anybody's who may write to the directory: shown visibly,
    // it cannot act on the terminal or the log's reader. The log keeps the
    // program's own words.
    const std::string translated =
        platform::FillArgs(platform::Translate("JobFiles", sentence), {path, platform::Translate("JobFiles", what)});
    std::cerr << "zentrope: " << platform::visibleText(translated) << "\n";
    ClientLog(platform::visibleText(platform::FillArgs(sentence, {path, what})));
    errno = error;
}

}  // namespace

void ReportNotRegular(const std::string& path, const char* what) {
    reportLeftAlone(path, ZT_TRANSLATE_NOOP("JobFiles", "%1 is not a regular file (a link, pipe or device): %2"), what);
}

void ReportForeign(const std::string& path, const char* what) {
    reportLeftAlone(path, ZT_TRANSLATE_NOOP("JobFiles", "%1 belongs to another user: %2"), what);
}

int OpenDescription(const std::string& path) {
    platform::UniqueFd fd(platform::openRegularForReading(path));
    if (!fd.ok()) {
        if (platform::notRegularFile(errno))
            ReportNotRegular(path, ZT_TRANSLATE_NOOP("JobFiles", "it is not read as a job's description"));
        return -1;
    }
    // In a working directory shared by several users, another user's file
    // is neither their job for us to send nor ours to take.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return -1;
    if (st.st_uid != ::geteuid()) {
        ReportForeign(path, ZT_TRANSLATE_NOOP("JobFiles", "it is not taken in as a job"));
        errno = EACCES;
        return -1;
    }
    return fd.release();
}

}  // namespace zentcore::detail
