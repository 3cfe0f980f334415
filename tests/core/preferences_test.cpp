// The preferences editor's rows against real hive files: what fills them,
// what Default proposes, the login, and what Save writes.
#include <zentcore/machinedefaults.h>
#include <zentcore/preferences.h>

#include <zplatform/registry.h>

#include "test_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegKey;
using ::testing::ElementsAre;
using namespace zentcore;

// Opens or creates the client key in the machine hive, then dereferences the result. Calling it is
// enough to create the settings, which is why a later login check no longer reports NoSettings.
RegKey machineKey() { return *RegKey::openOrCreate(Hive::LocalMachine, kClientKey); }

// A record with both directories, a user name, two enabled switches and a delay of 250. The rows
// built from it can be told apart from the machine defaults.
ClientSettings someSettings() {
    ClientSettings s;
    s.AppDir = "/opt/zentrope";
    s.FirstTempDir = "/var/spool/zentrope";
    s.ClientSaveDir = "/srv/save";
    s.UserSaveDir = "/srv/save/anna";
    s.UserName = "anna";
    s.Preview_En = true;
    s.ArchiveDocs = true;
    s.ClientDelay = 250;
    return s;
}

TEST(PreferenceRows, AreFilledFromTheRecordTheMenusAndTheMachineValues) {
    testenv::IsolatedMachine machine;
    RegKey key = machineKey();
    key.writeString("PSProcessor", "/usr/bin/gs");
    key.writeString("PSViewParam", "-r72");
    key.writeDword("PSHtmlDpi", 100);
    key.writeDword("HtmlDisposition", 1);
    // The stored addresses come back in kRowAddresses joined by "; ", in the order they were
    // saved.
    ASSERT_TRUE(SaveRequestAddresses({"laser@print", "colour@print:20203"}));

    PreferenceRows rows;
    // This row is overwritten even though PSEmailDpi was never stored: filling shows the e-mail
    // default of 120.
    rows[kRowEmailDpi] = "as before";
    // Filling always clears the password row, so a typed password never survives a refill.
    rows[kRowPassword] = "secret";
    // The first switch is Exit and the second Tools, as the "No" and "Yes" rows below show.
    FillPreferenceRows(someSettings(), MenuSwitches{false, true}, rows);
    EXPECT_EQ(rows[kRowWorkDir], "/var/spool/zentrope");
    EXPECT_EQ(rows[kRowUserSaveDir], "/srv/save/anna");
    EXPECT_EQ(rows[kRowProcessor], "/usr/bin/gs");
    EXPECT_EQ(rows[kRowViewParam], "-r72");
    EXPECT_EQ(rows[kRowViewParamBW], "") << "a missing string gives an empty row";
    EXPECT_EQ(rows[kRowEmailDpi], "120 (perfect view)") << "never stored: what the e-mail export uses";
    // The stored dword 100 is shown as the list entry "100 dpi", and HtmlDisposition 1 is shown as
    // the frame-navigator entry.
    EXPECT_EQ(rows[kRowHtmlDpi], "100 dpi");
    EXPECT_EQ(rows[kRowHtmlDisposition], "Document pages inside a frame, with frame navigator");
    EXPECT_EQ(rows[kRowClientDelay], "250");
    EXPECT_EQ(rows[kRowExit], "No");
    EXPECT_EQ(rows[kRowTools], "Yes");
    EXPECT_EQ(rows[kRowPreview], "Yes");
    EXPECT_EQ(rows[kRowLater], "No");
    EXPECT_EQ(rows[kRowArchive], "Yes");
    EXPECT_EQ(rows[kRowAddresses], "laser@print; colour@print:20203");
    EXPECT_EQ(rows[kRowPassword], "");

    // Values outside the lists leave their rows.
    key.writeDword("PSEmailDpi", 96);
    // Both 96 and 3 match no entry of their lists, so filling leaves the two rows as they were
    // instead of blanking them.
    key.writeDword("HtmlDisposition", 3);
    rows[kRowEmailDpi] = "kept";
    FillPreferenceRows(someSettings(), MenuSwitches{}, rows);
    EXPECT_EQ(rows[kRowEmailDpi], "kept");
    EXPECT_EQ(rows[kRowHtmlDisposition], "Document pages inside a frame, with frame navigator");
}

