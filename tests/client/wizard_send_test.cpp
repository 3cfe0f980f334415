// GO on the wizard's print page against the real reference server: the
// printer check with each of its messages, the session, the authentication,
// and a full delivery that the queue then completes.
#include "wizard_env.h"

#include "reference_server.h"
#include "sample_jobs.h"
#include "silent_listener.h"

#include "auth/tselauth.h"
#include "htmlpage/thtmlpage.h"

#include <zentcore/jobfiles.h>
#include <zentcore/settings.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// The first session is 258: its answer's bytes are 00 00 01 02.
const char kConfig[] = R"({
  "server_info": ["Wizard server", "1.0", "127.0.0.1", "EUR"],
  "first_session": 258,
  "auth_methods": {"Voucher": {"stage": 1}},
  "printers": [
    {"name": "laser", "description": {"PRPAGE": 9, "MAXPAGES": 10, "MARGINS": [420, 420, 420, 420, 21000, 29700],
                                      "ATREQUEST": true, "ARCHIVEJOB": true}},
    {"name": "offline", "description": {"AVAILABLE": false, "PRPAGE": 9}},
    {"name": "letter", "description": {"PRPAGE": 1}},
    {"name": "mono", "description": {"PRPAGE": 9, "PRCOLOR": false}},
    {"name": "paid", "description": {"PRPAGE": 9, "AUTHNAME": ["Voucher"], "PAGEPRICE": ["0.10"],
                                     "MINCHARGE": ["0"], "TAX": ["0"]}},
    {"name": "unpriced", "description": {"PRPAGE": 9, "AUTHNAME": ["Voucher"]}}
  ]
})";

// The job's document. The delivery test checks that the archived copy equals it byte for byte.
const std::string kData = "%!PS-Adobe-3.0\n(hello) show showpage\n";
// Pages the processor renders: a black square, or a green one.
const std::string kGreyData = "%!PS-Adobe-3.0\n0 setgray 72 72 100 100 rectfill showpage\n";
// The processor renders these pages to find out whether they use colour. Which of the two a case
// queues decides the colour that is sent, whatever the description states.
const std::string kColourData = "%!PS-Adobe-3.0\n0 0.6 0 setrgbcolor 72 72 100 100 rectfill showpage\n";

class WizardSend : public ::testing::Test {
protected:
    // Queues one job and lets the queue hand it to the wizard.
    zentcore::TQueuedJob& start(const std::string& description, const std::string& data = kData) {
        // The job is written before the client exists, so the queue finds it at start-up and
        // pass() hands it to the wizard.
        machine.writeJob("ztp_1", description, data);
        client = std::make_unique<WizardClient>(machine);
        zentcore::TQueuedJob* job = client->pass();
        EXPECT_NE(job, nullptr);
        return *job;
    }
    std::string at(const std::string& printer) const { return printer + "@" + server.address(); }
    // Types the address into the box, then presses GO.
    void go(const std::string& address) {
        client->type(address);
        client->wizard().BitBtnNextClick();
    }
    // The job's .txt description on disk. The tests compare it before and after, to show that a
    // failed check writes nothing.
    std::string description() const { return testenv::readFile(machine.workDir + "/ztp_1.txt"); }

    ClientMachine machine;
    testenv::ReferenceServer server{kConfig};
    std::unique_ptr<WizardClient> client;
};

// One printer check. message is "" when nothing may be shown, and sent says whether GO delivered
// the job.
struct CheckCase {
    const char* printer;
    int pages, copies, color;   // color as the description states it
    bool colourPages;           // what the document's pages hold
    bool answerYes;
    const char* message;   // the one message shown ("" none)
    bool sent;
};

// gtest prints a case with this on failure, instead of dumping its raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.printer << " " << c.pages << "x" << c.copies; }

class PrinterCheck : public WizardSend, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PrinterCheck, ShowsOneMessageAndKeepsTheJobIdleUnlessItPasses) {
    const CheckCase& c = GetParam();
    // Paper size 9 matches every printer here except "letter". The data chooses what the pages
    // really hold.
    auto& job = start(JobDescription("Report", c.pages, c.copies, 9, c.color), c.colourPages ? kColourData : kGreyData);
    const std::string before = description();
    // Sets beforehand the answer to a question GO may ask, the colour question in these cases.
    client->prompter.answer(c.answerYes);
    go(at(c.printer));

