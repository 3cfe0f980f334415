/*
 * Lists, sorted by name, the page files that the preview of job ztp_1 left in the user's temporary
 * directory.
 */
#include "preview_env.h"

#include <algorithm>
#include <filesystem>

namespace clienttest {

std::vector<std::string> PreviewTest::pageFiles() const {
    namespace fs = std::filesystem;
    const auto dir = zentcore::UserTempDirectory();
    std::vector<std::string> names;
    if (!dir) return names;
    for (const auto& entry : fs::directory_iterator(*dir))
        if (entry.path().filename().string().rfind("ztp_1_", 0) == 0) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace clienttest
