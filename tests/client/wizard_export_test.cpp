// "[Local Export]" on the print page: the export file, the job completed as
// if delivered, and the file taken back in by "Add new job".
#include "sample_jobs.h"
#include "wizard_env.h"

#include "archive/tarchiform.h"
#include "shell/importjob.h"
#include "shell/windows.h"
#include "status/tstatusform.h"

#include <zcodec/pipeline.h>

#include <QComboBox>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// 18000 bytes of PostScript serve as the job's data.
std::string data() { return testenv::postScriptOfSize(18000); }

// A description of exactly 300 bytes.
std::string description300() {
    // Uses the defaults papersize 9 and colour 0. Orientation= (12 bytes) plus the closing CR LF
    // (2) make 14, so the run of P's brings the text to exactly 300 bytes.
    std::string text = JobDescription("Report", 2, 1);
    text += "Orientation=" + std::string(300 - text.size() - 14, 'P') + "\r\n";
    return text;
}

// Runs the decoding thread from file to out, waits for it, and fails the test if it did not
// succeed; returns what it wrote.
std::string deciphered(const std::string& file, const std::string& out) {
    encdec::DecUncmpThread thread(false, encdec::ttEncrypt, file, out);
    thread.WaitFor();
    EXPECT_TRUE(thread.IsSuccessful());
    return testenv::readFile(out);
}

class WizardExport : public ::testing::Test {
protected:
    // allowed sets LocalExport so the wizard accepts [Local Export]. ArchiveDocs keeps finished
    // jobs in the user's archive, which the archive test reads.
    explicit WizardExport(bool allowed = true) {
        if (allowed) machine.setMachineDword("LocalExport", 1);
        machine.setMachineDword("ArchiveDocs", 1);
        machine.writeJob("ztp_1", description300(), data());
        client = std::make_unique<WizardClient>(machine);
        job = client->pass();
        // The notifications the desktop is asked to show (the test platform
        // has no tray: the icon is shown by hand).
        client->form().TrayIcon1->show();
        // Collects each balloon as "title: text".
        client->form().TrayIcon1->OnBalloonShown = [this](const QString& title, const QString& text) {
            balloons.push_back((title + ": " + text).toStdString());
        };
    }
    // Queues one answer for the save dialog (nullopt plays a cancel), then types the export
    // address and presses Next as a user would.
    void exportTo(const std::optional<std::string>& target) {
        client->services.exportFiles.push_back(target);
        client->type("[Local Export]");
        client->wizard().BitBtnNextClick();
    }
    std::string target() const { return machine.machine.dir().file("report.zte"); }

    ClientMachine machine;
    // Before the client: a notification may come while it closes.
    std::vector<std::string> balloons;
    std::unique_ptr<WizardClient> client;
    zentcore::TQueuedJob* job = nullptr;
};

TEST_F(WizardExport, WritesAPackageThatAddNewJobTakesBack) {
    ASSERT_NE(job, nullptr);
    // Checks the fixture itself, so the offsets below hold.
    ASSERT_EQ(description300().size(), 300u);
    exportTo(target());
    EXPECT_THAT(client->messages(), ElementsAre());
    EXPECT_FALSE(client->wizard().isVisible());
    EXPECT_TRUE(job->Finished);

    const std::string package = deciphered(target(), machine.machine.dir().file("package"));
    const std::string gz = testenv::readFile(machine.workDir + "/ztp_1.gz");
    // The package holds four leading bytes, then the 300-byte description at offset 4, then from
    // offset 304 on the compressed data, byte for byte the .gz file.
    EXPECT_EQ(package.substr(0, 4), std::string("\x2c\x01\x00\x00", 4));
    EXPECT_EQ(package.substr(4, 300), description300());
    EXPECT_EQ(package.substr(304), gz);
    // The intermediate package file is gone once the export file is written.
    EXPECT_FALSE(fs::exists(machine.workDir + "/ztp_1.zt1"));

    // The queue completes it as it does a delivered job.
    client->form().Timer1Timer();
    EXPECT_TRUE(client->form().JobQueue.empty());
    EXPECT_THAT(machine.workFiles(), ElementsAre());

    // Reading the export back restores the original data and description under the same base name.
    const auto imported = zentclient::ImportExportFile(target(), machine.workDir);
    ASSERT_FALSE(imported.failed);
    EXPECT_EQ(imported.baseName, "ztp_1");
    EXPECT_EQ(testenv::readFile(machine.workDir + "/ztp_1.ztp"), data());
    EXPECT_THAT(testenv::readFile(machine.workDir + "/ztp_1.txt"), HasSubstr("DocName=Report\r\n"));
}

