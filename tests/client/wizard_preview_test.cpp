// The wizard's Pre&view with a printer chosen, against the real reference
// server: the printer's borders for a job on its paper, and for a job that
// does not say its paper size the preview without borders, while printing
// such a job is still refused.
#include "sample_jobs.h"
#include "wizard_env.h"

#include "reference_server.h"

#include <zentcore/jobfiles.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;

class WizardPreviewToPrinter : public ::testing::Test {
protected:
    zentcore::TQueuedJob& start(int papersize) {
        machine.setMachineDword("Preview_En", 1);
        machine.setMachineString("PSProcessor", "/usr/bin/gs");
        machine.writeJob("ztp_1", JobDescription("Report", 2, 1, papersize), testenv::pagedPostScript(2));
        client = std::make_unique<WizardClient>(machine);
        client->services.onModal = [this](QDialog&) {
            ++previews;
            return 0;
        };
        zentcore::TQueuedJob* job = client->pass();
        EXPECT_NE(job, nullptr);
        client->type("laser@" + server.address());
        return *job;
    }

    ClientMachine machine;
    testenv::ReferenceServer server{R"({"printers": [
        {"name": "laser", "description": {"PRPAGE": 9, "MARGINS": [420, 500, 420, 500, 21000, 29700]}}]})"};
    std::unique_ptr<WizardClient> client;
    int previews = 0;
};

TEST_F(WizardPreviewToPrinter, AJobOnThePrintersPaperGetsItsBorders) {
    auto& job = start(9);
    client->wizard().BitBtnPreviewClick();
    EXPECT_TRUE(client->messages().empty());
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(job.PageGeometry.PaperWidth, 21000);
    EXPECT_EQ(job.PageGeometry.Margin.Top, 500);
}

TEST_F(WizardPreviewToPrinter, AJobWithoutPaperSizeIsOfferedWithoutBordersButNotPrinted) {
    auto& job = start(0);
    client->wizard().BitBtnPreviewClick();   // No
    EXPECT_THAT(client->messages(),
                ElementsAre(std::string("Q:") + zentclient::TUserForm::kNoPaperSizeQuestion));
    EXPECT_EQ(previews, 0);

    client->prompter.calls.clear();
    client->prompter.answer(true);
    client->wizard().BitBtnPreviewClick();
    EXPECT_THAT(client->messages(),
                ElementsAre(std::string("Q:") + zentclient::TUserForm::kNoPaperSizeQuestion));
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(job.PageGeometry, encdec::TPageGeometry{}) << "no printer's borders over pages of unknown paper";
    EXPECT_EQ(server.log().find("ASKPRN"), std::string::npos) << "nothing to ask the printer for";

    // Printing it is refused as before: its paper cannot be shown to fit.
    client->prompter.calls.clear();
    client->wizard().BitBtnNextClick();
    EXPECT_THAT(client->messages(), ElementsAre("W:Requested paper size (#0) does not match printer's (" +
                                                zentcore::PaperSizeName(9) + ")!"));
    EXPECT_EQ(job.SessionId, 0);
    EXPECT_TRUE(client->wizard().isVisible());
}

}  // namespace
