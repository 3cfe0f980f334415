// The wizard's window without a server: how the queue hands it a job and
// what it shows, the address box, the default page, Later, Cancel, Title,
// Help, and the address rules of GO and the information button.
#include "wizard_env.h"

#include <zentcore/settings.h>
#include <zplatform/registry.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;

// Copies each item text of the box in index order into standard strings, so gmock matchers such as
// ElementsAre or Contains can check the whole list at once; an empty box gives an empty vector.
std::vector<std::string> boxEntries(const QComboBox& box) {
    std::vector<std::string> texts;
    for (int i = 0; i < box.count(); ++i) texts.push_back(box.itemText(i).toStdString());
    return texts;
}

// Counts the times a window is hidden while it is watched.
struct HideCounter : QObject {
    // The filter is installed on the watched widget for as long as the counter exists; eventFilter
    // returns false, so each event, Hide included, still reaches the widget, and only Hide events
    // raise count.
    explicit HideCounter(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++count;
        return false;
    }
    int count = 0;
};

// Matches the caption exactly against each action of the Later menu and gives nullptr when none
// matches, so callers that trigger the result depend on the caption being one the menu really
// offers.
QAction* laterEntry(zentclient::TUserForm& wizard, const QString& caption) {
    for (QAction* a : wizard.LaterPopupMenu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// The captions are traced from the job descriptions: "Slides" with 3 pages and 2 copies shows
// "Print 3 pages x 2 copies to:", while a single copy drops the "x N copies" part and gives "Print
// 3 pages to:".
TEST(WizardWindow, TheQueueHandsItTheFirstDueJobOnTopUntilTheUserActs) {
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Quarterly report", 3, 1));
    machine.writeJob("ztp_2", JobDescription("Slides", 3, 2));
    WizardClient client(machine);
    auto& wizard = client.wizard();
    EXPECT_FALSE(wizard.isVisible());

    zentcore::TQueuedJob* job = client.pass();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->BaseName, "ztp_1");
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(wizard.staysOnTop());
    EXPECT_EQ(wizard.windowTitle(), "Zentrope: Quarterly report");
    EXPECT_EQ(wizard.LabelPrTo->text(), "Print 3 pages to:");
    // A second pass while a job is shown must give back the same pointer, not fetch ztp_2.
    EXPECT_EQ(client.pass(), job) << "one job at a time";

    // The first click leaves the top band without hiding or moving it.
    HideCounter hides(wizard);
    // Kept before the click so the later check can prove the window was not moved or re-placed on
    // leaving the top band.
    const QPoint at = wizard.pos();
    // A click on Help both opens help and ends stay-on-top; the flag is checked on the widget and
    // on the native window, so the change must reach the platform and not only the widget's own
    // state.
    QTest::mouseClick(wizard.BitBtnHelp, Qt::LeftButton);
    EXPECT_FALSE(wizard.staysOnTop());
    EXPECT_FALSE(wizard.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(hides.count, 0);
    EXPECT_EQ(wizard.pos(), at);
    // The help page is found from the application directory, AppDir followed by "/data/help.htm",
    // and More uses "/data/more.htm" the same way.
    EXPECT_THAT(client.services.helpShown, ElementsAre(client.form().settings().AppDir + "/data/help.htm"));
    wizard.BitBtnMoreClick();
    EXPECT_EQ(client.services.helpShown.back(), client.form().settings().AppDir + "/data/more.htm");
    EXPECT_THAT(client.services.helpFrom, ElementsAre(&wizard, &wizard)) << "help shows above the wizard";
    EXPECT_TRUE(client.services.opened.empty()) << "no outside program for help";

    // Later closes it; the next due job comes, with its copies.
    wizard.LaterItemClick(laterEntry(wizard, "After 5 minutes"));
    EXPECT_FALSE(wizard.isVisible());
    zentcore::TQueuedJob* second = client.pass();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->BaseName, "ztp_2");
    EXPECT_EQ(wizard.LabelPrTo->text(), "Print 3 pages x 2 copies to:");
    EXPECT_EQ(wizard.windowTitle(), "Zentrope: Slides");
    // On top again; a click on the window's own margin counts too.
    ASSERT_TRUE(wizard.staysOnTop());
    // The point (2, height - 2) lies near the bottom-left corner of the window itself, away from
    // its buttons, so it shows that a click on the bare window also ends stay-on-top.
    QTest::mouseClick(&wizard, Qt::LeftButton, {}, QPoint(2, wizard.height() - 2));
    EXPECT_FALSE(wizard.staysOnTop());
}

TEST(WizardWindow, WithoutAJobItSaysSo) {
    ClientMachine machine;
    WizardClient client(machine);
    auto& wizard = client.wizard();
    // showFor(nullptr) shows the window with no job; GO and Title must then do nothing, neither
    // warning through the prompter nor opening an input dialog.
    wizard.showFor(nullptr);
    EXPECT_EQ(wizard.windowTitle(), "Zentrope: (no documents)");
    EXPECT_EQ(wizard.LabelPrTo->text(), "Print to:");
    wizard.BitBtnNextClick();
    wizard.BitBtnTitleClick();
    EXPECT_TRUE(client.prompter.calls.empty());
    EXPECT_TRUE(client.services.inputCalls.empty());
    wizard.BitBtnCancelClick();
    EXPECT_FALSE(wizard.isVisible());
}

TEST(WizardWindow, TheLaterMenuPostponesByItsDelay) {
    ClientMachine machine;
    // Later_En set to 1 enables the Later button; without it the button is greyed, as the
    // packaged-settings test below shows.
    machine.setMachineDword("Later_En", 1);
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    auto& wizard = client.wizard();
    std::vector<std::pair<std::string, int>> entries;
    // Each menu action carries its delay in minutes as its data, so "After 1 hour" holds 60 and
    // "Tomorrow" holds 1440, which is 24 × 60.
    for (QAction* a : wizard.LaterPopupMenu->actions()) entries.emplace_back(a->text().toStdString(), a->data().toInt());
    EXPECT_THAT(entries, ElementsAre(std::pair<std::string, int>{"After 5 minutes", 5}, std::pair<std::string, int>{"After 10 minutes", 10},
                                     std::pair<std::string, int>{"After 20 minutes", 20}, std::pair<std::string, int>{"After 1 hour", 60},
                                     std::pair<std::string, int>{"After 2 hours", 120}, std::pair<std::string, int>{"Tomorrow", 1440}));

    zentcore::TQueuedJob* job = client.pass();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(wizard.BitBtnLater->isEnabled());
    wizard.BitBtnLaterClick();
    ASSERT_THAT(client.services.popups, ElementsAre(wizard.LaterPopupMenu));
    // The menu must open at the Later button's bottom-left corner, mapped to screen coordinates,
    // that is, just below the button.
    const QPoint below = wizard.BitBtnLater->mapToGlobal(QPoint(0, wizard.BitBtnLater->height()));
    EXPECT_EQ(client.services.popupPoints[0], below);

    // The two clock readings bracket the trigger: 1440 minutes × 60 gives 86400 seconds, so
    // NextAttempt, counted in whole seconds, must lie between before + 86400 and after + 86400.
    const std::int64_t before = std::time(nullptr);
    laterEntry(wizard, "Tomorrow")->trigger();
    const std::int64_t after = std::time(nullptr);
    EXPECT_GE(job->NextAttempt, before + 86400);
    EXPECT_LE(job->NextAttempt, after + 86400);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.currentJob(), nullptr);
    EXPECT_EQ(client.form().JobQueue.size(), 1u) << "the job waits in the queue";
    // The job is still queued but not yet due, so a pass offers nothing.
    EXPECT_EQ(client.pass(), nullptr) << "not before its time";
}

