// zentctl archive: the archive of delivered jobs listed, resubmitted (the
// running client told) and deleted from the command line.
#include "sample_jobs.h"
#include "terminal_text.h"
#include "test_env.h"
#include "wait.h"

#include <zentcore/joblistener.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Isolated machine whose machine hive points the client's work and save directories into the temp
// directory, with two archived jobs: ztp_1 ("tenth") and ztp_2 ("ninth"), submitted a day earlier,
// both in session 42.
class ZentctlArchive : public ::testing::Test {
protected:
    // machine is declared first, so its directory exists before work and save are derived from it.
    ZentctlArchive() : work(machine.dir().file("jobs")), save(machine.dir().file("save")) {
        auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine,
                                                  "SOFTWARE\\ORLO Vestra\\Zentrope Client");
        key->writeString("FirstTempDir", work);
        key->writeString("ClientSaveDir", save);
        archive = save + "/" + platform::userName();
        fs::create_directories(archive);
        for (const auto& [base, doc, date] : {std::tuple{"ztp_1", "tenth", "2003/3/10 8:0:0.0"},
                                              std::tuple{"ztp_2", "ninth", "2003/3/9 8:0:0.0"}}) {
            testenv::JobText t;
            t.DocName = doc;
            t.Submited = date;
            t.SessionId = 42;
            testenv::writeFile(archive + "/" + base + ".txt", t.text());
            // Each job gets its record (.txt) and one page of data (.ztp).
            testenv::writeFile(archive + "/" + base + ".ztp", testenv::pagedPostScript(1));
        }
    }

    testenv::IsolatedMachine machine;
    std::string work, save, archive;
};

TEST_F(ZentctlArchive, ListsSortedResubmitsAndDeletes) {
    const auto listed = testenv::zentctl({"archive", "list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out.substr(0, listed.out.find('\n')),
              "Filename\tDocument\tSubmited\tSize\tPages\tCopies\tPaper Size\tOrientation\tSession Id\tPrinter\tServer\tConfirmed");
    // By default the listing follows submission time, so ninth (earlier) comes first; by filename
    // ztp_1, the tenth, leads.
    EXPECT_LT(listed.out.find("ninth"), listed.out.find("tenth"));
    const auto byName = testenv::zentctl({"archive", "list", "--sort", "filename"});
    EXPECT_LT(byName.out.find("tenth"), byName.out.find("ninth"));

    std::mutex mutex;
    std::vector<std::string> told;
    // The listener's callback runs on another thread, hence the mutex around told.
    zentcore::JobListener listener([&](const std::string& name) {
        std::lock_guard lock(mutex);
        told.push_back(name);
    });
    // One job that exists, one with no data and one path outside the archive: the two failures
    // make the exit code 1.
    const auto resubmitted = testenv::zentctl({"archive", "resubmit", "ztp_2", "ztp_9", "../ztp_1"});
    EXPECT_EQ(resubmitted.exitCode, 1);
    // ztp_2 is resubmitted under the free name ztp_1 in the work directory.
    EXPECT_EQ(resubmitted.out, "ztp_2 -> ztp_1\n");
    EXPECT_THAT(resubmitted.err, HasSubstr("Data is not available: " + archive + "/ztp_9.ztp"));
    EXPECT_THAT(resubmitted.err, HasSubstr("../ztp_1 is no archived job"));
    // The resubmitted record carries session 0 instead of 42.
    EXPECT_THAT(testenv::readFile(work + "/ztp_1.txt"), HasSubstr("SessionId=0\r\n"));
    EXPECT_TRUE(testenv::waitUntil([&] {
        std::lock_guard lock(mutex);
        return told == std::vector<std::string>{"ztp_1.ztp"};
    }));

    // Deleting ztp_1 removes both its files and leaves ztp_2 alone.
    EXPECT_EQ(testenv::zentctl({"archive", "delete", "ztp_1"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(archive + "/ztp_1.txt"));
    EXPECT_FALSE(fs::exists(archive + "/ztp_1.ztp"));
    EXPECT_TRUE(fs::exists(archive + "/ztp_2.ztp"));
}

// A record's document name came from whoever printed it: whatever controls
// it holds show in the listing, and none reaches the terminal.
TEST_F(ZentctlArchive, ShowsControlsInDocumentNamesAndNeverSendsThem) {
    const auto& names = terminaltest::hostileNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        testenv::JobText t;
        t.DocName = names[i].raw;
        // Numbered from 3 so as not to overwrite the fixture's ztp_1 and ztp_2; only records are
        // written, no data.
        testenv::writeFile(archive + "/ztp_" + std::to_string(i + 3) + ".txt", t.text());
    }

    const auto listed = testenv::zentctl({"archive", "list", "--sort", "filename"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_FALSE(terminaltest::actsOnTerminal(listed.out)) << listed.out;
    // Each name must show in its escaped form as a whole tab-delimited column.
    for (const auto& name : names) EXPECT_THAT(listed.out, HasSubstr("\t" + name.shown + "\t"));
}

}  // namespace
