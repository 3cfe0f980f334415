// A job with a session is delivered by the timer's passes to the real
// reference server and leaves the list; a refused one waits an hour.
#include "client_env.h"

#include "reference_server.h"
#include "sample_jobs.h"

#include <zcodec/clientthread.h>
#include <zplatform/registry.h>

#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

namespace {

using clienttest::Client;
using clienttest::ClientMachine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// The reference server's setup, with a single printer named laser, so a job for any other printer
// is refused.
const char kConfig[] = R"({
  "server_info": ["Delivery server", "1.0", "127.0.0.1", "EUR"],
  "first_session": 3001,
  "printers": [{"name": "laser", "description": {"PRMODEL": "Mono laser", "PRPAGE": 9, "MAXPAGES": 50}}]
})";

// Asks the server for a new session over the codec's Communicate; no thread gives 0, which the
// fixture asserts against.
std::int32_t newSession(const testenv::ReferenceServer& server) {
    encdec::TCommResult result;
    auto thread = encdec::Communicate("NEWSESSION", "", server.address(), 0, result, encdec::ttEncrypt, 0, 0, "");
    return thread ? thread->ReturnValue : 0;
}

class Delivery : public ::testing::Test {
protected:
    // Archiving is on so a delivered job's files are copied to the user's save directory, which
    // the first test reads back.
    Delivery() { machine.setMachineDword("ArchiveDocs", 1); }

    // Queues one job for the printer and runs the two passes that send it and
    // collect the outcome; by default to the test's server.
    void sendThroughTwoPasses(const std::string& printer, std::string address = {}) {
        session = newSession(server);
        ASSERT_NE(session, 0);
        // An empty address means the test's server; a port with no listener drives the
        // not-answered path.
        if (address.empty()) address = server.address();
        machine.writeJob("ztp_1",
                         testenv::JobText{.DocName = "Quarterly report",
                                          .Pages = 2,
                                          .SessionId = session,
                                          .Printer = printer,
                                          .Server = address}
                             .text(),
                         "%!PS-Adobe-3.0\n(two pages) show showpage showpage\n");
        // The real clock is needed because tests compare NextAttempt with time(nullptr).
        client.useRealClock = true;
        client.start();
        auto& form = client.form();
        // With the timer stopped, a pass runs only when the test calls Timer1Timer, so the two
        // passes happen in a known order.
        form.Timer1->stop();
        // The balloons the desktop is asked to show (the icon is shown by
        // hand: the test platform has no tray).
        form.TrayIcon1->show();
        form.TrayIcon1->OnBalloonShown = [this](const QString& title, const QString& text) {
            balloons.push_back((title + ": " + text).toStdString());
        };
        ASSERT_EQ(form.JobQueue.size(), 1u);

        // The first pass starts the send thread and marks the job busy.
        form.Timer1Timer();
        // In the delivered case the second pass removes the job, so this reference must not be
        // used after it.
        auto& job = form.JobQueue.at(0);
        ASSERT_TRUE(job.Busy);
        EXPECT_EQ(client.row(0)[0], "Sending");
        ASSERT_NE(job.SendThread, nullptr);
        // Waits up to 20 s with the event loop running until the send thread reports it finished.
        ASSERT_TRUE(clienttest::waitUntil([&] { return job.SendThread->Finished.load(); }, 20000));
        // The second pass collects the thread's outcome: removes, reschedules or holds the job.
        form.Timer1Timer();
    }

    // Declared in this order so the settings exist before the server and client start, and the
    // client is destroyed first.
    ClientMachine machine;
    testenv::ReferenceServer server{kConfig};
    Client client;
    std::int32_t session = 0;
    std::vector<std::string> balloons;
};

TEST_F(Delivery, ADeliveredJobLeavesTheListAndIsArchived) {
    sendThroughTwoPasses("laser");
    EXPECT_EQ(client.rows(), 0);
    EXPECT_EQ(client.status(), "0 pending requests");
    EXPECT_TRUE(client.form().JobQueue.empty());
    // No job file of any kind is left in the working directory.
    EXPECT_THAT(machine.workFiles(), ElementsAre()) << "no .txt, .ztp or .gz left";

    const std::string archive = machine.userSaveDir();
    EXPECT_EQ(testenv::readFile(archive + "/ztp_1.ztp"), "%!PS-Adobe-3.0\n(two pages) show showpage showpage\n");
    // The archived description gains an OkDate line, ended by CR LF.
    EXPECT_THAT(testenv::readFile(archive + "/ztp_1.txt"),
                ::testing::ContainsRegex("OkDate=[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n"));

    EXPECT_THAT(balloons, ElementsAre("Job delivered: \"Quarterly report\" delivered to laser@" + server.address() +
                                      ", job id " + std::to_string(session)));
    EXPECT_TRUE(server.logShows("CONFIRM"));
    int delivered = 0;
    // Each entry in the server's spool directory is one received job, with its meta.json.
    for (const auto& entry : fs::directory_iterator(server.spoolDir())) {
        ++delivered;
        EXPECT_THAT(testenv::readFile(entry.path().string() + "/meta.json"), HasSubstr("Quarterly report"));
    }
    EXPECT_EQ(delivered, 1);
}

