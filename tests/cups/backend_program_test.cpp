// The built backend as the print system runs it: CUPS's argv, the data on
// stdin or in a file, the job files it leaves and what it says on failure.
#include "sample_jobs.h"
#include "test_env.h"
#include "wait.h"

#include <zentcore/joblistener.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// setWorkingDirectory and the "no working directory" case write and delete FirstTempDir under this
// key.
constexpr const char* kClientKey = "SOFTWARE\\ORLO Vestra\\Zentrope Client";

// The backend binary built beside the tests.
std::string backend() { return testenv::binDir() + "/zentro"; }

// The user the print system would name: whoever runs the tests.
std::string me() { return platform::userName(); }

// machine is declared before jobs, so it is built first and jobs can take its path in the
// initializer list. The constructor creates the jobs and tmp directories and points FirstTempDir
// at jobs.
class Backend : public ::testing::Test {
protected:
    Backend() : jobs(machine.dir().file("jobs")) {
        fs::create_directories(jobs);
        fs::create_directories(machine.dir().file("tmp"));
        setWorkingDirectory(jobs);
    }
    // A failed ASSERT here returns only from this helper, so the test itself keeps running.
    void setWorkingDirectory(const std::string& dir) {
        auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey);
        ASSERT_TRUE(key && key->writeString("FirstTempDir", dir));
    }
    // Calls the backend the way CUPS does: job id 42, user, title, copies and options, with the
    // data on stdin.
    testenv::ProcessResult print(const std::string& user, const std::string& data, const std::string& options = "",
                                 const std::string& copies = "1") {
        return testenv::run({backend(), "42", user, "Quarterly report", copies, options}, data);
    }
    // Entry names in jobs, sorted so that comparisons do not depend on directory order.
    std::vector<std::string> jobFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(jobs)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testenv::IsolatedMachine machine;
    std::string jobs;
};

