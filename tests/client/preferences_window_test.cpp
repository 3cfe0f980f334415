// The preferences window: the login gate, the browse buttons and cell edits,
// and Save acting on the running client's menus and directories.
#include "client_env.h"

#include "prefs/prefservices.h"
#include "prefs/tprefform.h"

#include <zentcore/application.h>
#include <zplatform/registry.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using clienttest::Client;
using clienttest::ClientMachine;
using Kind = platform::ScriptedPrompter::Kind;
using namespace zentcore;

// Stands in for the preferences window's dialogs: each call returns whatever the test last stored
// in the matching member, and an empty optional acts as a cancelled dialog, which leaves the row
// as it was.
class ScriptedPrefServices : public zentclient::PrefServices {
public:
    std::optional<std::string> chooseDirectory(QWidget*, const std::string& caption, const std::string&) override {
        // Captions are kept in call order, so a test can tell which row's browse button asked for
        // a directory.
        captions.push_back(caption);
        return directory;
    }
    std::optional<std::string> locateProcessor(QWidget*, const std::string&) override { return processor; }
    // The whole list is handed back as set; the form joins it itself, dropping empty entries, as
    // in "a@s; b@s:20203".
    std::optional<std::vector<std::string>> editAddresses(QWidget*) override { return addresses; }

    std::vector<std::string> captions;
    std::optional<std::string> directory, processor;
    std::optional<std::vector<std::string>> addresses;
};

// Members are built in declaration order, so the machine exists before the client starts in SetUp
// and outlives it on teardown.
class PreferencesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        client.start();
        ASSERT_TRUE(client.started);
        // PrefForm is a global that only exists once the client has started, so the scripted
        // services are attached after the start has been checked and before any browse button is
        // clicked.
        form().services = &services;
    }
    zentclient::TPrefForm& form() { return *zentclient::PrefForm; }
    void open() {
        // Opening goes through the client's own menu action, and the modal request is only
        // recorded by the client's services, so show() is called to make the window visible for
        // the test to drive.
        client.form().Preferences1->trigger();
        ASSERT_THAT(client.services.modals, ::testing::Contains(zentclient::PrefForm));
        form().show();
    }
    void login(const std::string& password) {
        form().EditPassword->setText(QString::fromStdString(password));
        form().BitBtnLogin->click();
    }
    // Types into a value cell as the user does, confirming it.
    void edit(int row, const std::string& text) {
        // The row constants count from 1 and the table counts from 0; column 1 holds the value and
        // column 2 holds any browse button. A failed ASSERT here leaves only this helper, not the
        // test.
        QTableWidgetItem* item = form().ValueListEditor1->item(row - 1, 1);
        ASSERT_TRUE(item->flags() & Qt::ItemIsEditable);
        item->setText(QString::fromStdString(text));
    }

    ClientMachine machine;
    Client client;
    ScriptedPrefServices services;
};

// The stored password is encoded as the client stores it. The expected results show that a wrong
// password gives exactly one warning and that spaces around the right one are ignored.
TEST_F(PreferencesWindow, OnlyTheAdministratorPasswordOpensTheProperties) {
    machine.setMachineString("AdminPass", EncodeAdminPassword("root pw"));
    open();
    EXPECT_EQ(form().PageControl1->currentWidget(), form().TabSheetIdent);
    EXPECT_FALSE(form().propertiesShown());
    login("wrong");
    ASSERT_EQ(client.prompter.calls.size(), 1u);
    EXPECT_EQ(client.prompter.calls[0].kind, Kind::Warn);
    EXPECT_EQ(client.prompter.calls[0].text, "Login failed!");
    EXPECT_FALSE(form().propertiesShown());
    // An empty password works in the other tests only because they store no AdminPass on the
    // machine.
    login(" root pw ");
    EXPECT_TRUE(form().propertiesShown());
    EXPECT_EQ(form().PageControl1->currentWidget(), form().TabSheetProps);
    EXPECT_TRUE(form().BitBtnSave->isEnabled());

    EXPECT_TRUE(form().LabelAdminOnly->isHidden());

    // Shown again, it asks again.
    form().hide();
    form().show();
    EXPECT_FALSE(form().propertiesShown());
    EXPECT_TRUE(form().EditPassword->text().isEmpty());
}