// A server that does not answer may answer in an hour.
TEST_F(Delivery, AJobNoServerTookWaitsAnHourWithItsFiles) {
    // A port nothing listens on, so the connection is refused at once.
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    sendThroughTwoPasses("laser", nobody);
    ASSERT_EQ(client.form().JobQueue.size(), 1u);
    const auto& job = client.form().JobQueue.at(0);
    EXPECT_FALSE(job.Busy);
    // The job must wait 3500 to 3600 seconds from now: rescheduled at t for t+3600 and checked at
    // t+5, ahead is 3595; the slack covers the test's own run time.
    const std::int64_t ahead = job.NextAttempt - std::int64_t(std::time(nullptr));
    EXPECT_GT(ahead, 3500);
    EXPECT_LE(ahead, 3600);
    ASSERT_EQ(client.rows(), 1);
    // The first column shows the next attempt's time, or Tomorrow when that time falls on the next
    // day.
    EXPECT_THAT(client.row(0)[0], ::testing::AnyOf(::testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}"),
                                                   ::testing::Eq("Tomorrow")));
    // The .gz made during the attempt is kept with the job's files for the next one.
    EXPECT_THAT(machine.workFiles(), ElementsAre("ztp_1.gz", "ztp_1.txt", "ztp_1.ztp"));
    EXPECT_TRUE(client.prompter.calls.empty()) << "no message box for a failed attempt";
    ASSERT_EQ(balloons.size(), 1u) << "but a notification, with the reason and the next attempt";
    EXPECT_THAT(balloons[0], ::testing::StartsWith("Job not delivered: \"Quarterly report\" was not delivered to "
                                                   "laser@" + nobody + ": the server did not answer: connection refused at " +
                                                   nobody + ". "));
    EXPECT_THAT(balloons[0], ::testing::ContainsRegex("Next attempt at [0-9]{2}:[0-9]{2}\\.$"));
    EXPECT_EQ(job.WaitReason, "the server did not answer: connection refused at " + nobody);
    // The second column's tooltip carries the reason the job waits.
    EXPECT_EQ(client.form().ListView1->item(0, 1)->toolTip().toStdString(), "Waits: " + job.WaitReason);
    client.form().ListView1->selectRow(0);
    EXPECT_EQ(client.status(), "\"Quarterly report\" waits: " + job.WaitReason);
}

// A server that does not know the printer will not know it in an hour
// either: the job is held with the server's words until the user sends it.
TEST_F(Delivery, AJobTheServerWillNotTakeIsHeldWithItsReason) {
    // A printer the server lacks gets a refusal rather than no answer.
    sendThroughTwoPasses("nosuchprinter");
    ASSERT_EQ(client.form().JobQueue.size(), 1u);
    const auto& job = client.form().JobQueue.at(0);
    EXPECT_FALSE(job.Busy);
    const std::string reason = "the server refused the job: Printer does not exist (902)";
    EXPECT_EQ(job.WaitReason, reason);
    ASSERT_EQ(client.rows(), 1);
    EXPECT_EQ(client.row(0)[0], "Held");
    EXPECT_EQ(client.form().ListView1->item(0, 1)->toolTip().toStdString(), "Held: " + reason);
    client.form().ListView1->selectRow(0);
    EXPECT_EQ(client.status(), "\"Quarterly report\" is held: " + reason);
    EXPECT_TRUE(client.prompter.calls.empty());
    EXPECT_THAT(balloons, ElementsAre("Job held: \"Quarterly report\" was not delivered to nosuchprinter@" +
                                      server.address() + ": " + reason + ". Held until you choose Send now."));
    EXPECT_THAT(machine.workFiles(), ElementsAre("ztp_1.gz", "ztp_1.txt", "ztp_1.ztp"));

    // The user may send it again: the menu's Send now is there for it.
    client.select("ztp_1");
    // Select, then Send now from the menu, then one pass to start sending again.
    client.click(client.form().Sendnow1);
    client.form().Timer1Timer();
    EXPECT_EQ(client.row(0)[0], "Sending");
    // Also ends if no send thread was started.
    ASSERT_TRUE(clienttest::waitUntil([&] { return !job.SendThread || job.SendThread->Finished.load(); }, 20000));
    client.form().Timer1Timer();
    // The server refuses again, so the job is held again with a second notification.
    EXPECT_EQ(client.row(0)[0], "Held");
    EXPECT_EQ(balloons.size(), 2u);
}

TEST_F(Delivery, TheUserCanSilenceTheNotifications) {
    // Written for the current user before the client starts; the job is still delivered, only
    // silently.
    platform::RegKey::openOrCreate(platform::Hive::CurrentUser, zentcore::kClientKey)->writeDword("Notifications", 0);
    sendThroughTwoPasses("laser");
    EXPECT_EQ(client.rows(), 0);
    EXPECT_TRUE(balloons.empty());
}

}  // namespace
