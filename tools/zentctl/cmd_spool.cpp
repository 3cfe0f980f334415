// zentctl spool migrate: as root, after an upgrade from the layout in which
// every user's jobs lay side by side in the working directory, moves each
// waiting job into its owner's own directory of it.
#include "commands.h"

#include <zcodec/userdirs.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>

#include <unistd.h>

#include <iostream>

namespace zentctl {

int cmdSpool(const Args& args) {
    if (args.size() != 1 || args[0] != "migrate") return usageError(Translate("Zentctl", "'spool' needs migrate"));
    if (::geteuid() != 0) {
        printError(Translate("Zentctl", "spool migrate gives jobs to their users: only root can"));
        return 1;
    }
    const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, zentcore::kClientKey);
    const auto workDir = key ? key->tryReadString("FirstTempDir") : std::nullopt;
    if (!workDir || workDir->empty()) {
        printError(Translate("Zentctl", "no working directory: FirstTempDir is not set"));
        return 1;
    }
    std::vector<std::string> report;
    std::string why;
    const bool done = encdec::MoveSharedJobsToTheirOwners(*workDir, report, why);
    for (const auto& line : report) std::cout << line << "\n";
    if (!done) {
        printError(FillArgs(Translate("Zentctl", "the working directory %1 is not root's alone: %2"), {*workDir, why}));
        return 1;
    }
    return 0;
}

}  // namespace zentctl
