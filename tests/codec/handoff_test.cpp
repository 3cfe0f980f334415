// The job hand-off: the file pair, number selection, failures and the
// notification of a listening client.
#include "test_env.h"

#include <zcodec/handoff.h>
#include <zplatform/asuser.h>
#include <zplatform/registry.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using encdec::SubmitFileToNetClient;
using encdec::ZTP_JOBDATA;

// Registry key, under the local-machine hive, whose FirstTempDir string value names the client's
// working directory; the failure cases delete that value, empty it, retype it or remove the whole
// hive to reach each error text.
constexpr const char* kClientKey = "SOFTWARE\\ORLO Vestra\\Zentrope Client";

// A brand-new machine whose client works in <tmp>/jobs.
class Handoff : public ::testing::Test {
protected:
    // Every test starts with the jobs directory created and registered, and with a source file
    // holding CR LF, a zero byte, a 0xff byte and a bare LF, so a text-mode or C-string copy would
    // show up as a mismatch; the s suffix keeps the embedded zero byte in the std::string.
    Handoff() : jobs(machine.dir().file("jobs")), source(machine.dir().file("spooled.ps")) {
        fs::create_directories(jobs);
        setWorkingDirectory(jobs);
        testenv::writeFile(source, "%!PS\r\n\0\xff binary \n"s);
    }
    // An ASSERT failure here returns only from this helper; the test that called it carries on.
    void setWorkingDirectory(const std::string& dir) {
        auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey);
        ASSERT_TRUE(key && key->writeString("FirstTempDir", dir));
    }
    std::string job(const std::string& name) const { return jobs + "/" + name; }
    // Only the names directly inside the jobs directory are listed, not what lies in
    // subdirectories; tests compare this set to show that no temporary or stray file is left.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(jobs)) names.insert(e.path().filename().string());
        return names;
    }
    // A fixed submission time makes the Submited line predictable: {2003, 3, 2, 4, 9, 5, 3, 7}
    // prints as "2003/3/4 9:5:3.7", so the third value, 2, does not appear in the text.
    static ZTP_JOBDATA fixedJob() {
        ZTP_JOBDATA j;
        j.Submited = {2003, 3, 2, 4, 9, 5, 3, 7};
        return j;
    }

    // The machine is declared before jobs and source, so it is constructed first and the
    // constructor's initializer list can ask it for its directory.
    testenv::IsolatedMachine machine;
    std::string jobs, source;
};

TEST_F(Handoff, WritesTheDataCopyAndTheDescriptionByteForByte) {
    // The test runs once with a trailing slash and once without, to show that the value is joined
    // to the file names either way; each pass empties jobs, so the number starts at 1 again.
    for (const std::string& dir : {jobs, jobs + "/"}) {
        SCOPED_TRACE(dir);
        fs::remove_all(jobs);
        fs::create_directories(jobs);
        setWorkingDirectory(dir);
        ZTP_JOBDATA j = fixedJob();
        j.DocName = "Report Q1.doc";
        j.UserName = "anna";
        j.Orientation = "Landscape";
        j.Papersize = 9;
        j.Pages = 12;
        j.Copies = 2;
        j.PaperWidth = 2100;
        j.PaperLength = 2970;
        j.PrintQuality = -4;
        j.Color = 2;
        j.Scale = 100;
        j.MediaType = 1;
        std::string error, base;
        ASSERT_TRUE(SubmitFileToNetClient(source, &j, error, base));
        EXPECT_EQ(base, "ztp_1");
        // When no client listens, the hand-off still returns true and error only carries the
        // notification failure.
        EXPECT_EQ(error, "EnumWindows() failed");   // no client listens
        EXPECT_EQ(testenv::readFile(job("ztp_1.ztp")), testenv::readFile(source));
        // Keys come in a fixed order, whatever order the fields were set in. Each line ends in CR
        // LF, and numbers carry no zero padding.
        EXPECT_EQ(testenv::readFile(job("ztp_1.txt")),
                  "DocName=Report Q1.doc\r\nPapersize=9\r\nOrientation=Landscape\r\nPages=12\r\nCopies=2\r\n"
                  "UserName=anna\r\nSubmited=2003/3/4 9:5:3.7\r\nPaperWidth=2100\r\nPaperLength=2970\r\n"
                  "PrintQuality=-4\r\nColor=2\r\nScale=100\r\nMediaType=1\r\n");
        EXPECT_EQ(files(), (std::set<std::string>{"ztp_1.ztp", "ztp_1.txt"}));   // no temporary left over
        EXPECT_TRUE(fs::exists(source));
    }
}

