// Runs against a real FTP server on 127.0.0.1 serving a fixture tree with
// set modification times.
#include <zsync/sync.h>

#include "ftp_server.h"
#include "recording_observer.h"
#include "test_env.h"

#include <zplatform/registry.h>
#include <zplatform/runonce.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testenv::fileTime;
using testenv::writeFileWithTime;

// Fixture times in Unix seconds: kOld is 2020-09-13 12:26:40 UTC and kNew is 2023-11-14 22:13:20
// UTC, the strings the rows show.
constexpr std::int64_t kOld = 1600000000, kNew = 1700000000;

// Each test gets an isolated machine, a served remote tree under files/remote, a local root under
// files/local, and one observer that records rows, labels, texts, messages and errors.
class Sync : public testing::Test {
protected:
    Sync() {
        // On the server same.txt matches the local copy, newer.txt is newer, sub/fresh.txt exists
        // only there, and taken/ is a directory where the local side holds a plain file.
        fs::create_directories(remote + "/pub/bin/sub");
        fs::create_directories(remote + "/pub/bin/taken");
        fs::create_directories(local);
        writeFileWithTime(remote + "/pub/bin/same.txt", "same", kNew);
        writeFileWithTime(remote + "/pub/bin/newer.txt", "newer on the server", kNew);
        writeFileWithTime(remote + "/pub/bin/sub/fresh.txt", "only on the server", kNew);
        writeFileWithTime(remote + "/pub/bin/taken/inside.txt", "never fetched", kNew);
        writeFileWithTime(local + "/same.txt.1", "same", kNew);
        // same.txt is a link to same.txt.1, so its time is compared through the link and it still
        // counts as up to date.
        fs::create_symlink("same.txt.1", local + "/same.txt");   // how libraries are installed
        writeFileWithTime(local + "/newer.txt", "old", kOld);
        testenv::writeFile(local + "/taken", "a local file where the server has a directory");
    }

    // One root, the local directory to /pub/bin; only the address changes from server to server.
    zsync::FtpConfig config(const std::string& address) const {
        return {address, testenv::FtpServer::kUser, testenv::FtpServer::kPassword, {{local, "/pub/bin"}}};
    }

    // The downloads' temporary files still in $TMPDIR.
    std::vector<std::string> leftTemporaries() const {
        std::vector<std::string> left;
        // Download temporaries are recognized by the "ima" prefix of their names; rfind from
        // position 0 is a prefix test.
        for (const auto& entry : fs::directory_iterator(machine.dir().file("tmp")))
            if (entry.path().filename().string().rfind("ima", 0) == 0) left.push_back(entry.path());
        return left;
    }

    // Finds the recorded row whose first column is the remote path, or nullptr when there is none,
    // so callers assert before dereferencing.
    const RecordingObserver::Row* row(const std::string& remote) const {
        for (const auto& r : observer.rows)
            if (r.columns[0] == remote) return &r;
        return nullptr;
    }

    testenv::IsolatedMachine machine;
    testenv::TempDir files;
    // Both are initialized from files, so files must stay declared before them; the constructor
    // body then uses both.
    std::string remote = files.file("remote"), local = files.file("local");
    RecordingObserver observer;
};

