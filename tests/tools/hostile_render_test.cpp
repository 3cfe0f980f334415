// Hostile documents against the real processor: whatever a document does,
// a rendering stays within its limits, writes no page past the job's, and
// leaves no process behind.
#include "processes.h"
#include "test_env.h"

#include <zentcore/settings.h>
#include <zplatform/registry.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testenv::zentctl;

// An isolated machine whose client settings name the processor with small memory and time limits,
// plus an output directory whose entries are counted after each rendering.
struct HostileMachine : testenv::IsolatedMachine {
    HostileMachine() {
        auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey);
        key->writeString("PSProcessor", "/usr/bin/gs");
        // Small limits, so each case ends in seconds.
        key->writeDword("PSMemoryLimit", 128);
        // The endless-memory case expects the 128 written above back in its message as "128 MiB",
        // and the endless-pages case expects the name of this time limit.
        key->writeDword("PSTimeLimit", 4);
        fs::create_directories(out);
    }
    std::string document(const std::string& name, const std::string& text) const {
        testenv::writeFile(dir().file(name), text);
        return dir().file(name);
    }
    // Counts every entry in out, not only page images, so any stray file breaks the count; out
    // must exist, which the constructor ensures.
    std::size_t filesOut() const {
        return std::size_t(std::distance(fs::directory_iterator(out), fs::directory_iterator()));
    }
    // Initialised before the constructor body runs, and after the base class, so dir() is usable
    // here and create_directories sees the path.
    std::string out = dir().file("out");
};

// pageFiles is the number of entries expected in out, and says is a substring expected on stderr;
// an empty says skips that check.
TEST(HostileDocuments, ARenderingStaysWithinItsLimits) {
    const struct {
        const char* name;
        std::string postscript;
        const char* pages;
        std::size_t pageFiles;
        const char* says;
    } cases[] = {
        {"endless pages", "%!PS\n{ showpage } loop\n", "1", 1, "PSTimeLimit"},
        {"endless memory", "%!PS\n/l [] def { /l [ l 100000 array ] def } loop\n", "1", 0, "128 MiB"},
        {"reads a file it has no business with", "%!PS\n(/etc/passwd) (r) file 100 string readstring pop pop showpage\n",
         "1", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine per case, so files left by one case never count in the next.
        HostileMachine m;
        const std::string ps = m.document("hostile.ps", c.postscript);
        const auto t0 = std::chrono::steady_clock::now();
        // The job claims one page at a tiny resolution; endless showpage still yields exactly one
        // file, and the other two cases none.
        const auto r = zentctl({"render", ps, "--pages", c.pages, "--format", "png", "--dpi", "10", "--out",
                                m.out + "/p"});
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(30));
        EXPECT_EQ(m.filesOut(), c.pageFiles);
        // Tests the first character, so the empty string of the third case skips the message
        // check.
        if (*c.says) {
            EXPECT_THAT(r.err, HasSubstr(c.says));
        }
        EXPECT_FALSE(testenv::processorRunsOn(ps));
    }
}

// The job claims 4000 pages but the document draws one, so the export must follow what the
// processor actually produced.
TEST(HostileDocuments, ExportsThePagesTheProcessorMadeNotThoseTheJobClaims) {
    HostileMachine m;
    const std::string ps = m.document("one.ps", "%!PS\n/Helvetica 20 selectfont 72 700 moveto (one) show showpage\n");
    const auto r = zentctl({"export-html", ps, m.out + "/doc.htm", "--pages", "4000", "--disposition", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One image and one page, not four thousand pages of four thousand links.
    EXPECT_EQ(m.filesOut(), 2u);
    EXPECT_TRUE(fs::exists(m.out + "/doc1.htm"));
    // A page that linked thousands of siblings would far exceed this 2000-byte bound.
    EXPECT_LT(fs::file_size(m.out + "/doc1.htm"), 2000u);
}

TEST(HostileDocuments, AKilledRenderingLeavesNoProcessor) {
    HostileMachine m;
    const std::string ps = m.document("slow.ps", "%!PS\n{ 1 pop } loop\n");
    // A separate client process is needed so it can be killed mid-rendering without ending the
    // test.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(testenv::zentctlPath().c_str(), "zentctl", "render", ps.c_str(), "--pages", "1", "--format", "png",
              "--out", (m.out + "/p").c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the child's copy of the test framework's exit
        // handlers.
        _exit(127);
    }
    // Polls for at most 100 × 20 ms, about 2 s, for the processor to start on this document.
    for (int i = 0; i < 100 && !testenv::processorRunsOn(ps); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(testenv::processorRunsOn(ps));
    kill(pid, SIGKILL);   // as a killed client: nothing of it runs its clean-up
    // Reaps the killed client so it is not left as a zombie.
    waitpid(pid, nullptr, 0);
    bool gone = false;
    // gone is assigned inside the condition, so the loop stops once the processor has vanished, or
    // after about 2 s with gone still false.
    for (int i = 0; i < 100 && !(gone = !testenv::processorRunsOn(ps)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(gone);
}

}  // namespace