    auto& wizard = client->wizard();
    if (std::string(c.message).empty()) {
        EXPECT_THAT(client->messages(), ElementsAre());
    } else {
        EXPECT_THAT(client->messages(), ElementsAre(c.message));
    }
    if (c.sent) {
        // 258 is the config's first_session. Each GO that opens a session gets the next number.
        EXPECT_EQ(job.SessionId, 258) << "read from the answer's bytes 00 00 01 02";
        ASSERT_NE(job.SendThread, nullptr);
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_EQ(wizard.currentJob(), nullptr);
        // What the pages hold goes into the description and to the server.
        const int colour = c.colourPages ? (c.color != 0 ? c.color : 1) : 0;
        EXPECT_THAT(description(), HasSubstr("\r\nColor=" + std::to_string(colour) + "\r\n"));
        std::vector<std::string> fields;
        std::stringstream data(job.SendThread->Data);
        // The transmission separates its fields with byte 04. Field 5 is the colour.
        for (std::string f; std::getline(data, f, '\x04');) fields.push_back(f);
        ASSERT_GE(fields.size(), 6u);
        EXPECT_EQ(fields[5], std::to_string(colour));
        // Waits for the send thread, so it does not outlive the fixture's server.
        job.SendThread->waitFor();
    } else {
        // A failed check leaves everything as before: no session, the job idle and still the
        // wizard's, its file unchanged, and every control enabled again.
        EXPECT_EQ(job.SessionId, 0);
        EXPECT_FALSE(job.Busy);
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_EQ(wizard.currentJob(), &job);
        EXPECT_EQ(description(), before) << "a failed check changes no file";
        for (QWidget* w : {static_cast<QWidget*>(wizard.ComboBox1), static_cast<QWidget*>(wizard.BitBtnNext),
                           static_cast<QWidget*>(wizard.BitBtnLater), static_cast<QWidget*>(wizard.BitBtnCancel),
                           static_cast<QWidget*>(wizard.BitBtnPrInfo), static_cast<QWidget*>(wizard.BitBtnTitle)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is given back, Later_En or not";
    }
}

// The job asks for paper 9, while "letter" describes paper 1.
const std::string kPaperMismatch = "W:Requested paper size (" + zentcore::PaperSizeName(9) +
                                   ") does not match printer's (" + zentcore::PaperSizeName(1) + ")!";

// laser's MAXPAGES is 10: five pages in two copies pass, while eleven pages are refused. The last
// case answers yes to the colour question, so the job goes all the same.
INSTANTIATE_TEST_SUITE_P(
    Wizard, PrinterCheck,
    ::testing::Values(CheckCase{"laser", 5, 2, 0, false, false, "", true},
                      CheckCase{"laser", 11, 1, 0, false, false, "W:Requested job pages exceed printer's maximum.", false},
                      CheckCase{"offline", 1, 1, 0, false, false, "W:Printer is not available!", false},
                      CheckCase{"letter", 1, 1, 0, false, false, kPaperMismatch.c_str(), false},
                      // The print system states colour for every job: grey
                      // pages are what counts, and no question is asked.
                      CheckCase{"mono", 1, 1, 1, false, false, "", true},
                      CheckCase{"mono", 1, 1, 1, true, false, "Q:Printer does not support colour! Continue?", false},
                      CheckCase{"mono", 1, 1, 0, true, true, "Q:Printer does not support colour! Continue?", true}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
        // Builds names such as mono_1x1_statedColour_colourYes, so each case can be picked out by
        // name.
        const CheckCase& c = info.param;
        return std::string(c.printer) + "_" + std::to_string(c.pages) + "x" + std::to_string(c.copies) +
               (c.color ? "_statedColour" : "") + (c.colourPages ? (c.answerYes ? "_colourYes" : "_colourNo") : "");
    });

// A GO soon after the job's arrival waits for the finding still running:
// these grey pages are stated colour, as the print system states every job.
// The processor is held at a gate until GO waits, whatever the machine's load.
TEST_F(WizardSend, GoWaitsForTheColourOfThePagesStillBeingFoundOut) {
    // The script loops until the gate file exists and only then runs gs. The colour finding
    // therefore cannot end before the opener thread creates the gate, 300 ms after GO began
    // waiting.
    const std::string gate = machine.machine.dir().file("gate");
    const std::string processor = machine.machine.dir().file("gated-gs");
    testenv::writeFile(processor, "#!/bin/sh\nwhile [ ! -e '" + gate + "' ]; do sleep 0.02; done\nexec /usr/bin/gs \"$@\"\n");
    fs::permissions(processor, fs::perms::owner_all);
    machine.setMachineString("PSProcessor", processor);
    auto& job = start(JobDescription("Report", 2, 1, 9, 1), testenv::pagedPostScript(2));
    // A running, unfinished colour thread shows that GO came before the finding ended.
    ASSERT_NE(job.ColourThread, nullptr);
    EXPECT_FALSE(job.ColourThread->finished());
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        testenv::writeFile(gate, "");
    });
    // If the grey pages were taken as colour, this "no" would stop the job. No message and Color 0
    // show that GO waited for the real result.
    client->prompter.answer(false);
    go(at("mono"));
    opener.join();
    EXPECT_THAT(client->messages(), ElementsAre());
    EXPECT_EQ(job.Color, 0);
    ASSERT_NE(job.SendThread, nullptr);
    job.SendThread->waitFor();
}