// While IsAdmin is false the values can still be viewed, but nothing can be changed: no cell,
// browse button, Save or Default is usable.
TEST_F(PreferencesWindow, AUserWhoMayNotWriteTheSettingsIsToldSoBeforeEditingAndEditsNothing) {
    client.form().editableSettings().IsAdmin = false;
    open();
    // The message names the machine hive file, so the expected text is built from the same call
    // the form uses.
    const std::string told = "Only an administrator can change these settings: saving them takes write access to " +
                             platform::hiveFile(platform::Hive::LocalMachine) + ". You can look at them here.";
    EXPECT_FALSE(form().LabelAdminOnly->isHidden()) << "told on the password page already";
    EXPECT_EQ(form().LabelAdminOnly->text().toStdString(), told);
    login("");
    ASSERT_TRUE(form().propertiesShown());
    EXPECT_FALSE(form().LabelAdminOnly->isHidden());
    EXPECT_FALSE(form().BitBtnSave->isEnabled());
    EXPECT_FALSE(form().BitBtnDefault->isEnabled());
    for (int row = 1; row <= kPreferenceRowCount; ++row) {
        EXPECT_FALSE(form().ValueListEditor1->item(row - 1, 1)->flags() & Qt::ItemIsEditable) << "row " << row;
        // Rows without a browse button have no cell widget, so only the rows that have one are
        // checked.
        if (QWidget* browse = form().ValueListEditor1->cellWidget(row - 1, 2)) {
            EXPECT_FALSE(browse->isEnabled()) << "row " << row;
        }
    }
    EXPECT_EQ(form().value(kRowWorkDir), machine.workDir) << "the values are shown all the same";

    // An administrator edits again.
    form().hide();
    // IsAdmin is read again when the window is shown, so changing it between hide and show is
    // enough to restore editing.
    client.form().editableSettings().IsAdmin = true;
    form().show();
    login("");
    EXPECT_TRUE(form().LabelAdminOnly->isHidden());
    EXPECT_TRUE(form().BitBtnDefault->isEnabled());
    EXPECT_TRUE(form().ValueListEditor1->item(kRowClientDelay - 1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(form().ValueListEditor1->cellWidget(kRowWorkDir - 1, 2)->isEnabled());
}

TEST_F(PreferencesWindow, SaveRefusesARowThatNamesNoValueAndStaysOnIt) {
    client.form().editableSettings().ClientDelay = 250;
    open();
    login("");
    // The hive is compared byte for byte afterwards, which proves that the refused Save wrote
    // nothing, including the Exit row that was changed at the same time.
    const std::string before = testenv::readFile(machine.machine.machineHive());
    edit(kRowClientDelay, "");
    form().setValue(kRowExit, "No");
    form().BitBtnSaveClick();
    ASSERT_EQ(client.prompter.calls.size(), 1u);
    EXPECT_EQ(client.prompter.calls[0].kind, Kind::Warn);
    EXPECT_EQ(client.prompter.calls[0].caption, kApplicationTitle);
    EXPECT_EQ(client.prompter.calls[0].text,
              "\"Client delay (milliseconds)\" must be a number from 0 to 9999, not \"\". Nothing was saved.");
    EXPECT_TRUE(form().isVisible()) << "the window stays for the row to be mended";
    // The table's current row moves to the faulty row, zero-based, so the user lands on the value
    // to correct.
    EXPECT_EQ(form().ValueListEditor1->currentRow(), kRowClientDelay - 1);
    EXPECT_EQ(testenv::readFile(machine.machine.machineHive()), before);
    EXPECT_EQ(client.form().settings().ClientDelay, 250);
    EXPECT_TRUE(client.form().Exit1->isEnabled());

    // 0 is the lower end of the allowed range and is accepted, so this time the window closes and
    // Exit1 is disabled.
    edit(kRowClientDelay, "0");
    form().BitBtnSaveClick();
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(client.form().settings().ClientDelay, 0);
    EXPECT_FALSE(client.form().Exit1->isEnabled());
}

TEST_F(PreferencesWindow, BrowseButtonsAndEditsFillTheirRows) {
    open();
    login("");
    ASSERT_TRUE(form().propertiesShown());
    const std::string user = client.form().settings().UserName;
    // Choosing a base save directory also fills the user save directory as base + "/" + the
    // client's user name.
    services.directory = "/srv/base";
    form().BrowseClick(kRowBaseSaveDir);
    EXPECT_EQ(form().value(kRowBaseSaveDir), "/srv/base");
    EXPECT_EQ(form().value(kRowUserSaveDir), "/srv/base/" + user);
    services.directory = "/srv/work";
    form().BrowseClick(kRowWorkDir);
    EXPECT_EQ(form().value(kRowWorkDir), "/srv/work");
    // Each caption is "Select " followed by the row's name.
    EXPECT_THAT(services.captions, ::testing::ElementsAre("Select Base save directory", "Select Working directory"));
    services.directory.reset();
    form().BrowseClick(kRowWorkDir);
    EXPECT_EQ(form().value(kRowWorkDir), "/srv/work") << "cancelled: unchanged";
    services.processor = "/usr/local/bin/gs";
    form().BrowseClick(kRowProcessor);
    EXPECT_EQ(form().value(kRowProcessor), "/usr/local/bin/gs");
    services.addresses = std::vector<std::string>{"a@s", "", "b@s:20203"};
    form().BrowseClick(kRowAddresses);
    EXPECT_EQ(form().value(kRowAddresses), "a@s; b@s:20203");

    // Typing a base directory updates the user directory in the same way as browsing does.
    edit(kRowBaseSaveDir, "/home/shared");
    EXPECT_EQ(form().value(kRowUserSaveDir), "/home/shared/" + user);
    // These rows are filled only by derivation or by their dialog, never typed into.
    for (int row : {kRowUserSaveDir, kRowAddresses})
        EXPECT_FALSE(form().ValueListEditor1->item(row - 1, 1)->flags() & Qt::ItemIsEditable) << "row " << row;
    // A choice row is edited with a pick list of its choices, never free text.
    form().ValueListEditor1->editItem(form().ValueListEditor1->item(kRowEmailDpi - 1, 1));
    auto* pick = form().ValueListEditor1->findChild<QComboBox*>();
    ASSERT_TRUE(pick);
    EXPECT_FALSE(pick->isEditable());
    ASSERT_EQ(pick->count(), 5);
    EXPECT_EQ(pick->itemText(4).toStdString(), "120 (perfect view)");
    // Setting the index and then emitting activated copies a user's pick; clearing the current
    // index afterwards leaves the cell before its value is read, and the third of the five choices
    // reads "90 dpi".
    pick->setCurrentIndex(2);
    emit pick->activated(2);
    form().ValueListEditor1->setCurrentIndex(QModelIndex());
    EXPECT_EQ(form().value(kRowEmailDpi), "90 dpi");
    // The first row's value column is painted in the colour (0, 0, 128).
    EXPECT_EQ(form().ValueListEditor1->item(0, 1)->foreground().color(), QColor(0, 0, 128));
}

// A Save that succeeds applies to the running client at once: menus, the Later flag, the job
// directory and the saved temp directory all change without a restart.
TEST_F(PreferencesWindow, SaveActsOnTheRunningClientAndSaysWhenTheSettingsCannotBeWritten) {
    open();
    login("");
    const std::string newWork = machine.machine.dir().file("elsewhere/jobs");
    form().setValue(kRowWorkDir, newWork);
    form().setValue(kRowExit, "No");
    form().setValue(kRowTools, "No");
    form().setValue(kRowLater, "No");
    form().BitBtnSaveClick();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(client.prompter.calls.empty());
    EXPECT_FALSE(client.form().Exit1->isEnabled());
    EXPECT_FALSE(client.form().Exit2->isEnabled());
    EXPECT_FALSE(client.form().Tools1->menuAction()->isEnabled());
    EXPECT_FALSE(client.form().settings().Later_En);
    // The working directory is created during Save itself; its expected permissions depend on
    // whether the test runs as root.
    EXPECT_TRUE(fs::is_directory(newWork)) << "the new working directory is made at once";
    // Made to be shared as the package's is (others pass to their own part
    // only) when root makes it, private when anyone else does.
    EXPECT_EQ(fs::status(newWork).permissions(),
              geteuid() == 0 ? fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec
                             : fs::perms::owner_all);
    EXPECT_EQ(client.form().settings().JobDir, newWork) << "the client's jobs are looked for there";
    // LoadClientSettings reads back what was written, so this checks the saved FirstTempDir and
    // not only the client's copy.
    EXPECT_EQ(LoadClientSettings().settings.FirstTempDir, newWork);

    // The settings file is replaced by a folder: nothing can be written.
    form().show();
    login("");
    const std::string hive = machine.machine.dir().file("machine.reg");
    // Moving the hive aside and putting a directory in its place makes the next write fail.
    fs::rename(hive, hive + ".aside");
    fs::create_directory(hive);
    form().setValue(kRowExit, "Yes");
    form().BitBtnSaveClick();
    ASSERT_EQ(client.prompter.calls.size(), 1u);
    EXPECT_EQ(client.prompter.calls[0].text, "Failed to update registry.");
    EXPECT_EQ(client.prompter.calls[0].caption, kApplicationTitle);
    // When the write fails the change still reaches the running client and the window still
    // closes; the only sign of the failure is the one warning.
    EXPECT_TRUE(client.form().Exit1->isEnabled()) << "the running client keeps what was changed";
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