// An installation directory as the package lays it out: the shipped
// defaults in its data folder.
class PackagedInstallation {
public:
    // Copies the packaged defaults file to data/machine-defaults.reg under a temporary
    // installation directory, the place MachineDefaults reads shipped values from. Without that
    // file the working directory falls back to the installation directory plus "/PSTemp".
    PackagedInstallation() {
        fs::create_directories(dir.file("data"));
        fs::copy_file(testenv::sourceDir() + "/packaging/machine.reg", dir.file("data/machine-defaults.reg"));
    }
    const std::string& appDir() const { return dir.path(); }

private:
    testenv::TempDir dir;
};

TEST(PreferenceRows, DefaultProposesTheInstallationsDefaultsAndLeavesTheSaveDirectoriesTheAddressesAndThePassword) {
    PackagedInstallation packaged;
    const struct {
        std::string appDir;
        std::string workDir;
    } installations[] = {
        {"/opt/zentrope", "/opt/zentrope/PSTemp"},        // a build tree: no shipped defaults
        {packaged.appDir(), "/var/spool/zentrope"},       // the package: its own working directory
    };
    for (const auto& installation : installations) {
        SCOPED_TRACE(installation.appDir);
        PreferenceRows rows;
        // Rows are numbered from 1 to kPreferenceRowCount. Each starts as "old N", so any row
        // Default leaves alone can be recognised.
        for (int row = 1; row <= kPreferenceRowCount; ++row) rows[row] = "old " + std::to_string(row);
        // A processor of blanks counts as empty and is replaced with "/usr/bin/gs". The second
        // call below shows that a non-empty processor is kept.
        rows[kRowProcessor] = "  ";
        ProposeDefaultPreferences(installation.appDir, rows);
        EXPECT_EQ(rows[kRowWorkDir], installation.workDir);
        for (int row : {kRowBaseSaveDir, kRowUserSaveDir, kRowAddresses, kRowPassword})
            EXPECT_EQ(rows[row], "old " + std::to_string(row));
        EXPECT_EQ(rows[kRowProcessor], "/usr/bin/gs");
        EXPECT_EQ(rows[kRowViewParamBW],
                  "-dNOPAUSE -dBATCH -sDEVICE=bmpgray -dDOINTERPOLATE -r120 -dTextAlphaBits=4 -dGraphicsAlphaBits=2");
        EXPECT_EQ(rows[kRowEmailDpi], "120 (perfect view)");
        EXPECT_EQ(rows[kRowHtmlDpi], "72 dpi (smallest result)");
        EXPECT_EQ(rows[kRowHtmlDisposition], "Document pages in separate HTML files, with navigation");
        EXPECT_EQ(rows[kRowClientDelay], "0");
        // This loop assumes the rows from kRowExit to kRowSaveAddr are consecutive. All of them
        // default to "Yes" except AddrReadOnly.
        for (int row = kRowExit; row <= kRowSaveAddr; ++row)
            EXPECT_EQ(rows[row], row == kRowAddrReadOnly ? "No" : "Yes") << PreferenceRowOf(row).caption;
        // Default keeps the old text "old N" in the base save row, which is no absolute path. The
        // row is set to one so that only what Default proposed is being checked.
        rows[kRowBaseSaveDir] = "/srv/save";
        // CheckPreferenceRows returns false when no row is refused.
        EXPECT_FALSE(CheckPreferenceRows(rows)) << "what Default proposes can be saved";

        rows[kRowProcessor] = "/usr/local/bin/gs";
        ProposeDefaultPreferences(installation.appDir, rows);
        EXPECT_EQ(rows[kRowProcessor], "/usr/local/bin/gs") << "a chosen processor stays";
    }
}

