// "Add new job" on an export file whose deciphered package is any bytes: a
// refused package is told once and leaves nothing in the working directory;
// an accepted one becomes one job whose packed data is the package's data
// and whose description has lost its destination.
#include "fuzz_support.h"
#include "shell/importjob.h"

#include <zentcore/jobfiles.h>
#include <zentcore/queuedjob.h>
#include <zplatform/prompter.h>

#include <sys/stat.h>

#include <algorithm>
#include <iterator>

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The package's data: what follows the length and the description, when the
// length fits.
std::string_view dataOf(std::string_view package) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < 4 && i < package.size(); ++i)
        length |= std::size_t(static_cast<unsigned char>(package[i])) << 8 * i;
    return package.substr(std::min(package.size(), 4 + length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::ScriptedPrompter prompter;
    static platform::ScopedPrompter scoped(prompter);
    static const std::string workDir = [] {
        const std::string dir = fuzz::scratchDir() + "/work";
        fuzz::require(::mkdir(dir.c_str(), 0700) == 0);
        return dir;
    }();
    prompter.calls.clear();

    encdec::Key keyA, keyB;
    const auto enciphered = encdec::encrypt_buffer(size, data, 16, keyA, keyB);
    const std::string exportFile =
        fuzz::writeScratchFile("job.zte", fuzz::text(enciphered->data(), enciphered->size()));

    const zentclient::ImportResult result = zentclient::ImportExportFile(exportFile, workDir);
    auto files = fuzz::entries(workDir);
    if (result.failed) {
        fuzz::require(prompter.calls.size() == 1 && files.empty());
        return 0;
    }
    fuzz::require(prompter.calls.empty() && result.baseName == "ztp_1");
    std::sort(files.begin(), files.end());
    fuzz::require(files == std::vector<std::string>{"ztp_1.gz", "ztp_1.txt", "ztp_1.ztp"});
    fuzz::require(readWhole(workDir + "/ztp_1.gz") == dataOf(fuzz::text(data, size)));

    zentcore::TQueuedJob job;
    job.BaseName = result.baseName;
    fuzz::require(zentcore::ReadJobDescription(job, workDir, -1, false));
    fuzz::require(job.Printer.empty() && job.Server.empty() && job.SessionId == 0 && job.OkDate.empty());
    zentcore::DeleteJobFiles(job, workDir);
    return 0;
}