TEST_F(WizardSend, AnOldClientHearsOnlyTheVersionMessage) {
    // A minimum client version no client meets, so GO shows only the version message.
    testenv::ReferenceServer strict(R"({"min_client_version": 9999, "printers": [{"name": "laser"}]})");
    start(JobDescription("Report", 1, 1));
    go("laser@" + strict.address());
    EXPECT_THAT(client->messages(),
                ElementsAre("W:Server - Client version number mismatch!\r\nPlease get newer version."));
}

// The message keeps its words, and the line under them says what happened: a
// refused connection, a server that keeps silent, or the server's own error.
TEST_F(WizardSend, APrinterThatDoesNotRespondIsToldWithTheCause) {
    // Scales the waits: 15 min is 900 s, and 900 s × 0.002 gives the 1.8 s named in the message
    // below.
    testenv::ScopedEnv shortWaits("ZENTROPE_TEST_TIMEOUT_SCALE", "0.002");   // 1.8 s instead of 15 min
    // Accepts connections but never answers, which gives the "no answer within" cause.
    testenv::SilentListener silent;
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    start(JobDescription("Report", 1, 1));
    const struct {
        std::string address;
        std::string cause;
    } cases[] = {
        {"laser@" + nobody, "connection refused at " + nobody},
        {"laser@" + silent.address(), "no answer from " + silent.address() + " within 1.8 s"},
        {at("nosuch"), server.address() + " answered: Printer does not exist (error 902)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Clears the previous attempt's calls, so each case sees only its own message.
        client->prompter.calls.clear();
        go(c.address);
        EXPECT_THAT(client->messages(), ElementsAre("W:Printer does not exist or does not respond!\n" + c.cause));
        EXPECT_TRUE(client->wizard().isVisible());
    }
}

TEST_F(WizardSend, AGoDeliversTheJobWhichTheQueueCompletesAndArchives) {
    // ArchiveDocs keeps a copy of the document in the user's save folder. WantsReceipt asks for
    // the Job Information page once the server has taken the job.
    machine.setMachineDword("ArchiveDocs", 1);
    machine.setMachineDword("WantsReceipt", 1);
    auto& job = start(JobDescription("Report", 2, 1));
    // The title dialog's input. Its surrounding spaces are dropped, giving DocName=Final report.
    client->services.inputs.push_back("  Final report ");
    client->wizard().BitBtnTitleClick();
    // The packing is over before GO: the receipt shows the size sent.
    ASSERT_TRUE(clienttest::waitUntil([&] { return job.CompressThread && job.CompressThread->IsFinished(); }));
    std::int64_t receiptPackedSize = -1;
    // Records the packed size that the receipt page sees when it is shown.
    client->services.onModeless = [&](QDialog& dialog) {
        receiptPackedSize = dynamic_cast<zentclient::THTMLPage&>(dialog).Job->PackedSize;
    };
    go(at("laser"));

    EXPECT_THAT(client->messages(), ElementsAre());
    EXPECT_TRUE(client->services.modalTitles.empty()) << "a printer without methods needs no authentication";
    EXPECT_TRUE(client->services.modelessTitles.empty()) << "no receipt before the server took the job";
    EXPECT_EQ(job.SessionId, 258);
    // ATREQUEST gives 1 and ARCHIVEJOB gives 2, so 1 + 2 = 3.
    EXPECT_EQ(job.ServerFlags, 3) << "ATREQUEST + 2 x ARCHIVEJOB";
    const std::string txt = description();
    for (const std::string line : {"SessionId=258\r\n", "Printer=laser\r\n", "DocName=Final report\r\n"})
        EXPECT_THAT(txt, HasSubstr(line));
    EXPECT_THAT(txt, HasSubstr("Server=" + server.address() + "\r\n"));
    EXPECT_TRUE(job.Busy);
    const std::string packed = testenv::readFile(machine.workDir + "/ztp_1.gz");
    ASSERT_NE(job.SendThread, nullptr);
    // The literal is split because a \x escape takes every hex digit that follows: "\x0421000"
    // would be one character. The 12 bytes are separator, 21000, separator, 29700.
    EXPECT_EQ(job.SendThread->Data.substr(job.SendThread->Data.size() - 12), "\x04" "21000\x04" "29700")
        << "the wizard's transmission carries the paper size";
    ASSERT_TRUE(clienttest::waitUntil([&] { return job.SendThread->Finished.load(); }, 20000));

    // The form's timer picks up the finished send: it shows the receipt, removes the job and its
    // work files, and keeps the archived copy.
    client->form().Timer1Timer();
    EXPECT_THAT(client->services.modelessTitles, ElementsAre("Job Information")) << "the server took it";
    EXPECT_EQ(receiptPackedSize, std::int64_t(packed.size()));
    EXPECT_TRUE(client->form().JobQueue.empty());
    EXPECT_THAT(machine.workFiles(), ElementsAre());
    EXPECT_EQ(testenv::readFile(machine.userSaveDir() + "/ztp_1.ztp"), kData);

    std::vector<fs::path> spooled;
    // The server spools each job it accepts into its own directory, and there must be exactly one.
    for (const auto& entry : fs::directory_iterator(server.spoolDir())) spooled.push_back(entry.path());
    ASSERT_EQ(spooled.size(), 1u);
    EXPECT_EQ(testenv::readFile((spooled[0] / "job.bin").string()), packed) << "the packed job, byte for byte";
    const std::string meta = testenv::readFile((spooled[0] / "meta.json").string());
    for (const char* field : {"\"document\": \"Final report\"", "\"paper_width\": 21000", "\"paper_height\": 29700",
                              "\"server_flags\": 3", "\"pages\": 2", "\"session\": 258"})
        EXPECT_THAT(meta, HasSubstr(field));
    // The client confirmed the delivery to the server.
    EXPECT_TRUE(server.logShows("CONFIRM"));
}

// The server refuses the job itself (it is over the server's size limit):
// no receipt, the failure is told instead, and the job is held, not sent
// again every hour.
TEST_F(WizardSend, AJobTheServerRefusesGetsNoReceiptAndIsHeld) {
    // A 1024-byte limit against a 20000-byte document, so the server answers error 909.
    testenv::ReferenceServer small(R"({"max_request_bytes": 1024,
      "printers": [{"name": "laser", "description": {"PRPAGE": 9}}]})");
    machine.setMachineDword("WantsReceipt", 1);
    auto& job = start(JobDescription("Big report", 2, 1), testenv::postScriptOfSize(20000));
    std::vector<std::string> balloons;
    // The tray icon is shown so that the held-job balloon can be captured.
    client->form().TrayIcon1->show();
    client->form().TrayIcon1->OnBalloonShown = [&](const QString& title, const QString& text) {
        balloons.push_back((title + ": " + text).toStdString());
    };
    go("laser@" + small.address());
    EXPECT_THAT(client->messages(), ElementsAre());
    ASSERT_NE(job.SendThread, nullptr) << "the checks passed: the job went";
    ASSERT_TRUE(clienttest::waitUntil([&] { return job.SendThread->Finished.load(); }, 20000));

    // The timer handles the refusal: the job stays queued and idle, with the server's reason as
    // its wait reason, and is marked as held.
    client->form().Timer1Timer();
    EXPECT_TRUE(client->services.modelessTitles.empty()) << "no receipt for a refused job";
    ASSERT_EQ(client->form().JobQueue.size(), 1u);
    EXPECT_FALSE(job.Busy);
    EXPECT_EQ(job.WaitReason, "the server refused the job: Request too large (909)");
    EXPECT_THAT(balloons, ElementsAre("Job held: \"Big report\" was not delivered to laser@" + small.address() +
                                      ": the server refused the job: Request too large (909). Held until you "
                                      "choose Send now."));
    // The list view is refreshed, and column 0 of the job's row shows "Held".
    client->form().RefreshJobList();
    EXPECT_EQ(client->form().ListView1->item(0, 0)->text().toStdString(), "Held");
    EXPECT_TRUE(small.logShows("error 909"));
}