TEST(MachineDefaults, ThePackageShipsEverySettingWithItsTypeAndItsOwnPaths) {
    const auto shipped = platform::readKeyOfFile(testenv::sourceDir() + "/packaging/machine.reg",
                                                 Hive::LocalMachine, kClientKey);
    ASSERT_TRUE(shipped);
    const MachineDefaults builtIn("/opt/zentrope");
    // Equal counts, together with every built-in name being found below, mean the shipped file
    // holds exactly the built-in setting names.
    ASSERT_EQ(shipped->size(), builtIn.values().size());
    for (const platform::RegValue& value : builtIn.values()) {
        SCOPED_TRACE(value.name);
        const auto same = std::find_if(shipped->begin(), shipped->end(),
                                       [&](const platform::RegValue& v) { return v.name == value.name; });
        ASSERT_NE(same, shipped->end()) << "the package leaves a setting out";
        // The package's default is the program's, but for its own directories.
        platform::RegValue expected = value;
        // Only the two directories may differ from the built-in values. Type, text and dword must
        // match for every other setting.
        if (value.name == "FirstTempDir") expected.text = "/var/spool/zentrope";
        if (value.name == "ClientSaveDir") expected.text = "/var/lib/zentrope";
        EXPECT_EQ(same->type, value.type);
        EXPECT_EQ(same->text, expected.text);
        EXPECT_EQ(same->dword, expected.dword);
    }
    EXPECT_EQ(builtIn.text("PSProcessor"), "/usr/bin/gs");
    EXPECT_EQ(builtIn.number("PSEmailDpi"), 120u);
    // ClientDelay is stored as a string holding a number, not as a dword.
    EXPECT_EQ(builtIn.text("ClientDelay"), "0") << "a string holding a number";
}

TEST(MachineDefaults, AShippedValueOfTheWrongTypeKeepsTheSettingsType) {
    testenv::TempDir appDir;
    fs::create_directories(appDir.file("data"));
    testenv::writeFile(appDir.file("data/machine-defaults.reg"),
                       "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\n"
                       "\"PSEmailDpi\"=\"96\"\n\"PSHtmlDpi\"=dword:00000064\n\"Later_En\"=dword:00000000\n"
                       "\"PSTimeLimit\"=dword:0000003c\n");
    const MachineDefaults defaults(appDir.path());
    // "96" is shipped as a string for a dword setting, so it is ignored and the built-in 120
    // stays. PSHtmlDpi, shipped with the right type, gives 100.
    EXPECT_EQ(defaults.number("PSEmailDpi"), 120u);
    EXPECT_EQ(defaults.number("PSHtmlDpi"), 100u);
    EXPECT_EQ(defaults.number("Later_En"), 0u);
    // PSTimeLimit is not a built-in setting, but its shipped dword 0x3c is still read, as 60.
    EXPECT_EQ(defaults.number("PSTimeLimit"), 60u) << "an installation may ship settings of its own";
    // The file ships no FirstTempDir, so the default is derived from the installation directory
    // plus "/PSTemp".
    EXPECT_EQ(defaults.text("FirstTempDir"), appDir.file("PSTemp"));
}