// A default job gets empty texts and zeros, except Copies, which is written as 1.
TEST_F(Handoff, EmptyTextsAndDefaultsGiveEmptyValuesAndOneCopy) {
    const ZTP_JOBDATA j = fixedJob();
    std::string error;
    ASSERT_TRUE(SubmitFileToNetClient(source, &j, error));
    EXPECT_EQ(testenv::readFile(job("ztp_1.txt")),
              "DocName=\r\nPapersize=0\r\nOrientation=\r\nPages=0\r\nCopies=1\r\nUserName=\r\n"
              "Submited=2003/3/4 9:5:3.7\r\nPaperWidth=0\r\nPaperLength=0\r\nPrintQuality=0\r\nColor=0\r\n"
              "Scale=0\r\nMediaType=0\r\n");
}

TEST_F(Handoff, CopiesZeroMeansOneAndOtherValuesStayAsTheyAre) {
    const struct {
        int copies;
        const char* line;
    } cases[] = {{0, "Copies=1\r\n"}, {1, "Copies=1\r\n"}, {7, "Copies=7\r\n"}, {-3, "Copies=-3\r\n"}};
    // Jobs is not cleared between cases, so each case takes the next number and finds its file
    // through base. The anchors on Pages and UserName pin the Copies line between them.
    for (const auto& c : cases) {
        ZTP_JOBDATA j;
        j.Copies = c.copies;
        std::string error, base;
        ASSERT_TRUE(SubmitFileToNetClient(source, &j, error, base));
        EXPECT_THAT(testenv::readFile(job(base + ".txt")), ::testing::HasSubstr("\r\nPages=0\r\n"s + c.line + "UserName="));
    }
}

TEST_F(Handoff, LineBreaksInTextsCannotAddKeys) {
    ZTP_JOBDATA j = fixedJob();
    j.DocName = "a\r\nCopies=99";
    j.UserName = "b\nSessionId=5";
    j.Orientation = "c\r";
    std::string error;
    ASSERT_TRUE(SubmitFileToNetClient(source, &j, error));
    const std::string text = testenv::readFile(job("ztp_1.txt"));
    // Thirteen CR and thirteen LF are exactly the thirteen key lines. Each CR or LF inside a text
    // became one space, so "a\r\nCopies=99" turns into "a  Copies=99" with two spaces.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 13);
    EXPECT_THAT(text, ::testing::StartsWith("DocName=a  Copies=99\r\nPapersize=0\r\nOrientation=c \r\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\r\nUserName=b SessionId=5\r\n"));
}

TEST_F(Handoff, TakesTheSmallestFreeDataFileNumber) {
    // Only an existing .ztp file with a number blocks that number. A .txt or .gz file of the same
    // number does not, and an old description there is overwritten.
    const struct {
        std::vector<std::string> present;
        std::string expected;
    } cases[] = {
        {{}, "ztp_1"},
        {{"ztp_1.ztp", "ztp_3.ztp"}, "ztp_2"},                          // a gap is reused
        {{"ztp_1.ztp", "ztp_2.ztp", "ztp_3.txt"}, "ztp_3"},             // a lone description does not block
        {{"ztp_1.txt", "ztp_1.gz", "ztp_2.ztp"}, "ztp_1"},
    };
    for (const auto& c : cases) {
        fs::remove_all(jobs);
        fs::create_directories(jobs);
        for (const auto& f : c.present) testenv::writeFile(job(f), "old");
        ZTP_JOBDATA j = fixedJob();
        std::string error, base;
        ASSERT_TRUE(SubmitFileToNetClient(source, &j, error, base));
        EXPECT_EQ(base, c.expected);
        EXPECT_THAT(testenv::readFile(job(base + ".txt")), ::testing::StartsWith("DocName=\r\n"));   // overwritten
        EXPECT_EQ(testenv::readFile(job(base + ".ztp")), testenv::readFile(source));
    }
}