TEST_F(WizardSend, RefusedAuthenticationLeavesTheJobIdleWithTheWizardOpen) {
    auto& job = start(JobDescription("Report", 1, 1));
    const std::string before = description();
    bool sawDialog = false;
    // Cancels only the authentication dialog. Any other modal returns 0.
    client->services.onModal = [&](QDialog& dialog) {
        auto* auth = qobject_cast<zentclient::TSelAuth*>(&dialog);
        sawDialog = auth != nullptr;
        return sawDialog ? int(zentcore::AuthDialogue::kCancelled) : 0;
    };
    go(at("paid"));
    EXPECT_TRUE(sawDialog) << "a printer naming methods opens the authentication";
    EXPECT_THAT(client->messages(), ElementsAre());
    EXPECT_EQ(job.SessionId, 0);
    EXPECT_FALSE(job.Busy);
    EXPECT_EQ(job.SendThread, nullptr);
    EXPECT_TRUE(client->wizard().isVisible());
    EXPECT_EQ(client->wizard().currentJob(), &job);
    EXPECT_EQ(description(), before);
    EXPECT_TRUE(client->wizard().BitBtnNext->isEnabled());

    // Passed this time: the job goes.
    client->services.onModal = [](QDialog&) { return int(zentcore::AuthDialogue::kAuthenticated); };
    // The refused attempt already opened session 258, so this one gets 259. The send thread
    // returns that same session.
    go(at("paid"));
    EXPECT_EQ(job.SessionId, 259);
    ASSERT_NE(job.SendThread, nullptr);
    job.SendThread->waitFor();
    EXPECT_EQ(job.SendThread->ReturnValue, 259);
}