// Run with no arguments, the backend prints its device line and exits with 0.
TEST_F(Backend, WithoutArgumentsItNamesItsDevice) {
    const auto r = testenv::run({backend()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "direct zentro:/ZENTRO1 \"Zentrope\" \"Zentrope virtual printer\"\n");
}

// The listener's callback may run on another thread, so told is only touched under mutex.
TEST_F(Backend, HandsTheJobOffWithItsDescriptionAndTellsTheClient) {
    std::mutex mutex;
    std::vector<std::string> told;
    zentcore::JobListener listener([&](const std::string& name) {
        std::lock_guard lock(mutex);
        told.push_back(name);
    });
    ASSERT_TRUE(listener.listening());
    const std::string data = testenv::pagedPostScript(3);

    // The options give A3 (Papersize=8) and landscape, the copies argument gives 2, and Pages=3
    // comes from the PostScript's own comments.
    const auto piped = print(me(), data, "media=A3 PageSize=A3 landscape job-uuid=urn:uuid:1", "2");
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_THAT(piped.err, HasSubstr("INFO: Zentrope: job ztp_1 handed to " + me()));
    EXPECT_EQ(testenv::readFile(jobs + "/ztp_1.ztp"), data);
    const std::string description = testenv::readFile(jobs + "/ztp_1.txt");
    for (const std::string line : {"DocName=Quarterly report\r\n", "Orientation=Landscape\r\n", "Pages=3\r\n",
                                   "Copies=2\r\n", "Papersize=8\r\n", "Color=1\r\n"})
        EXPECT_THAT(description, HasSubstr(line));
    EXPECT_THAT(description, HasSubstr("UserName=" + me() + "\r\n"));

    // The data as a file, and the printer description's defaults.
    testenv::writeFile(machine.dir().file("job.ps"), data);
    // PPD names a description with Letter and Gray defaults. With empty options, the second job
    // takes paper 1 and colour 0. Its seventh argument makes the backend read the data from that
    // file instead of stdin.
    testenv::writeFile(machine.dir().file("gray.ppd"), "*DefaultPageSize: Letter\n*DefaultColorModel: Gray\n");
    testenv::ScopedEnv ppd("PPD", machine.dir().file("gray.ppd"));
    const auto fromFile =
        testenv::run({backend(), "43", me(), "from a file", "1", "", machine.dir().file("job.ps")});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    const std::string second = testenv::readFile(jobs + "/ztp_2.txt");
    EXPECT_THAT(second, HasSubstr("Papersize=1\r\n"));
    EXPECT_THAT(second, HasSubstr("Color=0\r\n"));
    EXPECT_THAT(second, HasSubstr("Orientation=Portrait\r\n"));

    // Polls until both notifications have arrived. The lock taken afterwards stays held to the end
    // of the test.
    testenv::waitUntil([&] {
        std::lock_guard lock(mutex);
        return told.size() == 2;
    });
    std::lock_guard lock(mutex);
    EXPECT_EQ(told, (std::vector<std::string>{"ztp_1.ztp", "ztp_2.ztp"}));
    // The spooled copy is gone.
    EXPECT_TRUE(fs::is_empty(machine.dir().file("tmp")));
}

// Each case starts from a fresh owner-only jobs directory with FirstTempDir set before its own
// setUp breaks something. Exit code 5 is expected for an unknown user and for empty data, and 1
// for the other cases.
TEST_F(Backend, FailuresSayWhatToDoAndLeaveNoJob) {
    const struct {
        const char* name;
        std::function<void(const std::string& jobs)> setUp;
        std::string user;
        std::string data;
        std::string copies;
        int exitCode;
        std::string says;
    } cases[] = {
        {"no working directory set",
         [](const std::string&) {
             platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey)->deleteValue("FirstTempDir");
         },
         me(), "%!PS\n", "1", 1, "no working directory is set in the machine settings"},
        {"working directory missing", [](const std::string& dir) { fs::remove_all(dir); }, me(), "%!PS\n", "1", 1,
         "cannot create a job file in the working directory"},
        {"others may write", [](const std::string& dir) { fs::permissions(dir, fs::perms::all); }, me(), "%!PS\n", "1", 1,
         "may be written by other users"},
        {"unknown user", nullptr, "no-such-user-zentrope", "%!PS\n", "1", 5, "has no account on this computer"},
        {"no data", nullptr, me(), "", "1", 5, "has no print data"},
        {"copies no number", nullptr, me(), "%!PS\n", "two", 1, "is no positive whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(jobs);
        fs::create_directories(jobs);
        fs::permissions(jobs, fs::perms::owner_all);
        setWorkingDirectory(jobs);
        if (c.setUp) c.setUp(jobs);
        const auto r = print(c.user, c.data, "", c.copies);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_THAT(r.err, HasSubstr("ERROR: Zentrope: "));
        EXPECT_THAT(r.err, HasSubstr(c.says));
        // The "missing" case removes jobs, so emptiness is only checked when the directory is
        // still there.
        if (fs::exists(jobs)) {
            EXPECT_TRUE(jobFiles().empty());
        }
    }
}

TEST_F(Backend, EachUsersJobWaitsInADirectoryOfTheirsAloneAndNoOneElseCanRead) {
    // Gives others search permission on the machine directory so that a dropped user can reach the
    // files.
    if (geteuid() != 0) GTEST_SKIP() << "the print system runs the backend as root; so must this test";
    fs::permissions(machine.dir().path(), fs::perms::others_exec, fs::perm_options::add);
    // Root's working directory that others may only pass (as installed), and
    // one every user may write to, sticky as /tmp.
    for (const mode_t mode : {0711u, 01777u}) {
        SCOPED_TRACE(mode);
        fs::remove_all(jobs);
        fs::create_directories(jobs);
        // chmod sets the sticky bit directly from the octal mode.
        ASSERT_EQ(chmod(jobs.c_str(), mode), 0);
        ASSERT_EQ(print("daemon", "%!PS\n%%Page: 1 1\n").exitCode, 0);
        ASSERT_EQ(print("nobody", "%!PS\n%%Page: 1 1\n").exitCode, 0);
        const struct {
            std::string path;
            uid_t owner;
            mode_t mode;
        } expected[] = {{"daemon", 1, 0700},           {"daemon/ztp_1.ztp", 1, 0600},
                        {"daemon/ztp_1.txt", 1, 0600}, {"nobody", 65534, 0700},
                        {"nobody/ztp_1.ztp", 65534, 0600}, {"nobody/ztp_1.txt", 65534, 0600}};
        for (const auto& e : expected) {
            struct stat st {};
            // lstat reports a symlink itself rather than its target.
            ASSERT_EQ(lstat((jobs + "/" + e.path).c_str(), &st), 0) << e.path;
            EXPECT_EQ(st.st_uid, e.owner) << e.path;
            EXPECT_EQ(st.st_mode & 07777, e.mode) << e.path;
        }
        EXPECT_EQ(jobFiles(), (std::vector<std::string>{"daemon", "nobody"}));   // nothing else in the shared part
        const std::string daemons = jobs + "/daemon/ztp_1.ztp";
        const std::string own = jobs + "/nobody/ztp_1.ztp";
        // Child exit codes: 2 means the drop to nobody failed, 3 means nobody could not open its
        // own job, and 1 means daemon's job opened or failed for a reason other than EACCES.
        EXPECT_EQ(testenv::inChild([&] {
                      if (!testenv::dropRoot()) return 2;   // nobody
                      if (open(own.c_str(), O_RDONLY) < 0) return 3;
                      return open(daemons.c_str(), O_RDONLY) < 0 && errno == EACCES ? 0 : 1;
                  }),
                  0);
    }
}

}  // namespace
