// The print page's questions to the real reference server: the printer
// list, its details view, picking a printer into the address box, printer
// and document information.
#include "wizard_env.h"

#include "reference_server.h"

#include "htmlpage/thtmlpage.h"

#include <zentcore/htmlpage.h>

#include <QAction>
#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using zentclient::THTMLPage;

// Three printers, and only two of them are listed: "hidden" sets listed to false, so every list
// check below expects just laser and inkjet, in that order. Laser's model and inkjet's colour flag
// are the details that the details-view test reads back.
const char kConfig[] = R"({
  "printers": [{"name": "laser", "description": {"PRPAGE": 9, "PRMODEL": "Mono laser"}},
               {"name": "inkjet", "description": {"PRPAGE": 9, "PRCOLOR": true}},
               {"name": "hidden", "listed": false}]
})";

// Keeps only the names, in the server's order, so that ElementsAre also checks the order of the
// list and not just its contents.
std::vector<std::string> names(const std::vector<zentcore::PrinterListEntry>& list) {
    std::vector<std::string> texts;
    for (const auto& e : list) texts.push_back(e.Name);
    return texts;
}

// Lists the combo box's item texts by index, so a test can show that a pick-only box gained no
// entry.
std::vector<std::string> boxEntries(const QComboBox& box) {
    std::vector<std::string> texts;
    for (int i = 0; i < box.count(); ++i) texts.push_back(box.itemText(i).toStdString());
    return texts;
}

// Each test gets its own machine and its own reference server. The client is built only in
// start(), after the job file is written, because pass() hands that queued job to the wizard. job
// stays null until then.
class WizardQueries : public ::testing::Test {
protected:
    // A job of four pages and one copy. The ASSERT here only returns from start(), so callers wrap
    // start() in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void start() {
        machine.writeJob("ztp_1", JobDescription("Report", 4, 1));
        client = std::make_unique<WizardClient>(machine);
        job = client->pass();
        ASSERT_NE(job, nullptr);
    }
    // The list page picks printer.
    void pickFromList(const std::string& printer) {
        // printer is captured by value because the handler stays installed after pickFromList
        // returns, and a reference to the argument would dangle. Returning kModalPrinterPicked
        // tells the wizard to take PickedPrinter from the page.
        client->services.onModal = [&, printer](QDialog& dialog) {
            auto& page = dynamic_cast<THTMLPage&>(dialog);
            EXPECT_THAT(names(*page.PrinterList), ElementsAre("laser", "inkjet"));
            page.PickedPrinter = printer;
            return zentcore::kModalPrinterPicked;
        };
        // The list page is shown through services.onModal, so the handler above runs inside this
        // call before it returns.
        client->wizard().GetPrListClick();
    }

    ClientMachine machine;
    testenv::ReferenceServer server{kConfig};
    std::unique_ptr<WizardClient> client;
    zentcore::TQueuedJob* job = nullptr;
};

TEST_F(WizardQueries, PickingAListedPrinterPutsItsAddressIntoTheBoxOnce) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto& wizard = client->wizard();
    // A bare server address with no printer still names the server, so the list can be asked for
    // it.
    client->type(server.address());   // a bare server lists its printers
    // The count is taken first, so the test does not depend on what the box already held.
    const int before = wizard.ComboBox1->count();
    pickFromList("inkjet");
    const std::string picked = "inkjet@" + server.address();
    EXPECT_THAT(client->services.modalTitles, ElementsAre(QString::fromStdString("Zentrope: Printers on " + server.address())));
    ASSERT_EQ(wizard.ComboBox1->count(), before + 1);
    EXPECT_EQ(wizard.ComboBox1->currentText().toStdString(), picked);
    // The picked entry gets the address image, like an address that was typed in.
    EXPECT_EQ(wizard.addressImage(wizard.ComboBox1->currentIndex()), zentclient::TUserForm::kImageAddress);

    // The box now shows laser@server. Picking inkjet again must select the entry added above, not
    // add a duplicate. No question is asked, and the remembered addresses stay empty.
    client->type("laser@" + server.address());
    pickFromList("inkjet");
    EXPECT_EQ(wizard.ComboBox1->count(), before + 1) << "the existing entry is selected again";
    EXPECT_EQ(wizard.ComboBox1->currentText().toStdString(), picked);
    EXPECT_TRUE(client->prompter.calls.empty());
    EXPECT_TRUE(zentcore::LoadRequestAddresses().empty()) << "picking remembers nothing";
}

TEST_F(WizardQueries, APickOnlyBoxRefusesANewAddressWithABeep) {
    // AddrReadOnly makes the box pick-only. The saved address is stored before start() so that the
    // box holds it when the wizard is built. Picking the unlisted inkjet is refused with one beep
    // and leaves the box as it was. Picking laser only selects the existing entry, so the beep
    // count stays at 1.
    machine.setMachineDword("AddrReadOnly", 1);
    ASSERT_TRUE(zentcore::SaveRequestAddresses({"laser@" + server.address()}));
    ASSERT_NO_FATAL_FAILURE(start());
    auto& wizard = client->wizard();
    pickFromList("inkjet");
    EXPECT_EQ(client->services.beeps, 1);
    EXPECT_THAT(boxEntries(*wizard.ComboBox1), ElementsAre("laser@" + server.address()));
    EXPECT_EQ(wizard.ComboBox1->currentIndex(), 0);
    pickFromList("laser");
    EXPECT_EQ(client->services.beeps, 1) << "a listed entry is simply selected";
}