TEST_F(Sync, ComparesTimesAndReplacesTheNewerFiles) {
    testenv::FtpServer server(remote);
    zsync::Synchronizer sync(config(server.address()), observer);
    const auto outcome = sync.run();

    EXPECT_TRUE(outcome.connected);
    EXPECT_TRUE(observer.errors.empty()) << observer.errors[0];
    EXPECT_TRUE(observer.messages.empty());
    ASSERT_NE(row("/pub/bin/same.txt"), nullptr);
    // The columns are remote path, remote time, local path, local time, status and, for a
    // download, its size.
    EXPECT_EQ(row("/pub/bin/same.txt")->columns,
              (std::vector<std::string>{"/pub/bin/same.txt", "2023-11-14 22:13:20", local + "/same.txt",
                                        "2023-11-14 22:13:20", "Up to date"}));
    EXPECT_EQ(row("/pub/bin/same.txt")->icon, 0);
    // "19" is the length of "newer on the server"; a replaced file is expected with icon 3, one
    // left alone with icon 0.
    EXPECT_EQ(row("/pub/bin/newer.txt")->columns,
              (std::vector<std::string>{"/pub/bin/newer.txt", "2023-11-14 22:13:20", local + "/newer.txt",
                                        "2020-09-13 12:26:40", "Updated", "19"}));
    EXPECT_EQ(row("/pub/bin/newer.txt")->icon, 3);
    ASSERT_NE(row("/pub/bin/sub/fresh.txt"), nullptr);
    EXPECT_EQ(row("/pub/bin/sub/fresh.txt")->columns[3], "Not existing");
    // The local plain file "taken" stands where the server has a directory, so nothing under that
    // directory gets a row.
    EXPECT_EQ(row("/pub/bin/taken/inside.txt"), nullptr) << "a local file blocks the directory";

    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server");
    EXPECT_EQ(fileTime(local + "/newer.txt"), kNew);
    EXPECT_EQ(testenv::readFile(local + "/sub/fresh.txt"), "only on the server");
    EXPECT_EQ(testenv::readFile(local + "/taken"), "a local file where the server has a directory");
    const auto log = server.log();
    // find equal to rfind means the session line appears at most once in the server log.
    EXPECT_EQ(log.find("FTP session opened"), log.rfind("FTP session opened")) << "one connection for the run";
    EXPECT_EQ(outcome.toBeUpdated, 2);
    EXPECT_EQ(outcome.replaced, 2);
    EXPECT_FALSE(outcome.restartNeeded);
    // 37 bytes is 19 for newer.txt plus 18 for "only on the server".
    EXPECT_THAT(observer.labels, ElementsAre("Connecting...", "Retrieving list of files...",
                                             "Synchronizing 2 files, 37 bytes", "Done. Synchronizing 2 files, 37 bytes"));
    EXPECT_THAT(observer.texts, Contains("Server: " + server.address()));
    EXPECT_THAT(observer.texts, Contains("Current dir.=/pub/bin"));
    EXPECT_THAT(observer.texts, Contains("Got 1 files, 37 bytes."));
    // Without TLS the password goes in clear, so the warning is the second text of the run.
    EXPECT_EQ(observer.texts[1], zsync::kClearPasswordWarning) << "said as soon as it is sent";
    EXPECT_EQ(observer.texts.back(), zsync::kClearPasswordWarning) << "and still there at the end";
    EXPECT_THAT(leftTemporaries(), IsEmpty());

    // A second run finds everything up to date.
    RecordingObserver again;
    // The first run gave the copies the server's times, so a fresh observer sees every row up to
    // date.
    const auto second = zsync::Synchronizer(config(server.address()), again).run();
    EXPECT_EQ(second.toBeUpdated, 0);
    for (const auto& r : second.rows) EXPECT_EQ(r.status, "Up to date") << r.remotePath;
}

TEST_F(Sync, ListsWithoutMlsdThroughListAndFileTimes) {
    // With noMlsd the server refuses MLSD, so the listing goes through LIST with each file's time
    // asked separately, and the outcome must match the MLSD run.
    testenv::FtpServer server(remote, {.noMlsd = true});
    const auto outcome = zsync::Synchronizer(config(server.address()), observer).run();
    EXPECT_TRUE(observer.errors.empty()) << observer.errors[0];
    EXPECT_EQ(row("/pub/bin/same.txt")->columns[4], "Up to date");
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server");
    EXPECT_EQ(outcome.replaced, 2);
}