TEST(MachineDefaults, AnUpgradeAddsWhatTheSettingsLackAndKeepsTheAdministratorsValues) {
    testenv::IsolatedMachine machine;
    PackagedInstallation packaged;
    // The file an earlier package shipped, with the administrator's changes.
    testenv::writeFile(machine.machineHive(),
                       "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\n"
                       "\"FirstTempDir\"=\"/var/spool/zentrope\"\n\"ClientSaveDir\"=\"/srv/archives\"\n"
                       "\"PSProcessor\"=\"/usr/bin/gs\"\n\"ClientDelay\"=\"7\"\n\"Preview_En\"=dword:00000000\n");
    // AddMissingMachineDefaults returns the values it added. Five names already exist in the hive,
    // so the count is all defaults minus 5, and existing values such as ClientDelay "7" keep their
    // text.
    const auto added = AddMissingMachineDefaults(packaged.appDir());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->size(), MachineDefaults(packaged.appDir()).values().size() - 5);
    auto key = RegKey::openReadOnly(Hive::LocalMachine, kClientKey);
    EXPECT_EQ(key->readString("ClientSaveDir"), "/srv/archives");
    EXPECT_EQ(key->readString("ClientDelay"), "7");
    EXPECT_EQ(key->readDword("Preview_En"), 0u);
    EXPECT_EQ(key->readDword("Later_En"), 1u);
    EXPECT_EQ(key->readDword("PSEmailDpi"), 120u);
    // Everything was added by the first run, so a repeat returns an empty list.
    EXPECT_EQ(AddMissingMachineDefaults(packaged.appDir())->size(), 0u) << "a second run finds nothing to add";
}

TEST(AdministratorLogin, ComparesTheStoredFormOfTheTrimmedPassword) {
    testenv::IsolatedMachine machine;
    // With no client key at all, the check reports NoSettings and creates nothing.
    EXPECT_EQ(CheckAdministratorLogin(""), LoginResult::NoSettings) << "no settings at all: nothing happens";
    RegKey key = machineKey();
    // The key now exists but holds no AdminPass, so the empty input is accepted while "guess" is
    // refused.
    EXPECT_EQ(CheckAdministratorLogin(""), LoginResult::Accepted) << "no password stored yet";
    EXPECT_EQ(CheckAdministratorLogin("guess"), LoginResult::Refused);
    key.writeString("AdminPass", EncodeAdminPassword("BC"));
    // The input is trimmed before it is encoded and compared, so " BC " matches the stored form of
    // "BC".
    EXPECT_EQ(CheckAdministratorLogin(" BC "), LoginResult::Accepted);
    EXPECT_EQ(CheckAdministratorLogin(""), LoginResult::Refused);
}

class SavingPreferences : public ::testing::Test {
protected:
    // The members, including the isolated machine, are built before this body runs, so the
    // password write and the defaults land in the isolated hive.
    SavingPreferences() {
        machineKey().writeString("AdminPass", EncodeAdminPassword("old"));
        ProposeDefaultPreferences("/opt/zentrope", rows);
        rows[kRowBaseSaveDir] = "/srv/other";
        rows[kRowProcessor] = "/usr/bin/gs";
        rows[kRowEmailDpi] = "90 dpi";
        rows[kRowHtmlDisposition] = "All document pages into one HTML file";
        // Blanks around the number are trimmed on saving, which stores 1500.
        rows[kRowClientDelay] = " 1500 ";
        rows[kRowExit] = "No";
        rows[kRowLater] = "No";
        rows[kRowAddrReadOnly] = "Yes";
        // The list is split at ';', with empty pieces dropped and blanks trimmed, which yields
        // "a@s" and "b@s:1".
        rows[kRowAddresses] = "a@s ;; b@s:1 ";
    }
    std::vector<std::string> machineValues() const {
        // valueLines returns the key's values as .reg file lines in their stored order, which the
        // expected list below relies on.
        return RegKey::openReadOnly(Hive::LocalMachine, kClientKey)->valueLines();
    }

    testenv::IsolatedMachine machine;
    PreferenceRows rows;
    ClientSettings settings = someSettings();
    MenuSwitches switches;
};

