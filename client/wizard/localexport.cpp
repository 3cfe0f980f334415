/*
 * Exports a job in two stages. First it writes an unencrypted package into the working directory:
 * a 4-byte length, then the job's description, then its data. An encryption pipeline then turns
 * that package into the target file. Each step that can fail maps to an ExportResult code and a
 * translated warning. Whenever the package file was created, it is unlinked before
 * WriteLocalExport returns, on success and on failure.
 */
#include "wizard/localexport.h"

#include <zplatform/fd.h>
#include <zplatform/translate.h>
#include <zcodec/pipeline.h>
#include <zentcore/jobfiles.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zentclient {

namespace {

using Fd = platform::UniqueFd;

using Code = ExportResult::Code;

// The warnings, in the user's language once they are given.
constexpr const char* kNoPackage = ZT_TRANSLATE_NOOP("LocalExport", "Could not open file for writing!");
constexpr const char* kNoDescription = ZT_TRANSLATE_NOOP("LocalExport", "Could not open TXT file for reading!");
constexpr const char* kNoData = ZT_TRANSLATE_NOOP("LocalExport", "Could not open DATA file for reading!");
constexpr const char* kHeaderNotWritten = ZT_TRANSLATE_NOOP("LocalExport", "Failed to write header!");
constexpr const char* kDescriptionNotWritten = ZT_TRANSLATE_NOOP("LocalExport", "Failed to write TXT info!");
constexpr const char* kDataNotWritten = ZT_TRANSLATE_NOOP("LocalExport", "Failed to write DATA info!");
constexpr const char* kEncryptionNotStarted = ZT_TRANSLATE_NOOP("LocalExport", "Failed to start encryption process!");
constexpr const char* kEncryptionFailed = ZT_TRANSLATE_NOOP("LocalExport", "Encryption failed!");

// Translates under the same "LocalExport" context the markers above use, so each marked text finds
// its translation.
ExportResult failed(Code code, const char* warning) {
    return ExportResult{code, platform::Translate("LocalExport", warning)};
}

// Every failure after the package file exists uses this code, which tells the caller there is a
// partial file to remove.
ExportResult incomplete(const char* warning) { return failed(Code::PackageNotWritten, warning); }

ExportResult writePackage(const std::string& package, const std::string& txt, const std::string& gz) {
    // The package replaces one that exists, but never through a link.
    ::unlink(package.c_str());
    // O_EXCL with O_NOFOLLOW makes the open fail, rather than write through, if anything is at the
    // path again after the unlink.
    Fd out(::open(package.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, encdec::JobFiles::kFileMode));
    // This is the only failure that leaves no package behind.
    if (out.get() < 0) return failed(Code::PackageNotCreated, kNoPackage);
    Fd description(platform::openRegularForReading(txt));
    if (description.get() < 0) return incomplete(kNoDescription);
    Fd data(platform::openRegularForReading(gz));
    if (data.get() < 0) return incomplete(kNoData);

    struct stat st {};
    // A description that does not fit the signed length field cannot be exported.
    if (::fstat(description.get(), &st) != 0 || st.st_size > std::numeric_limits<std::int32_t>::max())
        return incomplete(kHeaderNotWritten);
    // The check above keeps the size within 31 bits, so the cast loses nothing. For example, a
    // 300-byte description (0x12C) gives the header bytes 0x2C, 0x01, 0x00, 0x00.
    const auto length = std::uint32_t(st.st_size);
    const char header[4] = {char(length & 0xff), char((length >> 8) & 0xff), char((length >> 16) & 0xff),
                            char((length >> 24) & 0xff)};
    // The three parts follow each other with no separator, so the data begins 4 + N bytes into the
    // package.
    if (!platform::writeAll(out.get(), header, sizeof header)) return incomplete(kHeaderNotWritten);
    if (!platform::copyAll(description.get(), out.get())) return incomplete(kDescriptionNotWritten);
    if (!platform::copyAll(data.get(), out.get())) return incomplete(kDataNotWritten);
    // The package is flushed to disk before the pipeline reads it; a failed flush is reported with
    // the data warning.
    if (::fsync(out.get()) != 0) return incomplete(kDataNotWritten);
    return {};
}

}  // namespace

ExportResult WriteLocalExport(const zentcore::TQueuedJob& job, const std::string& workDir, const std::string& target) {
    const encdec::JobFiles files = zentcore::FilesOf(job, workDir);
    const std::string package = files.path(".zt1");
    ExportResult written = writePackage(package, files.txt(), files.gz());
    if (!written.ok()) {
        // A PackageNotCreated result made no file, so nothing is unlinked for it.
        if (written.code != Code::PackageNotCreated) ::unlink(package.c_str());
        return written;
    }

    // The pipeline writes beside the target and renames into place only on
    // success, so a failed export never leaves a half file under the user's name.
    std::unique_ptr<encdec::EncCmpThread> thread;
    try {
        // If construction throws, the pipeline never started; the package is removed and
        // EncryptionNotStarted is returned.
        thread = std::make_unique<encdec::EncCmpThread>(false, encdec::ttEncrypt, package, target);
    } catch (const std::exception&) {
        ::unlink(package.c_str());
        return failed(Code::EncryptionNotStarted, kEncryptionNotStarted);
    }
    // Blocks until the pipeline ends, so its success can be read before the object is destroyed.
    thread->WaitFor();
    const bool ok = thread->IsSuccessful();
    thread.reset();
    ::unlink(package.c_str());
    // Only the pipeline's own outcome decides the result here; the package is already gone either
    // way.
    return ok ? ExportResult{} : failed(Code::EncryptionFailed, kEncryptionFailed);
}

}  // namespace zentclient