// Three failures, one after another: a refused login, a port nobody listens on, and a missing
// remote directory placed before a good root.
TEST_F(Sync, RefusalsAndLostServersAreReported) {
    {
        // The block ends this server before the probes that follow.
        testenv::FtpServer server(remote);
        auto wrong = config(server.address());
        wrong.password = "wrong";
        const auto outcome = zsync::Synchronizer(wrong, observer).run();
        EXPECT_FALSE(outcome.connected);
        ASSERT_EQ(observer.errors.size(), 1u);
        // 530 is the server's FTP reply to the refused login, carried after the system error.
        EXPECT_THAT(observer.errors[0], HasSubstr("InternetConnect: System error 12003\r\n530 "));
        EXPECT_EQ(observer.labels.back(), "Connection failed");
    }
    RecordingObserver gone;
    // A free port with no listener, so the connect itself fails.
    const int port = testenv::freeLocalPort();
    const auto outcome = zsync::Synchronizer(config("127.0.0.1:" + std::to_string(port)), gone).run();
    EXPECT_FALSE(outcome.connected);
    ASSERT_EQ(gone.errors.size(), 1u);
    EXPECT_EQ(gone.errors[0],
              "InternetConnect: System error 12029\r\nThe attempt to connect to the server failed.");

    testenv::FtpServer server(remote);
    RecordingObserver missing;
    auto cfg = config(server.address());
    // The missing directory goes first, so the good root after it shows the run going on past a
    // failing root.
    cfg.roots.insert(cfg.roots.begin(), {files.file("elsewhere"), "/no/such/dir"});
    zsync::Synchronizer(cfg, missing).run();
    ASSERT_FALSE(missing.errors.empty());
    // 550 is the FTP reply for the directory that does not exist.
    EXPECT_THAT(missing.errors[0], HasSubstr("FtpSetCurrentDirectory: System error 12003\r\n550 "));
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server") << "the next root still runs";
}

TEST_F(Sync, ConfigurationWithoutServerOrFilesStartsNothing) {
    // Each ini must be refused by loadForSync with exactly one message. The first fails because
    // "Server =" has a blank in its key, so no server is read. The second has an empty [Files]
    // with the server read, and the third has a RequireEncryption that is neither 0 nor 1.
    struct Case {
        std::string ini, message, server;
    } cases[] = {
        {"[Ftp]\nServer =127.0.0.1\n[Files]\n/a=/b\n", "Server not specified.", ""},
        {"[Ftp]\nServer=127.0.0.1:1\n[Files]\n", "No data to match.", "127.0.0.1:1"},
        {"[Ftp]\nServer=127.0.0.1:1\nRequireEncryption=yes\n[Files]\n/a=/b\n",
         "RequireEncryption in [Ftp] must be 0 or 1, not \"yes\".", "127.0.0.1:1"},
    };
    for (const auto& c : cases) {
        RecordingObserver o;
        testenv::writeFile(files.file("ftp.ini"), c.ini);
        zsync::FtpConfig config;
        EXPECT_FALSE(zsync::loadForSync(files.file("ftp.ini"), o, config));
        EXPECT_THAT(o.messages, ElementsAre(c.message));
        // The observer is told the server that was read, and the server stays empty when none was.
        EXPECT_EQ(o.server, c.server);
    }
}

// The hostile server lists "../x" and "..\x". Both must be skipped, nothing may appear beside the
// local root, and no local file may take the backslash name literally, while the ordinary files
// are still updated.
TEST_F(Sync, HostileNamesNeverLeaveTheLocalRoot) {
    testenv::FtpServer server(remote, {.hostile = true});
    zsync::Synchronizer(config(server.address()), observer).run();
    ASSERT_NE(row("/pub/bin/../x"), nullptr);
    EXPECT_EQ(row("/pub/bin/../x")->columns[4], "Skipped: unsafe name");
    ASSERT_NE(row("/pub/bin/..\\x"), nullptr);
    EXPECT_EQ(row("/pub/bin/..\\x")->columns[4], "Skipped: unsafe name");
    EXPECT_FALSE(fs::exists(files.file("x")));
    EXPECT_FALSE(fs::exists(local + "/..\\x"));
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server");
}