TEST_F(Handoff, AllNumbersTakenFailsWithoutAMessage) {
    // Numbers run from 1 to 999 only. With all of them taken, the call returns false, leaves error
    // as it was and creates nothing.
    for (int n = 1; n <= 999; ++n) testenv::writeFile(job("ztp_" + std::to_string(n) + ".ztp"), "");
    ZTP_JOBDATA j;
    std::string error = "as before";
    EXPECT_FALSE(SubmitFileToNetClient(source, &j, error));
    EXPECT_EQ(error, "as before");
    EXPECT_EQ(files().size(), 999u);
    // Even with the source missing: the numbers are looked at first.
    EXPECT_FALSE(SubmitFileToNetClient(machine.dir().file("missing"), &j, error));
    EXPECT_EQ(error, "as before");
}

// Each case resets the jobs directory and the registry value, then arrange breaks one thing; the
// whole error string is compared.
TEST_F(Handoff, FailuresSayWhyAndLeaveNoJobBehind) {
    fs::create_directories(machine.dir().file("a-directory"));
    testenv::writeFile(machine.dir().file("empty.ps"), "");
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string source;
        std::string error;
    } cases[] = {
        {"empty source", [] {}, machine.dir().file("empty.ps"), "Failed to update ZTP file"},
        {"missing source", [] {}, machine.dir().file("missing.ps"), "Failed to read-open file"},
        {"unreadable source", [] {}, machine.dir().file("a-directory"), "Failed to update ZTP file: Is a directory"},
        {"working directory missing", [&] { setWorkingDirectory(jobs + "/gone"); }, source,
         "Failed to write-open ZTP file!"},
        {"value empty", [&] { setWorkingDirectory(""); }, source, "TRegistry->ReadString() failed"},
        {"value missing",
         [] { ASSERT_TRUE(platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey)->deleteValue("FirstTempDir")); },
         source, "TRegistry->ReadString() failed"},
        {"value is a number",
         [] { ASSERT_TRUE(platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey)->writeDword("FirstTempDir", 5)); },
         source, "TRegistry->ReadString() failed"},
        {"key missing", [&] { fs::remove(machine.machineHive()); }, source, "TRegistry->OpenKeyReadOnly() failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(jobs);
        fs::create_directories(jobs);
        setWorkingDirectory(jobs);
        c.arrange();
        ZTP_JOBDATA j;
        std::string error = "before";
        EXPECT_FALSE(SubmitFileToNetClient(c.source, &j, error));
        EXPECT_EQ(error, c.error);
        // The loop passes when the directory is empty; any entry other than ztp_1.txt fails the
        // case.
        for (const auto& f : files()) EXPECT_EQ(f, "ztp_1.txt");   // only what the case put there
    }
    std::string error;
    // A null job fails with some non-empty message whose exact text is not fixed.
    EXPECT_FALSE(SubmitFileToNetClient(source, nullptr, error));
    EXPECT_FALSE(error.empty());
    // A tool's own directory must be named.
    std::string baseName;
    error.clear();
    // An empty directory fails when the data file is opened, with the same text as a missing
    // working directory.
    EXPECT_FALSE(encdec::SubmitFileToDirectory(source, ZTP_JOBDATA{}, "", error, baseName));
    EXPECT_EQ(error, "Failed to write-open ZTP file!");
}

// Reads until end of file or error, so it returns only once the other side has closed the
// connection.
std::string readAll(int fd) {
    std::string text;
    char buffer[128];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    return text;
}

TEST_F(Handoff, AListeningClientGetsTheDataFileNameAndTheTextStaysUntouched) {
    auto listener = encdec::ListenClientIpc();
    ASSERT_TRUE(listener) << strerror(errno);
    // While the first listener lives, a second one in the same process is refused with EADDRINUSE.
    EXPECT_FALSE(encdec::ListenClientIpc());   // one client per user
    EXPECT_EQ(errno, EADDRINUSE);
    // A pre-made ztp_1.ztp forces number 2. The message therefore shows the chosen data file name,
    // with its .ztp extension and a trailing newline.
    testenv::writeFile(job("ztp_1.ztp"), "taken");
    ZTP_JOBDATA j;
    std::string error = "untouched", base;
    ASSERT_TRUE(SubmitFileToNetClient(source, &j, error, base));
    // A successful notification leaves error exactly as the caller passed it in.
    EXPECT_EQ(error, "untouched");
    const int connection = accept(listener->socket.get(), nullptr, nullptr);
    ASSERT_GE(connection, 0);
    EXPECT_EQ(readAll(connection), "ztp_2.ztp\n");
    close(connection);
}

