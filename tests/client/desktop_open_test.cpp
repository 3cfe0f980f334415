// Showing a folder on the desktop: success only when xdg-open says so, with
// stand-ins for xdg-open on PATH that answer as a desktop would.
#include "desktop/opendocument.h"

#include "test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

namespace {

TEST(DesktopFolder, OpenOnlyWhenTheDesktopSaysSo) {
    testenv::TempDir dir;
    // bin is the only PATH entry, so the only xdg-open that can be found is the script written
    // here, and the "no xdg-open" case finds none.
    const std::string bin = dir.file("bin");
    std::filesystem::create_directory(bin);
    testenv::ScopedEnv path("PATH", bin);
    const std::string marker = dir.file("asked");
    const struct {
        const char* what;
        const char* script;   // "" no xdg-open at all
        bool opened;
    } cases[] = {
        {"the desktop opened it", "exit 0", true},
        {"no program for folders", "exit 3", false},
        {"the opener failed", "exit 4", false},
        {"no xdg-open", "", false},
        {"still running after the wait", "exec /bin/sleep 3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's script and marker are removed so that each case starts clean.
        std::filesystem::remove(bin + "/xdg-open");
        std::filesystem::remove(marker);
        if (*c.script) {
            // The script writes its first argument to the marker, then runs the case's line, whose
            // exit status or sleep stands for the desktop's answer.
            testenv::writeFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" > \"" + marker + "\"\n" + c.script + "\n");
            ::chmod((bin + "/xdg-open").c_str(), 0755);
        }
        const auto start = std::chrono::steady_clock::now();
        // The sleeping script outlasts the wait passed here, so the call must give up and report
        // false instead of waiting for it to end.
        EXPECT_EQ(zentclient::OpenFolderWithDesktop(dir.path(), 1000), c.opened);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "the wait is bounded";
        if (*c.script) {
            EXPECT_EQ(testenv::readFile(marker), dir.path() + "\n") << "the folder was asked for";
        }
    }
}

}  // namespace