// The most memory this process has held so far, in KiB.
long peakKilobytes() {
    // ru_maxrss is a maximum and never decreases, so the difference from an earlier reading bounds
    // how much the peak grew.
    struct rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The server sends up to 128 MiB as one listing; the run takes no more than
// the bound, keeps no more than that, and stops, naming the directory.
TEST_F(Sync, AListingWithoutEndStopsTheRunAtTheBound) {
    // Read once before all three scenarios, so each check bounds the growth of every run so far:
    // under 64 MiB, half of what one server sends.
    const long before = peakKilobytes();
    for (const char* scenario : {"endless-mlsd", "endless-list", "endless-line"}) {
        SCOPED_TRACE(scenario);
        testenv::FtpServer server(testenv::FtpServer::Hostile{scenario});
        RecordingObserver o;
        const auto outcome = zsync::Synchronizer(config(server.address()), o).run();
        EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "KiB more at the peak";
        // 8388608 bytes is 8 MiB, the listing bound the message names.
        EXPECT_THAT(o.messages, ElementsAre("The listing of /pub/bin is larger than 8388608 bytes; the update stops."));
        EXPECT_EQ(o.labels.back(), "Update stopped");
        // The run stops before any file is compared, so no rows are recorded.
        EXPECT_TRUE(o.rows.empty());
        EXPECT_EQ(outcome.failures, 1);
    }
}

// A lying server's file "big": what it announced (its listing, SIZE) bounds
// what it may send, and a cap bounds a file it announced no size for. Past
// the bound the download stops and nothing of it is kept.
TEST_F(Sync, ADownloadNeverExceedsTheAnnouncedSize) {
    // Each case names a server scenario, the most bytes the run may take from it, and the status
    // and message expected for "big".
    struct Case {
        const char* scenario;
        std::uint64_t bound;
        std::string status, message;
    } cases[] = {
        {"lying-size", 5, "Refused: more than the 5 bytes announced",
         "Download of /pub/bin/big stopped: the server sent more than the 5 bytes it announced. Nothing of it was "
         "kept."},
        {"lying-reply", 5, "Refused: more than the 5 bytes announced",
         "Download of /pub/bin/big stopped: the server sent more than the 5 bytes it announced. Nothing of it was "
         "kept."},
        {"no-size", 1 << 20, "Refused: more than 1048576 bytes, no size announced",
         "Download of /pub/bin/big stopped: the server announced no size and sent more than 1048576 bytes. Nothing of "
         "it was kept."},
    };
    zsync::SyncLimits limits;
    // 1 << 20 = 1048576 bytes caps a file whose size was never announced.
    limits.maxUnannouncedFileBytes = 1 << 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // The server offers 64 << 20 bytes, 64 MiB, as the content of "big".
        testenv::FtpServer server(testenv::FtpServer::Hostile{c.scenario, std::uint64_t(64) << 20});
        // A fresh observer for each case, so rows and messages hold this case only; the callback
        // is set after the reset because the assignment replaces it.
        observer = RecordingObserver();
        std::uint64_t most = 0;
        observer.onStatus = [&](const std::string& status) {
            // Parses the number after "Got " in each progress status and keeps the largest, which
            // must not pass the bound.
            if (status.rfind("Got ", 0) == 0) most = std::max<std::uint64_t>(most, std::stoull(status.substr(4)));
        };
        const auto outcome = zsync::Synchronizer(config(server.address()), observer, limits).run();
        ASSERT_NE(row("/pub/bin/big"), nullptr);
        EXPECT_EQ(row("/pub/bin/big")->columns[4], c.status);
        EXPECT_THAT(observer.messages, ElementsAre(c.message));
        EXPECT_THAT(observer.errors, IsEmpty());
        EXPECT_LE(most, c.bound) << "bytes taken";
        EXPECT_FALSE(fs::exists(local + "/big"));
        EXPECT_THAT(leftTemporaries(), IsEmpty());
        EXPECT_EQ(outcome.failures, 1);
    }
}

