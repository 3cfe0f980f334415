// SubmitFileToNetClient: copies a spooled job into the working directory as
// ztp_N.ztp, writes ztp_N.txt beside it and tells the running client.
#include "handoff_description.h"

#include <zcodec/handoff.h>
#include <zcodec/jobfiles.h>
#include <zcodec/userdirs.h>
#include <zplatform/asuser.h>
#include <zplatform/registry.h>
#include <zplatform/fd.h>
#include <zplatform/system.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace encdec {

namespace {

using Fd = platform::UniqueFd;

std::optional<std::string> readWorkingDirectory(std::string& errorText) {
    const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine,
                                                    "SOFTWARE\\ORLO Vestra\\Zentrope Client");
    if (!key) {
        errorText = "TRegistry->OpenKeyReadOnly() failed";
        return std::nullopt;
    }
    // A missing, empty or numeric value names no directory: the job would land
    // in the file system's root or nowhere.
    auto dir = key->tryReadString("FirstTempDir");
    if (!dir || dir->empty() || key->readDword("FirstTempDir")) {
        errorText = "TRegistry->ReadString() failed";
        return std::nullopt;
    }
    return dir;
}

void notifyClient(uid_t user, const std::string& dataFileName, std::string& errorText) {
    if (NotifyClient(user, dataFileName)) return;
    // No one listens: no client runs. Any other failure: a client is there
    // but was not told (it could not take the connection in time).
    errorText = errno == ECONNREFUSED || errno == ENOENT ? "EnumWindows() failed" : "PostMessage() failed";
}

// The source is opened by the caller, with the caller's rights; its failure
// is told only once a number was free, as the hand-off always did.
Fd openSource(const std::string& path) { return Fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)); }

// The note of the user's choices, or none: a note that an earlier job of the
// same number left behind must not speak for this one.
bool writeChoices(const JobFiles& files, const JobChoices& choices) {
    const std::string text = JobChoicesText(choices);
    if (text.empty()) {
        ::unlink(files.note().c_str());
        return true;
    }
    return platform::replaceFileAtomically(files.note(), text, JobFiles::kFileMode);
}

// Writes the pair into dir with the caller's own rights: the files are the
// caller's from their first moment.
bool submitToDirectory(const Fd& source, const ZTP_JOBDATA& job, const std::string& dir, const JobChoices& choices,
                       std::string& errorText, std::string& baseName) {
    // No directory is no place to write (and never the root by accident).
    if (dir.empty()) {
        errorText = "Failed to write-open ZTP file!";
        return false;
    }
    // The number is taken first: with every number in use nothing is handed
    // off, whatever the source.
    auto created = JobFiles::createNew(dir);
    if (!created) {
        if (errno != EEXIST) errorText = "Failed to write-open ZTP file!";
        return false;
    }
    const JobFiles& files = created->files;
    Fd& out = created->data;
    // Whatever goes wrong from here on, no half job is left for the client.
    auto fail = [&](const std::string& text) {
        out.close();
        ::unlink(files.note().c_str());
        ::unlink(files.ztp().c_str());
        errorText = text;
        return false;
    };

    if (!source.ok()) return fail("Failed to read-open file");
    const auto copied = platform::copyAll(source.get(), out.get());
    if (!copied) return fail("Failed to update ZTP file: " + platform::errorText(errno));
    if (*copied == 0) return fail("Failed to update ZTP file");
    // The data is on disk before its description can announce it.
    if (::fsync(out.get()) != 0 || !out.close())
        return fail("Failed to update ZTP file: " + platform::errorText(errno));

    // The note is in place before the description announces the job.
    if (!writeChoices(files, choices)) return fail("Failed to write-open TXT file");
    // Renamed into place complete, so a scan of the directory never reads half of it.
    if (!platform::replaceFileAtomically(files.txt(), detail::JobDescriptionText(job), JobFiles::kFileMode))
        return fail("Failed to write-open TXT file");

    baseName = files.baseName();
    return true;
}

bool submitToClient(const std::string& sourcePath, const ZTP_JOBDATA* job, const std::optional<JobOwner>& given,
                    const JobChoices& choices, std::string& errorText, std::string& baseName) {
    if (!job) {
        errorText = "No job description given";
        return false;
    }
    const auto dir = readWorkingDirectory(errorText);
    if (!dir) return false;
    const JobOwner owner = given ? *given : JobOwner{::geteuid(), ::getegid()};
    const std::string userName = platform::userNameOf(owner.uid);
    if (userName.empty()) {
        errorText = "The job's user " + std::to_string(owner.uid) + " has no name on this computer";
        return false;
    }
    const Fd source = openSource(sourcePath);
    // In a working directory several users share, only root can make a
    // user's own part; the rest is done with the user's rights alone.
    std::string why;
    if (::geteuid() == 0 && owner.uid != 0 && !PrivateWorkingDirectory(*dir, owner.uid) &&
        !PrepareUserDirectory(*dir, userName, owner, why)) {
        errorText = "The working directory " + *dir + ": " + why;
        return false;
    }
    bool handedOff = false;
    int error = 0;   // errno is the worker thread's own
    const bool ran = platform::runAsUser(owner, [&] {
        const auto jobDir = OwnJobDirectory(*dir, userName, why);
        if (!jobDir) {
            error = errno;
            // A directory that is not there is one no data file can be made in.
            errorText = error == ENOENT ? "Failed to write-open ZTP file!"
                                        : "The working directory " + *dir + " cannot take jobs of " + userName +
                                              ": " + why;
            return;
        }
        handedOff = submitToDirectory(source, *job, *jobDir, choices, errorText, baseName);
        error = errno;
        if (handedOff) notifyClient(owner.uid, JobFiles(*jobDir, baseName).name(".ztp"), errorText);
    });
    if (!ran) {
        errorText = "Cannot act as user " + userName + ": " + platform::errorText(errno);
        return false;
    }
    errno = error;
    return handedOff;
}

}  // namespace

bool SubmitFileToNetClient(const std::string& source, const ZTP_JOBDATA* job, std::string& errorText) {
    std::string baseName;
    return SubmitFileToNetClient(source, job, errorText, baseName);
}

bool SubmitFileToDirectory(const std::string& source, const ZTP_JOBDATA& job, const std::string& dir,
                           std::string& errorText, std::string& baseName, const JobChoices& choices) {
    return submitToDirectory(openSource(source), job, dir, choices, errorText, baseName);
}

bool SubmitFileToNetClient(const std::string& source, const ZTP_JOBDATA* job, std::string& errorText,
                           std::string& baseName) {
    return submitToClient(source, job, std::nullopt, {}, errorText, baseName);
}

bool SubmitFileToNetClient(const std::string& source, const ZTP_JOBDATA* job, JobOwner owner,
                           std::string& errorText, std::string& baseName, const JobChoices& choices) {
    return submitToClient(source, job, owner, choices, errorText, baseName);
}

}  // namespace encdec