TEST(WizardWindow, CancelDeletesTheJobAndItsFiles) {
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    machine.writeJob("ztp_2", JobDescription("Other", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    // Cancel removes ztp_1 from the queue and deletes its work files, without first asking the
    // user anything.
    client.wizard().BitBtnCancel->click();
    EXPECT_FALSE(client.wizard().isVisible());
    ASSERT_EQ(client.form().JobQueue.size(), 1u);
    auto& other = client.form().JobQueue.at(0);
    EXPECT_EQ(other.BaseName, "ztp_2");
    // The .gz of the remaining job is made by its compress thread; waiting for that thread first
    // keeps the file list from depending on timing.
    if (other.CompressThread) other.CompressThread->WaitFor();
    EXPECT_THAT(machine.workFiles(), ElementsAre("ztp_2.gz", "ztp_2.txt", "ztp_2.ztp"));
    EXPECT_TRUE(client.prompter.calls.empty()) << "no question";
}

TEST(WizardWindow, TitleRenamesTheJobUntilItIsSent) {
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    zentcore::TQueuedJob* job = client.pass();
    ASSERT_NE(job, nullptr);
    auto& wizard = client.wizard();

    // No input is queued yet, so the dialog returns as cancelled and the title stays as it was.
    wizard.BitBtnTitleClick();   // cancelled
    EXPECT_EQ(job->DocName, "Report");
    // The typed title starts with a tab and a space and ends with two spaces; the check below
    // expects it trimmed to "Annual report".
    client.services.inputs.push_back("\t Annual report  ");
    wizard.BitBtnTitleClick();
    ASSERT_EQ(client.services.inputCalls.size(), 2u);
    EXPECT_EQ(client.services.inputCalls[0].caption, "Set document Title");
    EXPECT_EQ(client.services.inputCalls[0].prompt, "English char. only:");
    // Each dialog opens filled with the current title, which is still "Report" when the first call
    // is recorded.
    EXPECT_EQ(client.services.inputCalls[0].text, "Report");
    EXPECT_EQ(job->DocName, "Annual report");
    EXPECT_EQ(wizard.windowTitle(), "Zentrope: Annual report");
    // The job file still holds the old title, because the new one is written only when the job is
    // sent.
    EXPECT_THAT(testenv::readFile(machine.workDir + "/ztp_1.txt"), ::testing::HasSubstr("DocName=Report\r\n"))
        << "written when the job is sent";
}

TEST(WizardWindow, TheAddressBoxOffersTheSavedAddressesAndTheLocalExport) {
    ClientMachine machine;
    machine.setMachineDword("LocalExport", 1);
    // The saved list puts "[Local Export]" in the middle, yet the box shows it last, after the
    // printer addresses, and marks it with its own image.
    ASSERT_TRUE(zentcore::SaveRequestAddresses({"laser@one", "[Local Export]", "ink@two"}));
    WizardClient client(machine);
    auto& wizard = client.wizard();
    wizard.showFor(nullptr);
    EXPECT_THAT(boxEntries(*wizard.ComboBox1), ElementsAre("laser@one", "ink@two", "[Local Export]"));
    EXPECT_EQ(wizard.addressImage(0), zentclient::TUserForm::kImageAddress);
    EXPECT_EQ(wizard.addressImage(1), zentclient::TUserForm::kImageAddress);
    EXPECT_EQ(wizard.addressImage(2), zentclient::TUserForm::kImageLocalExport);
    EXPECT_EQ(wizard.ComboBox1->currentText(), "laser@one");
    EXPECT_TRUE(wizard.ComboBox1->isEditable());
}

TEST(WizardWindow, APickOnlyBoxNeedsASelection) {
    ClientMachine machine;
    // AddrReadOnly set to 1 makes the box pick-only. With nothing saved the box stays empty, so GO
    // and the information button each give the warning "No selection!".
    machine.setMachineDword("AddrReadOnly", 1);
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& wizard = client.wizard();
    EXPECT_FALSE(wizard.ComboBox1->isEditable());
    EXPECT_EQ(wizard.ComboBox1->count(), 0);
    wizard.BitBtnNextClick();
    wizard.BitBtnPrInfoClick();
    EXPECT_THAT(client.messages(), ElementsAre("W:No selection!", "W:No selection!"));
}

// An empty address box shows the form an address takes, as a hint that is
// not itself an address: typing replaces it, and GO does not take it.
TEST(WizardWindow, AnEmptyAddressBoxShowsTheFormOfAnAddress) {
    // Both modes are checked: the hint is set on the combo box and, when the box is editable, on
    // its line edit as well, since that is where typing happens.
    for (const bool pickOnly : {false, true}) {
        SCOPED_TRACE(pickOnly ? "pick-only" : "editable");
        ClientMachine machine;
        machine.setMachineDword("AddrReadOnly", pickOnly ? 1 : 0);
        WizardClient client(machine);
        auto& wizard = client.wizard();
        wizard.showFor(nullptr);
        ASSERT_EQ(wizard.ComboBox1->count(), 0);
        EXPECT_EQ(wizard.ComboBox1->currentText(), "");
        EXPECT_EQ(wizard.ComboBox1->placeholderText(), "printer@server[:port]");
        if (!pickOnly) {
            ASSERT_NE(wizard.ComboBox1->lineEdit(), nullptr);
            EXPECT_EQ(wizard.ComboBox1->lineEdit()->placeholderText(), "printer@server[:port]");
        }
    }
}

// Traced from the table, GO wants both a printer and a server: "laser@" is refused although it
// names a printer. The information button refuses only a blank address. "Get Printer information"
// is enabled only where a printer part precedes the '@', and "a@b@c" passes both checks.
TEST(WizardWindow, GoAndTheInformationButtonSplitTheAddress) {
    struct Case {
        const char* address;
        bool goRefuses;    // GO needs a printer
        bool infoRefuses;  // the information menu takes a bare server
        bool printerInfo;  // "Get Printer information" enabled
    };
    const Case cases[] = {
        {"@host", true, false, false},
        {"host", true, false, false},
        {"laser@", true, false, true},
        {"laser@host", false, false, true},
        {"a@b@c", false, false, true},
        {"  ", true, true, false},
    };
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& wizard = client.wizard();
    const std::string syntax = "W:Incorrect printer address syntax.\nExample: laser@printserver.example.com";
    for (const Case& c : cases) {
        // Recorded messages and pop-ups are cleared for each case, so its expectations see only
        // its own calls.
        client.prompter.calls.clear();
        client.services.popups.clear();
        client.type(c.address);
        if (c.goRefuses) {
            wizard.BitBtnNextClick();
            EXPECT_THAT(client.messages(), ElementsAre(syntax)) << c.address;
            // A refused GO must not mark the job busy, so the job can still be sent after the
            // address is corrected.
            EXPECT_FALSE(wizard.currentJob()->Busy);
            // Cleared again so the information-button check below sees only its own messages.
            client.prompter.calls.clear();
        }
        wizard.BitBtnPrInfoClick();
        if (c.infoRefuses) {
            EXPECT_THAT(client.messages(), ElementsAre(syntax)) << c.address;
            EXPECT_TRUE(client.services.popups.empty());
        } else {
            EXPECT_THAT(client.messages(), ElementsAre()) << c.address;
            EXPECT_THAT(client.services.popups, ElementsAre(wizard.PrInfoPopupMenu)) << c.address;
            EXPECT_EQ(wizard.GetPrInfo->isEnabled(), c.printerInfo) << c.address;
            EXPECT_TRUE(wizard.GetPrList->isEnabled());
        }
    }
}

// StartupQA holds the tab index plus one: 3 opens the Html page (index 2) and 1 means Print (index
// 0). The checkbox is ticked only while the current page equals the saved default.
TEST(WizardWindow, TheDefaultPageIsRememberedOnlyWhenAsked) {
    ClientMachine machine;
    machine.setMachineDword("Email_En", 1);
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    {
        // The key is opened in its own block so it is closed before the client reads the setting.
        auto key = platform::RegKey::openOrCreate(platform::Hive::CurrentUser, zentcore::kClientKey);
        ASSERT_TRUE(key && key->writeDword("StartupQA", 3));
    }
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& wizard = client.wizard();
    EXPECT_EQ(wizard.PageControl1->currentWidget(), wizard.TabSheetHtml);
    EXPECT_TRUE(wizard.CheckBoxQA->isChecked());
    wizard.PageControl1->setCurrentWidget(wizard.TabSheetEmail);
    EXPECT_FALSE(wizard.CheckBoxQA->isChecked());
    EXPECT_EQ(wizard.ComboBoxEx1->currentIndex(), 0) << "the first format";

    wizard.PageControl1->setCurrentWidget(wizard.TabSheetPrint);
    wizard.CheckBoxQA->setChecked(true);
    // The address is one GO refuses, yet StartupQA is still stored as 1, so the default is saved
    // on the GO click even though nothing is sent.
    client.type("not an address");
    wizard.BitBtnNextClick();
    auto key = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, zentcore::kClientKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readDword("StartupQA"), 1u);
}

TEST(WizardWindow, WithoutEmailOnlyThePrintPageCanBeReached) {
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    {
        auto key = platform::RegKey::openOrCreate(platform::Hive::CurrentUser, zentcore::kClientKey);
        // 2 asks for the Email page, but Email_En is absent here, so the Print page opens and the
        // checkbox is left unticked.
        ASSERT_TRUE(key && key->writeDword("StartupQA", 2));
    }
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& wizard = client.wizard();
    EXPECT_EQ(wizard.PageControl1->currentWidget(), wizard.TabSheetPrint);
    EXPECT_FALSE(wizard.CheckBoxQA->isChecked());
    EXPECT_FALSE(wizard.PageControl1->isTabEnabled(1));
    EXPECT_FALSE(wizard.PageControl1->isTabEnabled(2));
    // QTabWidget ignores a switch to a disabled tab, so the Print page stays current.
    wizard.PageControl1->setCurrentIndex(2);
    EXPECT_EQ(wizard.PageControl1->currentWidget(), wizard.TabSheetPrint);
}

// A fresh installation offers the whole wizard; what an administrator
// switched off is greyed and tells the setting and the file that did it.
TEST(WizardWindow, EveryFeatureIsOfferedOnThePackagedSettingsAndASwitchedOffOneSaysWhy) {
    {
        ClientMachine machine;
        // With the packaged settings every feature is on, the switched-off line stays hidden, and
        // controls that have no hint of their own keep an empty tooltip.
        machine.usePackagedSettings();
        machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
        WizardClient client(machine);
        ASSERT_NE(client.pass(), nullptr);
        auto& w = client.wizard();
        EXPECT_TRUE(w.BitBtnPreview->isEnabled());
        EXPECT_TRUE(w.BitBtnLater->isEnabled());
        EXPECT_TRUE(w.PageControl1->isTabEnabled(1));
        EXPECT_TRUE(w.PageControl1->isTabEnabled(2));
        EXPECT_THAT(boxEntries(*w.ComboBox1), ::testing::Contains("[Local Export]"));
        EXPECT_TRUE(w.ComboBox1->isEditable());
        EXPECT_TRUE(w.LabelSwitchedOff->isHidden());
        EXPECT_EQ(w.BitBtnLater->toolTip(), "Print document at a later time");
        EXPECT_EQ(w.BitBtnPreview->toolTip(), "");
        EXPECT_EQ(w.PageControl1->tabToolTip(1), "");
    }
    // Every switch absent reads as off: the captions stay, each greyed
    // control and the line under the pages say why.
    ClientMachine machine;
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& w = client.wizard();
    // The reason names the LocalMachine hive file, which is where the switches are read.
    const std::string file = platform::hiveFile(platform::Hive::LocalMachine);
    auto why = [&](const char* value) {
        return "Switched off by an administrator (setting " + std::string(value) + " in " + file + ").";
    };
    EXPECT_FALSE(w.BitBtnPreview->isEnabled());
    EXPECT_EQ(w.BitBtnPreview->text(), "Pre&view");
    EXPECT_EQ(w.BitBtnPreview->toolTip().toStdString(), why("Preview_En"));
    EXPECT_FALSE(w.BitBtnLater->isEnabled());
    // Later keeps its own hint and adds the reason on a new line; Preview, which has no hint,
    // shows the reason alone.
    EXPECT_EQ(w.BitBtnLater->toolTip().toStdString(), "Print document at a later time\n" + why("Later_En"));
    EXPECT_FALSE(w.PageControl1->isTabEnabled(1));
    EXPECT_EQ(w.PageControl1->tabToolTip(1).toStdString(), why("Email_En"));
    // Both the Email and the Html tab depend on the same Email_En switch.
    EXPECT_EQ(w.PageControl1->tabToolTip(2).toStdString(), why("Email_En"));
    EXPECT_THAT(boxEntries(*w.ComboBox1), ::testing::Not(::testing::Contains("[Local Export]")));
    EXPECT_FALSE(w.LabelSwitchedOff->isHidden());
    EXPECT_EQ(w.LabelSwitchedOff->text().toStdString(),
              "Switched off by an administrator: Preview, Later, E-mail and HTML export, local export, receipts, "
              "remembering addresses (settings Preview_En, Later_En, Email_En, LocalExport, WantsReceipt, SaveRqAddr in " +
                  file + ").");
}

TEST(WizardWindow, CaptionsAndHintsAreTheUsersOwn) {
    ClientMachine machine;
    WizardClient client(machine);
    auto& w = client.wizard();
    // The '&' in each caption marks its keyboard shortcut, so the exact strings, ampersands
    // included, are what the user sees and presses.
    EXPECT_EQ(w.PageControl1->tabText(0), "&Print !");
    EXPECT_EQ(w.PageControl1->tabText(1), "&Email");
    EXPECT_EQ(w.PageControl1->tabText(2), "&Html Export");
    const std::pair<QPushButton*, const char*> captions[] = {
        {w.BitBtnNext, "&GO !"}, {w.BitBtnLater, "&Later"}, {w.BitBtnCancel, "&Cancel"}, {w.BitBtnPreview, "Pre&view"},
        {w.BitBtnGoE, "&GO !"},  {w.BitBtnGoH, "&GO !"},     {w.ButtonOpnFile, "..."}};
    for (const auto& [b, caption] : captions) EXPECT_EQ(b->text(), caption) << b->objectName().toStdString();
    const std::pair<QPushButton*, const char*> hints[] = {{w.BitBtnPrInfo, "Get Printer Information"},
                                                          {w.BitBtnDocInfo, "Get Information about the document"},
                                                          {w.BitBtnTitle, "Set document Title"},
                                                          {w.BitBtnNext, "Print now this document"},
                                                          {w.BitBtnLater, "Print document at a later time"},
                                                          {w.BitBtnCancel, "Cancel this printout"}};
    for (const auto& [b, hint] : hints) EXPECT_EQ(b->toolTip(), hint) << b->objectName().toStdString();
    // GO is the default button, so Enter in the window sends the job.
    EXPECT_TRUE(w.BitBtnNext->isDefault());
    EXPECT_EQ(w.CheckBoxQA->text(), "&Make this the default selection");
    EXPECT_EQ(w.CheckBoxPrAfter->text(), "Co&ntinue processing after email");
    EXPECT_EQ(w.CheckBoxPrAfterH->text(), "Co&ntinue processing after save");
    EXPECT_EQ(w.GetPrInfo->text(), "Get Printer information");
    EXPECT_EQ(w.GetPrList->text(), "Get list of Printers on server");
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no Close in the title bar";
}

}  // namespace