// A listening socket under a user's abstract notification name, made with
// that user's rights (the name anyone could take where there is no runtime
// directory).
platform::UniqueFd listenAbstractAs(uid_t nameOf, uid_t as) {
    // Value-initialisation leaves sun_path[0] zero, which marks an abstract name. The length
    // counts that leading zero and the name, with no terminator.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = encdec::ClientIpcName(nameOf);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    platform::UniqueFd fd;
    // The socket is made and bound with the given uid and gid. On a failed bind or listen it is
    // closed, so the caller sees !ok().
    platform::runAsUser({as, as}, [&] {
        fd = platform::UniqueFd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(fd.get(), 4) != 0)
            fd.close();
    });
    return fd;
}

constexpr uid_t kNobody = 65534;

TEST_F(Handoff, AJobForAnotherUserIsWrittenWithTheirRightsIntoTheirOwnDirectoryAndOnlyTheyAreTold) {
    // Only root can switch to kNobody, so the test is skipped otherwise.
    if (geteuid() != 0) GTEST_SKIP() << "only root may hand a job to another user";
    // Other users must be able to pass through to the working directory.
    ASSERT_EQ(chmod(machine.dir().path().c_str(), 0711), 0);
    // The runtime directory is owned by kNobody with mode 0700, so the listener made as that user
    // is placed there.
    const std::string runtime = encdec::RuntimeDirectory(kNobody);
    fs::create_directories(runtime);
    ASSERT_EQ(chown(runtime.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
    std::optional<encdec::ClientIpcListener> theirs;
    ASSERT_TRUE(platform::runAsUser({kNobody, kNobody}, [&] { theirs = encdec::ListenClientIpc(); }));
    ASSERT_TRUE(theirs);
    auto mine = encdec::ListenClientIpc();
    ASSERT_TRUE(mine);

    ZTP_JOBDATA j;
    std::string error, base;
    // The job goes into jobs/<user name>, a 0700 directory owned by that user; both files belong
    // to the user's uid and gid with mode 0600.
    ASSERT_TRUE(SubmitFileToNetClient(source, &j, encdec::JobOwner{kNobody, kNobody}, error, base)) << error;
    const std::string own = jobs + "/" + platform::userNameOf(kNobody);
    struct stat st {};
    ASSERT_EQ(lstat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    for (const std::string& name : {"ztp_1.ztp"s, "ztp_1.txt"s}) {
        ASSERT_EQ(lstat((own + "/" + name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_uid, kNobody) << name;
        EXPECT_EQ(st.st_gid, kNobody) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_THAT(files(), ::testing::ElementsAre(platform::userNameOf(kNobody)));   // nothing in the shared part

    const int connection = accept(theirs->socket.get(), nullptr, nullptr);
    ASSERT_GE(connection, 0);
    EXPECT_EQ(readAll(connection), "ztp_1.ztp\n");
    close(connection);
    // Nobody else, root's own client included, hears of it.
    pollfd waiting{mine->socket.get(), POLLIN, 0};
    EXPECT_EQ(poll(&waiting, 1, 0), 0);
}

TEST_F(Handoff, ANotificationNameTakenByAnotherUserHearsNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user";
    // Without a runtime directory the name is in the abstract namespace,
    // where anybody can take it first.
    fs::remove_all(encdec::RuntimeDirectory(geteuid()));
    platform::UniqueFd squatter = listenAbstractAs(geteuid(), kNobody);
    ASSERT_TRUE(squatter.ok());
    EXPECT_FALSE(encdec::ListenClientIpc());
    // The failure is EACCES rather than EADDRINUSE, so the client does not take the name's owner
    // for another running copy of itself.
    EXPECT_EQ(errno, EACCES);   // not "already running": the client goes on
    ZTP_JOBDATA j;
    std::string error, base;
    ASSERT_TRUE(SubmitFileToNetClient(source, &j, error, base));
    // The hand-off still succeeds and reports the same text as when no client listens.
    EXPECT_EQ(error, "EnumWindows() failed");
    // Connections to look at who listens, and never a byte.
    for (pollfd waiting{squatter.get(), POLLIN, 0}; poll(&waiting, 1, 0) == 1;) {
        const int connection = accept(squatter.get(), nullptr, nullptr);
        ASSERT_GE(connection, 0);
        EXPECT_EQ(readAll(connection), "");
        close(connection);
    }
}

TEST_F(Handoff, RefusesAWorkingDirectoryOthersMayReplaceEntriesOf) {
    const struct {
        mode_t mode;
        bool taken;
    } cases[] = {{0700, true}, {0755, true}, {01777, true}, {01770, true}, {0777, false}, {0770, false}, {0720, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        fs::remove_all(jobs);
        fs::create_directories(jobs);
        ASSERT_EQ(chmod(jobs.c_str(), c.mode), 0);
        ZTP_JOBDATA j;
        std::string error;
        EXPECT_EQ(SubmitFileToNetClient(source, &j, error), c.taken) << error;
        if (c.taken) continue;
        EXPECT_THAT(error, ::testing::HasSubstr("may be written by other users"));
        EXPECT_TRUE(files().empty());
    }
}

TEST_F(Handoff, ANameHeldByADirectoryPassesItsNumberOverInsteadOfFailingEveryJob) {
    // A directory holding ztp_1.txt, ztp_1.gz or ztp_1.note makes number 1 unusable. The first job
    // then gets 2 and the next gets 3, and no ztp_1.ztp is left half-made.
    for (const std::string name : {"ztp_1.txt", "ztp_1.gz", "ztp_1.note"}) {
        SCOPED_TRACE(name);
        fs::remove_all(jobs);
        fs::create_directories(job(name));
        for (const std::string expected : {"ztp_2", "ztp_3"}) {
            ZTP_JOBDATA j;
            std::string error, base;
            ASSERT_TRUE(SubmitFileToNetClient(source, &j, error, base)) << error;
            EXPECT_EQ(base, expected);
        }
        EXPECT_FALSE(fs::exists(job("ztp_1.ztp")));
    }
}

// The user's own choice of colour or grey is noted beside the job, never in
// its description (servers read that as it stands); a note that an earlier
// job of the same number left does not speak for the new one.
TEST_F(Handoff, AChoiceIsNotedBesideTheJobAndAStaleNoteGoes) {
    const ZTP_JOBDATA j = fixedJob();
    std::string error, base;
    encdec::JobChoices chosen;
    chosen.colourChosen = true;
    // The owner is the test's own effective uid and gid, so the job goes straight into jobs; the
    // note holds just one CR LF line, with mode 0600.
    ASSERT_TRUE(SubmitFileToNetClient(source, &j, {::geteuid(), ::getegid()}, error, base, chosen)) << error;
    EXPECT_EQ(testenv::readFile(job("ztp_1.note")), "ColorChosen=1\r\n");
    EXPECT_EQ(fs::status(job("ztp_1.note")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(testenv::readFile(job("ztp_1.txt")).find("Chosen"), std::string::npos);

    // The job went; its note stayed behind. The next job of the number makes
    // no choice.
    fs::remove(job("ztp_1.ztp"));
    fs::remove(job("ztp_1.txt"));
    // A hand-off made without choices removes the stale ztp_1.note rather than leaving it beside
    // the new job.
    ASSERT_TRUE(encdec::SubmitFileToDirectory(source, j, jobs, error, base));
    EXPECT_EQ(base, "ztp_1");
    EXPECT_EQ(files(), (std::set<std::string>{"ztp_1.ztp", "ztp_1.txt"}));

    // A failed hand-off leaves no note either.
    testenv::writeFile(machine.dir().file("empty.ps"), "");
    // An empty source fails, and the chosen colour leaves no note behind.
    EXPECT_FALSE(encdec::SubmitFileToDirectory(machine.dir().file("empty.ps"), j, jobs, error, base, chosen));
    EXPECT_EQ(files(), (std::set<std::string>{"ztp_1.ztp", "ztp_1.txt"}));
}

TEST(JobChoices, OnlyTheNotesOwnLineRecordsAChoice) {
    // Default choices give an empty text, and the text made for a colour choice parses back as
    // chosen.
    EXPECT_EQ(encdec::JobChoicesText({}), "");
    EXPECT_TRUE(encdec::ParseJobChoices(encdec::JobChoicesText({true})).colourChosen);
    const struct {
        std::string text;
        bool chosen;
    } cases[] = {
        {"ColorChosen=1\n", true},
        {"Other=2\r\nColorChosen=1", true},
        {"", false},
        {"ColorChosen=0\r\n", false},
        {"colorchosen=1\r\n", false},
        {" ColorChosen=1\r\n", false},
        {"ColorChosen=1\r\n" + std::string(300, 'x'), false},   // longer than any note the hand-off writes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(encdec::ParseJobChoices(c.text).colourChosen, c.chosen);
    }
}

TEST_F(Handoff, ConcurrentHandOffsNeverShareANumber) {
    // Twelve threads hand off the same source at once. Distinct bases, each description holding
    // its own Pages value, and 24 files in all show that no two threads wrote to the same number.
    constexpr int kThreads = 12;
    std::vector<std::string> bases(kThreads);
    std::vector<bool> results(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            ZTP_JOBDATA j;
            j.Pages = i;
            std::string error, base;
            results[i] = SubmitFileToNetClient(source, &j, error, base);
            bases[i] = base;
        });
    for (auto& t : threads) t.join();
    std::set<std::string> distinct(bases.begin(), bases.end());
    EXPECT_EQ(distinct.size(), size_t(kThreads));
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_TRUE(results[i]);
        EXPECT_THAT(testenv::readFile(job(bases[i] + ".txt")), ::testing::HasSubstr("\r\nPages=" + std::to_string(i) + "\r\n"));
    }
    EXPECT_EQ(files().size(), size_t(2 * kThreads));
}

TEST(HandoffUnit, OnlyTheFirstInitializeAndTheLastFinalizeAct) {
    // Calls are counted: a Finalize without a matching Initialize returns false, and only the
    // outermost pair returns true. A full cycle can then start again.
    EXPECT_FALSE(encdec::Kevsupport::Finalize());   // unmatched: nothing to do
    EXPECT_TRUE(encdec::Kevsupport::Initialize());
    EXPECT_FALSE(encdec::Kevsupport::Initialize());
    EXPECT_FALSE(encdec::Kevsupport::Finalize());
    EXPECT_TRUE(encdec::Kevsupport::Finalize());
    EXPECT_TRUE(encdec::Kevsupport::Initialize());
    EXPECT_TRUE(encdec::Kevsupport::Finalize());
}

TEST(HandoffJobData, StartsEmptyAtTheCurrentUtcTime) {
    // The time is read before the job is built, so the job's stored time is the same or a little
    // later.
    const std::time_t before = std::time(nullptr);
    const ZTP_JOBDATA j;
    std::tm utc{};
    gmtime_r(&before, &utc);
    EXPECT_EQ(j.DocName + j.UserName + j.Orientation, "");
    for (encdec::ZINT v : {j.Papersize, j.Pages, j.Copies, j.PaperWidth, j.PaperLength, j.PrintQuality, j.Color,
                           j.Scale, j.MediaType})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(j.Submited.Year, utc.tm_year + 1900);
    EXPECT_EQ(j.Submited.Month, utc.tm_mon + 1);
    EXPECT_LE(j.Submited.Milliseconds, 999);
    // Within a few seconds of the call, in UTC (not local time).
    std::tm back{};
    back.tm_year = j.Submited.Year - 1900;
    back.tm_mon = j.Submited.Month - 1;
    back.tm_mday = j.Submited.Day;
    back.tm_hour = j.Submited.Hour;
    back.tm_min = j.Submited.Minute;
    back.tm_sec = j.Submited.Second;
    // timegm turns the stored fields back into seconds in UTC, so a job stamped in local time
    // would fail outside UTC zones.
    EXPECT_LE(std::abs(timegm(&back) - before), 2);
    EXPECT_EQ(j.Submited.DayOfWeek, utc.tm_wday);
}

}  // namespace