TEST_F(WizardSend, APrinterNamingMethodsWithoutChargesGetsTheDialogNotTheJob) {
    // "unpriced" names a method but states no prices, so its dialog offers no method and only
    // closes.
    auto& job = start(JobDescription("Report", 1, 1));
    std::optional<std::size_t> offered;
    client->services.onModal = [&](QDialog& dialog) {
        if (auto* auth = qobject_cast<zentclient::TSelAuth*>(&dialog)) offered = auth->Dialogue().methods().size();
        return int(zentcore::AuthDialogue::kCancelled);   // its only button, "OK"
    };
    go(at("unpriced"));
    EXPECT_EQ(offered, std::optional<std::size_t>(0));
    EXPECT_EQ(job.SendThread, nullptr);
    EXPECT_EQ(job.SessionId, 0);
    EXPECT_TRUE(client->wizard().isVisible());
}

// The address is remembered once the server opened a session, whatever
// follows; here the authentication is refused so the job stays.
struct RememberCase {
    // The address list stored before GO.
    std::vector<std::string> saved;
    int position;   // where the used address is in saved; -1: new
    std::vector<std::string> expected;   // "@" stands for the used address
    // Whether GO must write the user registry. A list that is already in order is not written
    // again.
    bool saves;
};

TEST_F(WizardSend, RemembersTheUsedAddressAtTheFront) {
    // The used address second moves to the front. Already at the front, nothing is written. A full
    // list of ten gets the new address at the front and drops "10@x", so it keeps ten entries.
    const std::vector<RememberCase> cases = {
        {{"a@x", "@"}, 1, {"@", "a@x"}, true},
        {{"@", "a@x"}, 0, {"@", "a@x"}, false},
        {{"1@x", "2@x", "3@x", "4@x", "5@x", "6@x", "7@x", "8@x", "9@x", "10@x"},
         -1,
         {"@", "1@x", "2@x", "3@x", "4@x", "5@x", "6@x", "7@x", "8@x", "9@x"},
         true},
    };
    // SaveRqAddr turns on remembering the addresses used.
    machine.setMachineDword("SaveRqAddr", 1);
    start(JobDescription("Report", 1, 1));
    // Every authentication is cancelled, so the job and the wizard stay ready for the next case.
    client->services.onModal = [](QDialog&) { return int(zentcore::AuthDialogue::kCancelled); };
    const std::string used = at("paid");
    const auto resolve = [&](std::vector<std::string> list) {
        for (auto& entry : list)
            if (entry == "@") entry = used;
        return list;
    };
    // The user registry file. Its write time shows whether saving took place.
    const std::string userHive = std::getenv("ZENTROPE_USER_REGISTRY");
    for (const auto& c : cases) {
        ASSERT_TRUE(zentcore::SaveRequestAddresses(resolve(c.saved)));
        const auto before = fs::last_write_time(userHive);
        clienttest::spin(20);   // a later write gets a later time
        go(used);
        // The position is printed on failure, which names the failing case.
        EXPECT_EQ(zentcore::LoadRequestAddresses(), resolve(c.expected)) << c.position;
        EXPECT_EQ(fs::last_write_time(userHive) != before, c.saves) << c.position;
    }
}

}  // namespace