TEST_F(SavingPreferences, WritesTheRecordTheMachineValuesAndTheAddressList) {
    ASSERT_EQ(SavePreferences(rows, settings, switches).outcome, SaveOutcome::Saved);
    // Default for /opt/zentrope ships no file, so the working directory becomes
    // /opt/zentrope/PSTemp.
    EXPECT_EQ(settings.FirstTempDir, "/opt/zentrope/PSTemp");
    // The user's save directory is the base row plus "/" plus the record's UserName.
    EXPECT_EQ(settings.UserSaveDir, "/srv/other/anna");
    EXPECT_FALSE(settings.Later_En);
    EXPECT_TRUE(settings.AddrReadOnly);
    EXPECT_EQ(settings.ClientDelay, 1500);
    EXPECT_FALSE(switches.exitEnabled);
    EXPECT_TRUE(switches.toolsEnabled);
    // The dwords are written in hex: "90 dpi" gives 0x5a, 72 dpi gives 0x48, and the one-file
    // disposition gives 2. AdminPass keeps its earlier encoded value.
    EXPECT_THAT(machineValues(),
                ElementsAre("\"AdminPass\"=\"" + EncodeAdminPassword("old") + "\"",
                            "\"FirstTempDir\"=\"/opt/zentrope/PSTemp\"", "\"ClientSaveDir\"=\"/srv/other\"",
                            "\"PSProcessor\"=\"/usr/bin/gs\"",
                            "\"PSViewParam\"=\"-dNOPAUSE -dBATCH -sDEVICE=bmp16m -dDOINTERPOLATE -dCOLORSCREEN -r120 "
                            "-dTextAlphaBits=4 -dGraphicsAlphaBits=2\"",
                            ::testing::StartsWith("\"PSViewParamBW\"=\"-dNOPAUSE"),
                            ::testing::StartsWith("\"PSEmailParam\"=\"-dNOPAUSE -dBATCH -sDEVICE=%device%"),
                            ::testing::StartsWith("\"PSEmailParaBW\"=\"-dNOPAUSE -dBATCH -sDEVICE=%device%"),
                            "\"ClientDelay\"=\"1500\"", "\"PSEmailDpi\"=dword:0000005a",
                            "\"PSHtmlDpi\"=dword:00000048", "\"HtmlDisposition\"=dword:00000002",
                            "\"Preview_En\"=dword:00000001", "\"Later_En\"=dword:00000000",
                            "\"Email_En\"=dword:00000001", "\"Exit_En\"=dword:00000000",
                            "\"Tools_En\"=dword:00000001", "\"ArchiveDocs\"=dword:00000001",
                            "\"SaveRqAddr\"=dword:00000001", "\"AddrReadOnly\"=dword:00000001",
                            "\"LocalExport\"=dword:00000001", "\"WantsReceipt\"=dword:00000001"))
        << "an empty password row keeps the password";
    // The addresses are stored cleaned up, in the order typed.
    EXPECT_THAT(LoadRequestAddresses(), ElementsAre("a@s", "b@s:1"));
}

TEST_F(SavingPreferences, APasswordOfBlanksStoresTheEmptyOne) {
    // A row of blanks trims to the empty password and stores it, unlike an empty row, which keeps
    // the old one.
    rows[kRowPassword] = "   ";
    ASSERT_EQ(SavePreferences(rows, settings, switches).outcome, SaveOutcome::Saved);
    EXPECT_EQ(CheckAdministratorLogin(""), LoginResult::Accepted);
    rows[kRowPassword] = "new one";
    ASSERT_EQ(SavePreferences(rows, settings, switches).outcome, SaveOutcome::Saved);
    EXPECT_EQ(CheckAdministratorLogin("new one"), LoginResult::Accepted);
}