TEST_F(WizardQueries, TheDetailsViewDescribesEachPrinterAndPicksToo) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto& wizard = client->wizard();
    client->type("laser@" + server.address());
    int shown = 0;
    // The first showing answers kModalMoreData, which asks for the details view. The second
    // showing is that view: each entry's Data then holds the printer's description, and it uses
    // the prlist2.htm template.
    client->services.onModal = [&](QDialog& dialog) {
        auto& page = dynamic_cast<THTMLPage&>(dialog);
        if (++shown == 1) return zentcore::kModalMoreData;
        const auto& list = *page.PrinterList;
        EXPECT_THAT(names(list), ElementsAre("laser", "inkjet"));
        EXPECT_TRUE(list[0].Data && list[0].Data->PrinterName == "laser" && list[0].Data->PrModel == "Mono laser");
        EXPECT_TRUE(list[1].Data && list[1].Data->Color);
        EXPECT_THAT(page.PageProducer1.HTMLFile, ::testing::EndsWith("/prlist2.htm"));
        page.PickedPrinter = "inkjet";
        return zentcore::kModalPrinterPicked;
    };
    wizard.GetPrListClick();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(client->services.modalTitles.back().toStdString(), "Zentrope: Printer details on " + server.address());
    EXPECT_EQ(wizard.ComboBox1->currentText().toStdString(), "inkjet@" + server.address());
}

TEST_F(WizardQueries, PrinterAndDocumentInformationShowTheirPages) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto& wizard = client->wizard();
    client->type("laser@" + server.address());
    // page.Printer is set only on the printer information page, which tells the two showings
    // apart. Returning 1 closes each one, and the titles come in the order of the two clicks.
    client->services.onModal = [&](QDialog& dialog) {
        auto& page = dynamic_cast<THTMLPage&>(dialog);
        if (page.Printer) {
            EXPECT_EQ(page.Printer->PrinterName, "laser");
            EXPECT_EQ(page.Printer->PrModel, "Mono laser");
            EXPECT_THAT(page.PageProducer1.HTMLFile, ::testing::EndsWith("/prinfo.htm"));
        } else {
            EXPECT_EQ(page.Job, job);
            EXPECT_THAT(page.PageProducer1.HTMLFile, ::testing::EndsWith("/docinfo.htm"));
        }
        return 1;
    };
    wizard.GetPrInfoClick();
    wizard.BitBtnDocInfoClick();
    EXPECT_THAT(client->services.modalTitles, ElementsAre("Printer Information", "Document Information"));
    EXPECT_TRUE(client->prompter.calls.empty());
}

TEST_F(WizardQueries, ListFailuresAreReported) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A free local port with nothing listening, so the connection is refused.
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    client->type("x@" + nobody);
    client->wizard().GetPrListClick();
    // A server whose only printer is unlisted answers with an empty list. The third case, the
    // "[Local Export]" entry, has nothing to show. Each failure gives exactly one message, and no
    // dialog opens.
    testenv::ReferenceServer empty(R"({"printers": [{"name": "hidden", "listed": false}]})");
    client->type(empty.address());
    client->wizard().GetPrListClick();
    client->type("[Local Export]");
    client->wizard().BitBtnPrInfoClick();
    EXPECT_THAT(client->messages(), ElementsAre("W:Could not communicate with server.\nconnection refused at " + nobody,
                                                "W:No printers listed on server.",
                                                "I:There is nothing to display about this."));
    EXPECT_TRUE(client->services.modalTitles.empty());
}

// Printer information without a description says why, as the printer check
// does, instead of showing nothing.
TEST_F(WizardQueries, PrinterInformationWithoutADescriptionSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The same causes as for GO: a refused connection, and the server's own error 902 for a
    // printer it does not know. Each one comes with the shared "does not exist or does not
    // respond" wording, and no page is shown.
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    client->type("laser@" + nobody);
    client->wizard().GetPrInfoClick();
    client->type("nosuch@" + server.address());
    client->wizard().GetPrInfoClick();
    EXPECT_THAT(client->messages(),
                ElementsAre("W:Printer does not exist or does not respond!\nconnection refused at " + nobody,
                            "W:Printer does not exist or does not respond!\n" + server.address() +
                                " answered: Printer does not exist (error 902)"));
    EXPECT_TRUE(client->services.modalTitles.empty());
}

TEST(WizardQueriesDetails, APrinterThatDoesNotAnswerIsListedWithoutDetails) {
    // Every ASKPRN fails with error 902, so the details view still lists both names but can fill
    // in no Data for either.
    testenv::ReferenceServer server(R"({"commands": {"ASKPRN": {"error": {"code": 902, "text": "gone"}}},
                                        "printers": [{"name": "laser"}, {"name": "inkjet"}]})");
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    client.type(server.address());
    int shown = 0;
    client.services.onModal = [&](QDialog& dialog) {
        auto& page = dynamic_cast<THTMLPage&>(dialog);
        if (++shown == 1) return zentcore::kModalMoreData;
        EXPECT_THAT(names(*page.PrinterList), ElementsAre("laser", "inkjet"));
        for (const auto& entry : *page.PrinterList) EXPECT_FALSE(entry.Data) << entry.Name;
        return 1;
    };
    client.wizard().GetPrListClick();
    EXPECT_EQ(shown, 2);
}

}  // namespace