// Links inside the local root lead nowhere the updater writes: a directory
// that is a link is not entered, a file that is a link is replaced as a
// name, and a directory swapped for a link during the run is refused.
TEST_F(Sync, NothingIsWrittenThroughALocalLink) {
    // Sets up a directory link and a file link inside the local root, both pointing into
    // files/outside.
    const std::string outside = files.file("outside");
    fs::create_directories(outside + "/dir");
    writeFileWithTime(outside + "/target.txt", "outside", kOld);
    fs::create_directories(remote + "/pub/bin/linkdir");
    writeFileWithTime(remote + "/pub/bin/linkdir/planted.txt", "planted", kNew);
    writeFileWithTime(remote + "/pub/bin/linkfile.txt", "new contents", kNew);
    fs::create_directory_symlink(outside + "/dir", local + "/linkdir");
    fs::create_symlink(outside + "/target.txt", local + "/linkfile.txt");
    // observer.current indexes the row being worked on. When the download of sub/fresh.txt is
    // announced, local/sub is moved aside and replaced by a link to outside/dir, between the
    // announcement and the write.
    observer.onStatus = [&](const std::string& status) {
        if (status == "Updating..." && observer.rows[observer.current].columns[0] == "/pub/bin/sub/fresh.txt") {
            fs::rename(local + "/sub", local + "/sub.before");
            fs::create_directory_symlink(outside + "/dir", local + "/sub");
        }
    };
    testenv::FtpServer server(remote);
    const auto outcome = zsync::Synchronizer(config(server.address()), observer).run();

    ASSERT_NE(row("/pub/bin/linkdir"), nullptr);
    EXPECT_EQ(row("/pub/bin/linkdir")->columns[4], "Skipped: local link");
    EXPECT_EQ(row("/pub/bin/linkdir/planted.txt"), nullptr);
    EXPECT_EQ(testenv::readFile(outside + "/target.txt"), "outside");
    // The link itself is replaced by a plain file with the new contents, while its former target
    // keeps "outside".
    EXPECT_FALSE(fs::is_symlink(local + "/linkfile.txt"));
    EXPECT_EQ(testenv::readFile(local + "/linkfile.txt"), "new contents");
    EXPECT_EQ(row("/pub/bin/sub/fresh.txt")->columns[4], "Refused: outside the local root");
    EXPECT_THAT(observer.messages,
                ElementsAre("Refused to write " + local + "/sub/fresh.txt: a directory on its way is a link."));
    // Neither planted.txt nor fresh.txt may reach the link's target.
    EXPECT_TRUE(fs::is_empty(outside + "/dir")) << "nothing lands outside the root";
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server") << "the rest goes on";
    // The refused fresh.txt is the one failure; the skipped link directory is not counted.
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_THAT(leftTemporaries(), IsEmpty());
}

// Every directory holds another: the run goes as deep as a path can name,
// no deeper, and ends.
TEST_F(Sync, ATreeWithoutEndEndsWhereAPathCan) {
    // The endless-depth server nests directories without end, so only the local path length can
    // stop the walk.
    testenv::FtpServer server(testenv::FtpServer::Hostile{"endless-depth"});
    const auto outcome = zsync::Synchronizer(config(server.address()), observer).run();
    ASSERT_EQ(observer.rows.size(), 1u);
    const auto& deepest = observer.rows[0].columns;
    EXPECT_EQ(deepest[4], "Skipped: path too long");
    // The single row is the deepest path, PATH_MAX up to PATH_MAX + 201 characters long; as a skip
    // it counts as neither a failure nor a file.
    EXPECT_GE(deepest[2].size(), std::size_t(PATH_MAX));
    EXPECT_LT(deepest[2].size(), std::size_t(PATH_MAX) + 202);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(observer.labels.back(), "Done. Synchronizing 0 files, 0 bytes");
}

TEST_F(Sync, ACutDownloadLeavesTheLocalFileUnchanged) {
    // A 1 MiB file on a slow server, so the kill lands in the middle of its download.
    writeFileWithTime(remote + "/pub/bin/newer.txt", std::string(1 << 20, 'n'), kNew);
    testenv::FtpServer server(remote, {.slow = true});
    observer.onStatus = [&](const std::string& status) {
        // The first progress status kills the server during the download.
        if (status.rfind("Got ", 0) == 0) server.kill();
    };
    auto cfg = config(server.address());
    const auto outcome = zsync::Synchronizer(cfg, observer).run();
    // Content and time stay those of the old file, so nothing of the cut download may have reached
    // it.
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "old");
    EXPECT_EQ(fileTime(local + "/newer.txt"), kOld);
    // The row keeps the last progress status it showed.
    EXPECT_THAT(row("/pub/bin/newer.txt")->columns[4], HasSubstr("Got "));
    ASSERT_FALSE(observer.errors.empty());
    EXPECT_THAT(observer.errors[0], HasSubstr("InternetReadFile: System error 12030"));
    EXPECT_GE(outcome.failures, 1);
    EXPECT_THAT(leftTemporaries(), IsEmpty());
}