TEST_F(SavingPreferences, ARowThatNamesNoValueStoresNothingAndIsNamed) {
    const struct {
        int row;
        const char* text;
        const char* expected;
    } cases[] = {
        {kRowClientDelay, "", "a number from 0 to 9999"},
        {kRowClientDelay, "abc", "a number from 0 to 9999"},
        {kRowClientDelay, "-5", "a number from 0 to 9999"},
        {kRowClientDelay, "12345", "a number from 0 to 9999"},
        {kRowEmailDpi, "", "one of the entries of its list"},
        {kRowHtmlDpi, "96 dpi", "one of the entries of its list"},
        {kRowHtmlDisposition, "", "one of the entries of its list"},
        {kRowPreview, "Maybe", "one of the entries of its list"},
        {kRowWorkDir, "", "a directory's full path, beginning with /"},
        {kRowBaseSaveDir, "jobs/here", "a directory's full path, beginning with /"},
    };
    // A snapshot of the hive file. A refused save must leave it byte for byte the same.
    const std::string before = testenv::readFile(machine.machineHive());
    const ClientSettings record = settings;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PreferenceRowOf(c.row).caption) + " = " + c.text);
        PreferenceRows wrong = rows;
        wrong[c.row] = c.text;
        const SaveResult result = SavePreferences(wrong, settings, switches);
        EXPECT_EQ(result.outcome, SaveOutcome::RowRefused);
        EXPECT_EQ(result.problem.row, c.row);
        // The message quotes the row's caption, what it must be, and the refused text, then says
        // nothing was saved.
        EXPECT_EQ(RowProblemText(result.problem, wrong), std::string("\"") + PreferenceRowOf(c.row).caption +
                                                             "\" must be " + c.expected + ", not \"" + c.text +
                                                             "\". Nothing was saved.");
        EXPECT_EQ(testenv::readFile(machine.machineHive()), before) << "nothing is written";
        // A refusal also leaves the record and the switches untouched. A later row's change is not
        // applied before an earlier row is refused.
        EXPECT_EQ(settings.ClientDelay, record.ClientDelay);
        EXPECT_EQ(settings.FirstTempDir, record.FirstTempDir) << "the record is left too";
        EXPECT_TRUE(switches.exitEnabled);
    }
    // " 0 " trims to 0, the low end of the allowed 0 to 9999.
    rows[kRowClientDelay] = " 0 ";
    ASSERT_EQ(SavePreferences(rows, settings, switches).outcome, SaveOutcome::Saved);
    EXPECT_EQ(settings.ClientDelay, 0) << "0 is a delay like any other";
}

TEST_F(SavingPreferences, DefaultThenSaveStoresEverySettingWithItsType) {
    PackagedInstallation packaged;
    ProposeDefaultPreferences(packaged.appDir(), rows);
    ASSERT_EQ(SavePreferences(rows, settings, switches).outcome, SaveOutcome::Saved);
    auto key = RegKey::openReadOnly(Hive::LocalMachine, kClientKey);
    const MachineDefaults defaults(packaged.appDir());
    for (const platform::RegValue& value : defaults.values()) {
        SCOPED_TRACE(value.name);
        // Each default is stored with its own type: dwords as dwords, and strings as strings that
        // readDword cannot read.
        if (value.type == platform::RegValue::Type::Dword) {
            EXPECT_EQ(key->readDword(value.name), value.dword);
        } else {
            EXPECT_FALSE(key->readDword(value.name)) << "a string stays a string";
        }
        // Every setting reads back as the default text except ClientSaveDir, which keeps the base
        // row set by the fixture.
        const std::string stored = value.name == "ClientSaveDir" ? "/srv/other" : defaults.text(value.name);
        EXPECT_EQ(key->readString(value.name), stored) << "Default leaves the save base";
    }
    // The packaged default working directory reaches the record as well.
    EXPECT_EQ(settings.FirstTempDir, "/var/spool/zentrope");
}

TEST_F(SavingPreferences, AMachineHiveThatCannotBeWrittenKeepsTheRecordsChangesOnly) {
    const std::string hive = machine.dir().file("machine.reg");
    fs::remove(hive);
    // A directory where the hive file should be means no file can be written under that name.
    fs::create_directory(hive);   // no file can be written there
    EXPECT_EQ(SavePreferences(rows, settings, switches).outcome, SaveOutcome::NotWritten);
    // The record and the switches are changed before the hive write fails, so those changes
    // remain.
    EXPECT_EQ(settings.UserSaveDir, "/srv/other/anna");
    EXPECT_FALSE(switches.exitEnabled);
    // The addresses are saved after the hive, so a failed hive write leaves them unsaved.
    EXPECT_TRUE(LoadRequestAddresses().empty()) << "nothing after the failure is saved";
}

}  // namespace
