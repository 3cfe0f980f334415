#include "processes.h"

#include "test_env.h"

#include <filesystem>

namespace testenv {

bool processorRunsOn(const std::string& text) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        // A process that ended meanwhile reads as empty.
        const std::string cmdline = readFile(entry.path().string() + "/cmdline");
        if (cmdline.rfind("/usr/bin/gs", 0) == 0 && cmdline.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testenv