TEST_F(Sync, AStopEndsTheRunAtTheNextChunk) {
    writeFileWithTime(remote + "/pub/bin/newer.txt", std::string(1 << 20, 'n'), kNew);
    testenv::FtpServer server(remote, {.slow = true});
    zsync::Synchronizer sync(config(server.address()), observer);
    observer.onStatus = [&](const std::string& status) {
        // The stop is asked from inside the run's own callback, at the first progress report.
        if (status.rfind("Got ", 0) == 0) sync.requestStop();
    };
    const auto outcome = sync.run();
    EXPECT_TRUE(outcome.stopped);
    EXPECT_TRUE(observer.errors.empty());
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "old");
    // 1048594 is 1048576 for newer.txt plus 18 for fresh.txt; after a stop the label never turns
    // into "Done.".
    EXPECT_EQ(observer.labels.back(), "Synchronizing 2 files, 1048594 bytes") << "no Done. after a stop";
    EXPECT_THAT(leftTemporaries(), IsEmpty());
}

TEST_F(Sync, AnExceptionDuringADownloadLeavesNoTemporaryFile) {
    testenv::FtpServer server(remote);
    observer.onStatus = [&](const std::string& status) {
        // The observer throws in the middle of a download, which must still remove its temporary
        // file.
        if (status.rfind("Got ", 0) == 0) throw std::runtime_error("observer failed");
    };
    zsync::Synchronizer sync(config(server.address()), observer);
    // The exception leaves run as it is rather than becoming an error row.
    EXPECT_THROW(sync.run(), std::runtime_error);
    EXPECT_THAT(leftTemporaries(), IsEmpty());
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "old");
}

TEST_F(Sync, ALockedFileIsScheduledForTheNextStart) {
    // The RunOnce key starts with "Ftp0" and "ftp1", so the new entry has to pick a free name; the
    // expected "Ftp2" shows names compared without case.
    const std::string key(platform::kRunOnceKey);
    {
        auto runOnce = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, key);
        ASSERT_TRUE(runOnce);
        runOnce->writeString("Ftp0", "/bin/true");
        runOnce->writeString("ftp1", "/bin/true");
    }
    const int holder = ::open((local + "/newer.txt").c_str(), O_RDONLY);
    // An exclusive flock held across the run keeps the updater from replacing newer.txt now.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    testenv::FtpServer server(remote);
    const auto outcome = zsync::Synchronizer(config(server.address()), observer).run();
    ::close(holder);
    // The copy is scheduled for the next start and a restart asked, while the local file stays
    // "old" for the time being.
    EXPECT_TRUE(outcome.restartNeeded);
    EXPECT_THAT(observer.messages, ElementsAre(std::string(zsync::kRestartMessage)));
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "old");

    const auto runOnce = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, key);
    ASSERT_TRUE(runOnce);
    // Ftp2 holds a copy command whose source is the download, waiting with the server's contents
    // and time.
    const auto copy = platform::parseCopyCommand(runOnce->readString("Ftp2"));
    ASSERT_TRUE(copy) << runOnce->readString("Ftp2");
    EXPECT_EQ(copy->to, local + "/newer.txt");
    EXPECT_EQ(fs::path(copy->from).parent_path(), fs::path(local)) << "it waits beside the file, not in the temporary directory";
    EXPECT_EQ(testenv::readFile(copy->from), "newer on the server");
    EXPECT_EQ(fileTime(copy->from), kNew);
}

