// Every text a run shows goes through the translator, with the context the
// translation files give it: the updater's own texts under "Updater", the
// shared constants under "Messages", and parts of a text filled in after.
#include <zsync/sync.h>

#include "ftp_server.h"
#include "recording_observer.h"
#include "test_env.h"

#include <zplatform/translate.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing::Contains;
using testing::ElementsAre;

// A "language" that shows where each text came from: "[Context] source"
// (Translate puts the count in).
std::string marked(const char* context, const char* source, const char*, int) {
    // The disambiguation and count arguments are ignored, so each shown text is its source behind
    // the context it was looked up in.
    return std::string("[") + context + "] " + source;
}

class Translated : public testing::Test {
protected:
    Translated() { platform::SetTranslator(&marked); }
    // Setting nullptr back keeps the marked language from staying installed for the tests that run
    // after this one.
    ~Translated() override { platform::SetTranslator(nullptr); }

    testenv::IsolatedMachine machine;
    testenv::TempDir files;
};

TEST_F(Translated, ARunShowsEveryTextInTheUsersLanguage) {
    const std::string local = files.file("local");
    std::filesystem::create_directories(files.file("remote/pub"));
    std::filesystem::create_directories(local);
    testenv::writeFileWithTime(files.file("remote/pub/a.txt"), "new a", 1700000000);
    testenv::writeFileWithTime(local + "/a.txt", "old", 1600000000);
    // The hostile server adds names the updater must skip, which gives the row with
    // kUnsafeNameStatus.
    testenv::FtpServer server(files.file("remote"), {.hostile = true});
    RecordingObserver observer;
    // Server address, the test server's credentials, and one root mapping the local directory to
    // /pub.
    const zsync::FtpConfig config{server.address(), testenv::FtpServer::kUser, testenv::FtpServer::kPassword,
                                  {{local, "/pub"}}};
    const auto outcome = zsync::Synchronizer(config, observer).run();

    ASSERT_TRUE(outcome.connected);
    // The final label is two texts looked up separately and then joined, so each part carries its
    // own context; the 5 bytes are "new a".
    EXPECT_THAT(observer.labels,
                ElementsAre("[Updater] Connecting...", "[Updater] Retrieving list of files...",
                            "[Updater] Synchronizing 1 files, 5 bytes",
                            "[Updater] Done. [Updater] Synchronizing 1 files, 5 bytes"));
    EXPECT_THAT(observer.texts, Contains("[Updater] Server: " + server.address()));
    EXPECT_THAT(observer.texts, Contains("[Updater] Got 0 files, 5 bytes."));
    // The password warning is a shared constant, so it is looked up under "Messages", not
    // "Updater".
    EXPECT_EQ(observer.texts.back(), "[Messages] " + std::string(zsync::kClearPasswordWarning));
    std::vector<std::string> statuses;
    for (const auto& row : outcome.rows) statuses.push_back(row.status);
    EXPECT_THAT(statuses, Contains("[Updater] Updated"));
    EXPECT_THAT(statuses, Contains("[Messages] " + std::string(zsync::kUnsafeNameStatus)));
    // A zero file time is shown as the translated "Not existing".
    EXPECT_EQ(zsync::formatFileTime(0), "[Updater] Not existing");
}

TEST_F(Translated, FailuresAreToldInTheUsersLanguage) {
    RecordingObserver unreachable;
    // A free port that nobody listens on, so the connection is refused.
    const std::string address = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    zsync::Synchronizer({address, "", "", {{files.file("local"), "/pub"}}}, unreachable).run();
    EXPECT_THAT(unreachable.errors, ElementsAre("InternetConnect: [Updater] System error 12029\r\n"
                                                "[Updater] The attempt to connect to the server failed."))
        << "the failing call's name stays as it is";
    EXPECT_EQ(unreachable.labels.back(), "[Updater] Connection failed");

    RecordingObserver invalid;
    // A configuration refused before any connection still reports in the user's language.
    testenv::writeFile(files.file("ftp.ini"), "[Ftp]\nServer=127.0.0.1:1\nRequireEncryption=yes\n[Files]\n/a=/b\n");
    zsync::FtpConfig config;
    EXPECT_FALSE(zsync::loadForSync(files.file("ftp.ini"), invalid, config));
    EXPECT_THAT(invalid.messages, ElementsAre("[Updater] RequireEncryption in [Ftp] must be 0 or 1, not \"yes\"."));
}

}  // namespace