// An export is no delivery: it is told as saved to its file, archived with
// no session, printer or server of its own but with its file, and the
// archive's Status says so instead of asking a server.
TEST_F(WizardExport, IsToldAsSavedToItsFileAndArchivedAsAnExport) {
    ASSERT_NE(job, nullptr);
    exportTo(target());
    // One pass completes the exported job and raises its notification.
    client->form().Timer1Timer();
    EXPECT_TRUE(client->form().JobQueue.empty());
    EXPECT_THAT(balloons, ElementsAre("Job exported: \"Report\" saved to " + target()));

    const std::string archived = testenv::readFile(machine.userSaveDir() + "/ztp_1.txt");
    EXPECT_THAT(archived, ::testing::StartsWith("Printer=\r\nServer=\r\n"));
    EXPECT_THAT(archived, HasSubstr("\r\nSessionId=0\r\n"));
    EXPECT_THAT(archived, HasSubstr("\r\nExportedTo=" + target() + "\r\n"));
    std::smatch okDate;
    // Captures the completion date, so the Status message below can be matched against it.
    ASSERT_TRUE(std::regex_search(archived, okDate,
                                  std::regex("\r\nOkDate=([0-9]{4}/[0-9]{2}/[0-9]{2} [0-9:]{8})\r\n")));

    auto& archive = *zentclient::ArchiForm;
    archive.Open();
    ASSERT_EQ(archive.ListView1->rowCount(), 1);
    archive.ListView1->selectRow(0);
    // Cleared so that only the Status message is left to compare.
    client->prompter.calls.clear();
    archive.BitBtnStatusClick();
    EXPECT_THAT(client->messages(), ElementsAre("I:\"Report\" was saved to " + target() + " on " + okDate[1].str() +
                                                ", not sent to a print server: no server knows its status."));
    EXPECT_FALSE(zentclient::StatusForm->isVisible()) << "no server is asked";
    archive.close();
}

TEST_F(WizardExport, ACancelledDialogChangesNothing) {
    ASSERT_NE(job, nullptr);
    // nullopt plays a cancelled save dialog.
    exportTo(std::nullopt);
    EXPECT_TRUE(client->wizard().isVisible());
    EXPECT_EQ(job->SessionId, 0);
    EXPECT_FALSE(job->Finished);
    EXPECT_TRUE(client->prompter.calls.empty());
}

TEST_F(WizardExport, AFailedExportLeavesTheChosenFileAsItWas) {
    ASSERT_NE(job, nullptr);
    testenv::writeFile(target(), "an older export");
    // Waits for compression first, so the thread cannot write the .gz again after it is removed.
    if (job->CompressThread) job->CompressThread->WaitFor();
    fs::remove(machine.workDir + "/ztp_1.gz");
    exportTo(target());
    EXPECT_THAT(client->messages(), ElementsAre("W:Could not open DATA file for reading!"));
    // The earlier content survives: the export never replaced the chosen file.
    EXPECT_EQ(testenv::readFile(target()), "an older export");
    EXPECT_FALSE(fs::exists(machine.workDir + "/ztp_1.zt1"));
    EXPECT_TRUE(client->wizard().isVisible());
    EXPECT_EQ(job->SessionId, 0);
}

TEST_F(WizardExport, LinkedJobFilesAreNeitherReadNorWrittenThrough) {
    ASSERT_NE(job, nullptr);
    if (job->CompressThread) job->CompressThread->WaitFor();
    const std::string victim = machine.machine.dir().file("victim");
    testenv::writeFile(victim, "precious");
    // A package name planted as a link is replaced, not written through.
    fs::create_symlink(victim, machine.workDir + "/ztp_1.zt1");
    exportTo(target());
    EXPECT_TRUE(client->messages().empty());
    // The link's target keeps its content, and the link itself is gone rather than followed.
    EXPECT_EQ(testenv::readFile(victim), "precious");
    EXPECT_FALSE(fs::exists(machine.workDir + "/ztp_1.zt1"));
    EXPECT_TRUE(fs::exists(target()));
}

TEST_F(WizardExport, APackedFileThatIsALinkIsNotExported) {
    ASSERT_NE(job, nullptr);
    if (job->CompressThread) job->CompressThread->WaitFor();
    const std::string victim = machine.machine.dir().file("victim");
    testenv::writeFile(victim, "another user's file");
    fs::remove(machine.workDir + "/ztp_1.gz");
    // The packed data is replaced by a link to another file. The export is refused with the same
    // message as for a missing file.
    fs::create_symlink(victim, machine.workDir + "/ztp_1.gz");
    exportTo(target());
    EXPECT_THAT(client->messages(), ElementsAre("W:Could not open DATA file for reading!"));
    EXPECT_FALSE(fs::exists(target()));
}

class WizardExportNotAllowed : public WizardExport {
protected:
    WizardExportNotAllowed() : WizardExport(false) {}
};

TEST_F(WizardExportNotAllowed, ATypedLocalExportIsRefused) {
    ASSERT_NE(job, nullptr);
    // Not listed among the addresses, yet when typed by hand it must still be refused.
    EXPECT_EQ(client->wizard().ComboBox1->findText("[Local Export]"), -1) << "not offered";
    exportTo(target());
    EXPECT_THAT(client->messages(), ElementsAre("W:Local Export is not allowed!"));
    // The queued answer is still unused, so the save dialog never opened.
    EXPECT_EQ(client->services.exportFiles.size(), 1u) << "no dialog";
    EXPECT_FALSE(fs::exists(target()));
    EXPECT_TRUE(client->wizard().isVisible());
}

}  // namespace
