// zentctl queue [--dir DIR]: shows the job list as the client would, read
// from the working directory. Only reads: no job is packed, changed or taken.
#include "commands.h"

#include <zcodec/userdirs.h>
#include <zentcore/joblist.h>
#include <zentcore/jobscan.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>
#include <zplatform/text.h>

#include <ctime>
#include <iostream>
#include <optional>

namespace zentctl {

namespace {

// The working directory the client uses, read without touching the settings.
std::optional<std::string> configuredWorkDir() {
    const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, zentcore::kClientKey);
    if (!key) return std::nullopt;
    auto dir = key->tryReadString("FirstTempDir");
    if (!dir || dir->empty()) return std::nullopt;
    return dir;
}

}  // namespace

int cmdQueue(const Args& args) {
    std::optional<std::string> dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--dir")
            return usageError(FillArgs(Translate("Zentctl", "'queue': unknown argument %1"), {args[i]}));
        if (i + 1 == args.size()) return usageError(Translate("Zentctl", "'queue': --dir needs a directory"));
        dir = args[++i];
    }
    if (!dir) {
        const auto workDir = configuredWorkDir();
        if (!workDir) {
            printError(Translate("Zentctl", "no working directory: FirstTempDir is not set; give --dir DIR"));
            return 1;
        }
        // The user's own jobs, where the print system's side puts them.
        std::string why;
        dir = encdec::OwnJobDirectory(*workDir, platform::userName(), why);
        if (!dir) {
            printError(FillArgs(Translate("Zentctl", "no job directory of yours in %1: %2"), {*workDir, why}));
            return 1;
        }
    }
    if (!platform::directoryExists(*dir)) {
        printError(FillArgs(Translate("Zentctl", "the working directory %1 does not exist"), {*dir}));
        return 1;
    }

    zentcore::JobQueue queue;
    zentcore::RescanWorkDir(queue, *dir, nullptr, false);
    const auto list =
        zentcore::BuildJobList(queue, nullptr, std::int64_t(std::time(nullptr)), zentcore::LocalStandardOffset());
    for (const auto& row : list.rows) {
        // Values of the job's, shown visibly: a tab in one cannot shift the
        // columns, and a document name cannot act on the terminal.
        std::cout << platform::visibleText(row.caption);
        for (const auto& column : row.columns) std::cout << '\t' << platform::visibleText(column);
        std::cout << '\n';
    }
    std::cout << list.status << '\n';
    return 0;
}

}  // namespace zentctl