TEST_F(Sync, AFileARunningProgramMapsIsReplacedAndARestartAsked) {
    // A private read mapping of the first three bytes, "old", stands for a program that has the
    // file mapped.
    const int fd = ::open((local + "/newer.txt").c_str(), O_RDONLY);
    void* mapped = ::mmap(nullptr, 3, PROT_READ, MAP_PRIVATE, fd, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    testenv::FtpServer server(remote);
    const auto outcome = zsync::Synchronizer(config(server.address()), observer).run();
    EXPECT_TRUE(outcome.restartNeeded);
    EXPECT_THAT(observer.messages, ElementsAre(std::string(zsync::kRestartMessage)));
    // The file is replaced by name, yet the mapping still reads "old", and a restart is asked.
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server");
    EXPECT_EQ(std::string(static_cast<const char*>(mapped), 3), "old") << "the running copy keeps the old file";
    ::munmap(mapped, 3);
    ::close(fd);
}

TEST_F(Sync, AFileThatCannotBeReplacedIsReportedAndTheRestGoesOn) {
    // A directory put where newer.txt goes makes its copy fail with EISDIR.
    fs::remove(local + "/newer.txt");
    fs::create_directory(local + "/newer.txt");
    testenv::FtpServer server(remote);
    const auto outcome = zsync::Synchronizer(config(server.address()), observer).run();
    EXPECT_THAT(observer.messages, ElementsAre("Copy for " + local + "/newer.txt failed. Error " + std::to_string(EISDIR)));
    EXPECT_EQ(outcome.failures, 1);
    // The failure of one file does not stop fresh.txt from being fetched.
    EXPECT_EQ(testenv::readFile(local + "/sub/fresh.txt"), "only on the server");
}

TEST_F(Sync, TheLoginIsProtectedWhereTheServerOffersTls) {
    const std::string cert = files.file("server.pem");
    const auto made = testenv::run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", cert,
                                    "-out", files.file("cert.pem")});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // server.pem then holds the key followed by the certificate, and ZENTROPE_FTP_CA_FILE points
    // the updater at the certificate alone.
    testenv::writeFile(cert, testenv::readFile(cert) + testenv::readFile(files.file("cert.pem")));
    testenv::ScopedEnv ca("ZENTROPE_FTP_CA_FILE", files.file("cert.pem"));
    // One pass without RequireEncryption and one with it; TLS is used in both.
    for (const bool required : {false, true}) {
        SCOPED_TRACE(required ? "RequireEncryption=1" : "TLS where offered");
        // Restores newer.txt and removes sub, so each pass replaces the same two files.
        writeFileWithTime(local + "/newer.txt", "old", kOld);
        fs::remove_all(local + "/sub");
        testenv::FtpServer server(remote, {.tlsCertificate = cert});
        auto cfg = config(server.address());
        cfg.requireEncryption = required;
        RecordingObserver o;
        const auto outcome = zsync::Synchronizer(cfg, o).run();
        EXPECT_TRUE(o.errors.empty()) << o.errors[0];
        EXPECT_EQ(outcome.replaced, 2);
        EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "newer on the server");
        EXPECT_THAT(o.texts, Not(Contains(zsync::kClearPasswordWarning)));
        const auto log = server.log();
        // The order of the two lines in the log shows whether AUTH TLS came before the password.
        const auto auth = log.find("AUTH TLS"), pass = log.find("PASS");
        ASSERT_NE(auth, std::string::npos) << log;
        ASSERT_NE(pass, std::string::npos) << log;
        EXPECT_LT(auth, pass) << "the password only after the upgrade";
        EXPECT_NE(log.find("PROT P"), std::string::npos) << "the data is protected too";
    }
}

// pyftpdlib without a certificate refuses AUTH TLS (the run that logs in all
// the same says so: see above); RequireEncryption=1 sends it nothing.
TEST_F(Sync, RequiredEncryptionKeepsThePasswordFromAServerWithoutTls) {
    // Without a certificate this server refuses AUTH TLS.
    testenv::FtpServer server(remote);
    auto strict = config(server.address());
    strict.requireEncryption = true;
    const auto outcome = zsync::Synchronizer(strict, observer).run();
    EXPECT_FALSE(outcome.connected);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_THAT(observer.messages, ElementsAre(std::string(zsync::kEncryptionRefusedMessage)));
    EXPECT_TRUE(observer.errors.empty()) << observer.errors[0];
    EXPECT_EQ(observer.labels.back(), "Connection failed");
    const auto log = server.log();
    EXPECT_NE(log.find("AUTH TLS"), std::string::npos) << log;
    // Neither USER nor PASS reaches the server once the upgrade is refused.
    EXPECT_EQ(log.find("USER"), std::string::npos) << log;
    EXPECT_EQ(log.find("PASS"), std::string::npos) << log;
    // Nothing is downloaded when the connection is given up.
    EXPECT_EQ(testenv::readFile(local + "/newer.txt"), "old");
}

}  // namespace
