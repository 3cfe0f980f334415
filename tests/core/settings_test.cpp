// The client's settings against real hive files and directories.
#include <zentcore/settings.h>
#include <zentcore/windowplacement.h>

#include <zplatform/registry.h>
#include <zplatform/system.h>

#include "test_env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegKey;
using zentcore::ClientSettings;

// Opens the client key in the machine hive, creating it if absent. EXPECT is used because gtest's
// ASSERT macros only work in functions returning void.
RegKey machineKey() {
    auto key = RegKey::openOrCreate(Hive::LocalMachine, zentcore::kClientKey);
    EXPECT_TRUE(key);
    return *key;
}

// The user name LoadClientSettings should report: the platform's name, or "Default" when that name
// is empty.
std::string expectedUserName() {
    std::string name = platform::userName();
    return name.empty() ? "Default" : name;
}

// Points both directories into the test's own directory.
void useTestDirectories(const testenv::IsolatedMachine& machine) {
    // With both directory values stored, LoadClientSettings makes its directories inside the
    // test's own directory, not beside the executable.
    RegKey key = machineKey();
    key.writeString("FirstTempDir", machine.dir().file("work"));
    key.writeString("ClientSaveDir", machine.dir().file("save"));
}

// With nothing stored, both directories default to places under the executable's directory and are
// created. Every flag is off, the delay is 0 and both switches are on.
TEST(Settings, EmptyMachineStartsWithDefaults) {
    testenv::IsolatedMachine machine;
    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    const ClientSettings& s = load.settings;

    // For an executable at /opt/z/bin/client, appDir is /opt/z/bin, so FirstTempDir is
    // /opt/z/bin/PSTemp.
    std::string appDir = fs::path(platform::executablePath()).parent_path().string();
    EXPECT_EQ(s.AppDir, appDir);
    EXPECT_EQ(s.FirstTempDir, appDir + "/PSTemp");
    EXPECT_EQ(s.ClientSaveDir, appDir + "/userdata");
    EXPECT_EQ(s.UserName, expectedUserName());
    // The user's save directory is the save base plus the user name. It is created along with the
    // others.
    EXPECT_EQ(s.UserSaveDir, appDir + "/userdata/" + s.UserName);
    EXPECT_TRUE(load.mayGoOn);
    EXPECT_TRUE(fs::is_directory(s.FirstTempDir));
    EXPECT_TRUE(fs::is_directory(s.UserSaveDir));

    EXPECT_FALSE(s.Preview_En || s.Later_En || s.Email_En || s.WantsReceipt || s.ArchiveDocs || s.SaveRqAddr ||
                 s.AddrReadOnly || s.LocalExport);
    EXPECT_EQ(s.ClientDelay, 0);
    EXPECT_TRUE(load.switches.exitEnabled);
    EXPECT_TRUE(load.switches.toolsEnabled);
    EXPECT_TRUE(load.problems.empty());

    // The test owns its machine hive, so it is the administrator: only the
    // two directory values are written.
    ASSERT_TRUE(s.IsAdmin);
    auto key = RegKey::openReadOnly(Hive::LocalMachine, zentcore::kClientKey);
    ASSERT_TRUE(key);
    // The comparison is of an ordered vector, so exactly these two names in this order. Flags and
    // the delay are read but never written back.
    EXPECT_EQ(key->valueNames(), (std::vector<std::string>{"FirstTempDir", "ClientSaveDir"}));
    EXPECT_EQ(key->readString("FirstTempDir"), appDir + "/PSTemp");
    EXPECT_EQ(key->readString("ClientSaveDir"), appDir + "/userdata");
}

// Flags are on for any non-zero DWORD or for text holding a non-zero number. Exit_En and Tools_En
// go to load.switches, not to the settings record.
TEST(Settings, StoredValuesFillTheRecordAndSwitches) {
    testenv::IsolatedMachine machine;
    useTestDirectories(machine);
    RegKey key = machineKey();
    key.writeDword("Preview_En", 1);
    key.writeDword("Later_En", 0);
    key.writeDword("Email_En", 7);          // any non-zero number is on
    key.writeDword("WantsReceipt", 0xFFFFFFFF);   // beyond a signed number
    key.writeDword("ArchiveDocs", 1);
    key.writeString("SaveRqAddr", "1");     // a number kept as text counts too
    key.writeString("AddrReadOnly", "on");  // no number: stays off
    key.writeDword("LocalExport", 1);
    key.writeDword("Exit_En", 0);
    key.writeDword("Tools_En", 0);
    // A delay stored as text is parsed into the integer ClientDelay.
    key.writeString("ClientDelay", "250");

    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    const ClientSettings& s = load.settings;
    EXPECT_TRUE(load.mayGoOn);
    EXPECT_EQ(s.FirstTempDir, machine.dir().file("work"));
    EXPECT_EQ(s.ClientSaveDir, machine.dir().file("save"));
    EXPECT_EQ(s.UserSaveDir, machine.dir().file("save") + "/" + s.UserName);
    EXPECT_TRUE(fs::is_directory(s.FirstTempDir));
    EXPECT_TRUE(fs::is_directory(s.UserSaveDir));
    EXPECT_TRUE(s.Preview_En);
    EXPECT_FALSE(s.Later_En);
    EXPECT_TRUE(s.Email_En);
    EXPECT_TRUE(s.WantsReceipt);
    EXPECT_TRUE(s.ArchiveDocs);
    EXPECT_TRUE(s.SaveRqAddr);
    EXPECT_FALSE(s.AddrReadOnly);
    EXPECT_TRUE(s.LocalExport);
    EXPECT_FALSE(load.switches.exitEnabled);
    EXPECT_FALSE(load.switches.toolsEnabled);
    EXPECT_EQ(s.ClientDelay, 250);
    // Stored directories are never replaced by the defaults.
    EXPECT_EQ(machineKey().readString("FirstTempDir"), machine.dir().file("work"));
}

// Text must be a decimal number, surrounding spaces allowed, that is non-negative and fits in
// int32; anything else gives 0. For example "99999999999" overflows and yields 0, while a DWORD of
// 300 is taken as is.
TEST(Settings, ClientDelayReadsOnlyNumbers) {
    const struct {
        std::optional<std::string> text;
        std::optional<std::uint32_t> dword;
        std::int32_t expected;
    } cases[] = {
        {"abc", {}, 0}, {"250", {}, 250}, {" 250 ", {}, 250}, {"", {}, 0},
        {"-5", {}, 0},   // a negative delay would stall the transmission for weeks
        {"99999999999", {}, 0}, {{}, 300u, 300},
    };
    for (const auto& c : cases) {
        testenv::IsolatedMachine machine;
        useTestDirectories(machine);
        // Each case writes only one form of the value. The failure message shows the text, or
        // "dword" when the DWORD form was used.
        if (c.text) machineKey().writeString("ClientDelay", *c.text);
        if (c.dword) machineKey().writeDword("ClientDelay", *c.dword);
        // A fresh IsolatedMachine each pass keeps one case's value from leaking into the next.
        EXPECT_EQ(zentcore::LoadClientSettings().settings.ClientDelay, c.expected) << c.text.value_or("dword");
    }
}

// A FirstTempDir that cannot be made stops the client, since mayGoOn is false. A bad ClientSaveDir
// only empties UserSaveDir and adds a note, and the client goes on.
TEST(Settings, AWorkingDirectoryThatCannotBeMadeStopsTheClientASaveDirectoryOnlyTheArchive) {
    for (const std::string value : {"FirstTempDir", "ClientSaveDir"}) {
        testenv::IsolatedMachine machine;
        useTestDirectories(machine);
        // Even root cannot make a directory below a regular file.
        testenv::writeFile(machine.dir().file("plain"), "");
        // plain/dir lies under a regular file, so creating it fails for every user.
        machineKey().writeString(value, machine.dir().file("plain/dir"));
        const auto load = zentcore::LoadClientSettings();
        // mayGoOn is true only in the ClientSaveDir pass.
        EXPECT_EQ(load.mayGoOn, value == "ClientSaveDir") << value;
        if (value == "ClientSaveDir") {
            EXPECT_EQ(load.settings.UserSaveDir, "");
            EXPECT_THAT(load.notes, ::testing::Contains(::testing::HasSubstr("nothing is archived")));
        }
    }
}

// Skipped under root, since permission bits would not stop its writes and the hive comparison
// would prove nothing.
TEST(Settings, NonAdministratorWritesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
    testenv::IsolatedMachine machine;
    useTestDirectories(machine);
    // Both directories exist beforehand, so the load has nothing to create.
    fs::create_directories(machine.dir().file("work"));
    fs::create_directories(machine.dir().file("save"));
    std::string before = testenv::readFile(machine.machineHive());
    ASSERT_EQ(chmod(machine.machineHive().c_str(), 0444), 0);
    // The directory is made read-only too, so no file can be created or replaced beside the hive.
    ASSERT_EQ(chmod(machine.dir().path().c_str(), 0555), 0);
    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    // Restored before the EXPECTs so a failing check cannot leave a directory that cleanup cannot
    // delete.
    chmod(machine.dir().path().c_str(), 0755);
    EXPECT_FALSE(load.settings.IsAdmin);
    EXPECT_TRUE(load.mayGoOn);
    // Byte-equal hive contents show the non-administrator load wrote nothing.
    EXPECT_EQ(testenv::readFile(machine.machineHive()), before);
}

// The machine hive is REGEDIT4 text. The unreadable line lands in problems, and the values before
// and after it still load.
TEST(Settings, UnreadableLinesAreReportedAndTheRestIsLoaded) {
    testenv::IsolatedMachine machine;
    testenv::writeFile(machine.machineHive(),
                       "REGEDIT4\n\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\n"
                       "\"FirstTempDir\"=\"" + machine.dir().file("work") + "\"\n"
                       "this line is garbage\n"
                       "\"ClientSaveDir\"=\"" + machine.dir().file("save") + "\"\n"
                       "\"Preview_En\"=dword:00000001\n");
    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    EXPECT_TRUE(load.mayGoOn);
    EXPECT_EQ(load.settings.FirstTempDir, machine.dir().file("work"));
    EXPECT_EQ(load.settings.ClientSaveDir, machine.dir().file("save"));
    EXPECT_TRUE(load.settings.Preview_En);
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_NE(load.problems[0].find("this line is garbage"), std::string::npos) << load.problems[0];
    // The bad line is still in the file, so loading did not drop it when the file was used.
    EXPECT_NE(testenv::readFile(machine.machineHive()).find("this line is garbage"), std::string::npos);
}

// Values named 1 to 10 are read in number order, trimmed, with empty and exactly repeated
// addresses skipped. " a ", "", "a", "b" give a, b, and "10" follows "5" even though it sorts
// before "2" as text.
TEST(RequestAddresses, LoadTrimsAndSkipsEmptyAndRepeatedAddresses) {
    testenv::IsolatedMachine machine;
    EXPECT_TRUE(zentcore::LoadRequestAddresses().empty());

    auto key = RegKey::openOrCreate(Hive::CurrentUser, zentcore::kLastPrinterKey);
    ASSERT_TRUE(key);
    key->writeString("1", " a ");
    key->writeString("2", "");
    key->writeString("3", "a");
    key->writeString("4", "b");
    EXPECT_EQ(zentcore::LoadRequestAddresses(), (std::vector<std::string>{"a", "b"}));

    key->writeString("5", "A");     // case matters
    key->writeString("10", "j");
    key->writeString("11", "k");    // beyond the tenth: not loaded
    EXPECT_EQ(zentcore::LoadRequestAddresses(), (std::vector<std::string>{"a", "b", "A", "j"}));
}

// Saving first removes every value, including names outside 1..10 such as "old". Each kept address
// is then written under its 1-based position in the list: "x" at 1, the empty one at 2 and the
// trimmed repeat " x " at 3 are dropped, and "y" goes at 4.
TEST(RequestAddresses, SaveReplacesTheListAndKeepsPositions) {
    testenv::IsolatedMachine machine;
    auto key = RegKey::openOrCreate(Hive::CurrentUser, zentcore::kLastPrinterKey);
    ASSERT_TRUE(key);
    for (const char* name : {"1", "2", "3", "7", "old"}) key->writeString(name, "stale");

    ASSERT_TRUE(zentcore::SaveRequestAddresses({"x", "", " x ", "y"}));
    EXPECT_EQ(key->valueNames(), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(key->readString("1"), "x");
    EXPECT_EQ(key->readString("4"), "y");
    EXPECT_EQ(zentcore::LoadRequestAddresses(), (std::vector<std::string>{"x", "y"}));

    // An empty list still succeeds and leaves the key with no values.
    ASSERT_TRUE(zentcore::SaveRequestAddresses({}));
    EXPECT_TRUE(key->valueNames().empty());
}

// Leading and trailing spaces are removed before encoding, so " A " stores like "A" and blank
// input stores an empty string. The other cases pin the output exactly.
TEST(AdminPassword, StoredForm) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"A", "64"}, {"BC", "676a"}, {"   ", ""}, {"", ""}, {" A ", "64"},
        {"~", "11b"}, {"a b", "c41c7"}, {"\xFF", "29e"}, {"a\tb", "c4ffffffbcc7"},
    };
    for (const auto& c : cases) EXPECT_EQ(zentcore::EncodeAdminPassword(c.typed), c.stored) << "'" << c.typed << "'";
}

// Up to columns colon-separated fields are read. Each field's leading digits are clamped to
// 10..200, and a field without leading digits becomes 10. An empty field after the final ':' is
// not a field, so ":" gives {10} and "" gives nothing.
TEST(ColumnWidths, ParseTakesLeadingDigitsHeldBetween10And200) {
    const struct {
        std::string text;
        std::size_t columns;
        std::vector<int> widths;
    } cases[] = {
        {"5:300:abc:", 3, {10, 200, 10}},
        {"120:80:200:", 3, {120, 80, 200}},
        {"120:80:200:", 2, {120, 80}},
        {"120:80:", 5, {120, 80}},
        {"120:80", 5, {120, 80}},        // the last field needs no ':'
        {"50x:60", 2, {50, 60}},
        {":", 3, {10}},
        {"", 3, {}},
        {"99999999999999999999:", 1, {200}},
        {"-5:", 1, {10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zentcore::ParseColumnWidths(c.text, c.columns), c.widths) << "'" << c.text << "'";
}

// Formatting puts a ':' after every width, so an empty list gives an empty string.
TEST(ColumnWidths, FormatAndStorePerUser) {
    EXPECT_EQ(zentcore::FormatColumnWidths({120, 80, 200}), "120:80:200:");
    EXPECT_EQ(zentcore::FormatColumnWidths({}), "");

    testenv::IsolatedMachine machine;
    EXPECT_TRUE(zentcore::ReadColumnWidths("Form1ListView", 3).empty());
    // Widths are stored per user in the client key, under the list's name as the value name.
    ASSERT_TRUE(zentcore::WriteColumnWidths("Form1ListView", {120, 80, 200}));
    auto key = RegKey::openReadOnly(Hive::CurrentUser, zentcore::kClientKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString("Form1ListView"), "120:80:200:");
    EXPECT_EQ(zentcore::ReadColumnWidths("Form1ListView", 3), (std::vector<int>{120, 80, 200}));
    EXPECT_TRUE(zentcore::ReadColumnWidths("ArchiveListView", 3).empty());
}

// A placement needs exactly five comma-separated plain integers. x and y may be negative, width
// and height must be positive, and the last must be 0 or 1. Spaces, exponents, empty or extra
// fields and out-of-range magnitudes such as 40000 all give nullopt.
TEST(WindowPlacement, OnlyFiveNumbersOfARealWindowAreAPlacement) {
    using zentcore::WindowPlacement;
    const struct {
        std::string text;
        std::optional<WindowPlacement> placement;
    } cases[] = {
        {"120,80,1180,420,0", WindowPlacement{120, 80, 1180, 420, false}},
        {"-1024,-20,600,300,1", WindowPlacement{-1024, -20, 600, 300, true}},   // a screen left of the first
        {"0,0,1,1,0", WindowPlacement{0, 0, 1, 1, false}},
        {"", std::nullopt},
        {"120,80,1180,420", std::nullopt},
        {"120,80,1180,420,0,7", std::nullopt},
        {"120,80,0,420,0", std::nullopt},
        {"120,80,1180,-5,0", std::nullopt},
        {"120,80,1180,420,2", std::nullopt},
        {"120,,1180,420,0", std::nullopt},
        {" 120,80,1180,420,0", std::nullopt},
        {"120,80,1180,420,0,", std::nullopt},
        {"1e3,80,1180,420,0", std::nullopt},
        {"99999999999,80,1180,420,0", std::nullopt},
        {"40000,80,1180,420,0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(zentcore::ParseWindowPlacement(c.text), c.placement) << "'" << c.text << "'";
}

TEST(WindowPlacement, KeptPerUserUnderTheWindowsName) {
    const zentcore::WindowPlacement wizard{300, 200, 520, 240, false};
    EXPECT_EQ(zentcore::FormatWindowPlacement(wizard), "300,200,520,240,0");
    // Formatting then parsing gives back the same placement, negative x and true flag included.
    EXPECT_EQ(zentcore::ParseWindowPlacement(zentcore::FormatWindowPlacement({-5, 7, 900, 400, true})),
              (zentcore::WindowPlacement{-5, 7, 900, 400, true}));

    testenv::IsolatedMachine machine;
    EXPECT_FALSE(zentcore::ReadWindowPlacement("UserForm"));
    ASSERT_TRUE(zentcore::WriteWindowPlacement("UserForm", wizard));
    auto key = RegKey::openReadOnly(Hive::CurrentUser, zentcore::kClientKey);
    ASSERT_TRUE(key);
    // The value name is the window's name with "Placement" appended.
    EXPECT_EQ(key->readString("UserFormPlacement"), "300,200,520,240,0");
    EXPECT_EQ(zentcore::ReadWindowPlacement("UserForm"), wizard);
    EXPECT_FALSE(zentcore::ReadWindowPlacement("Form1"));
    // The machine key is absent, so the write touched only the current user's hive.
    EXPECT_FALSE(RegKey::openReadOnly(Hive::LocalMachine, zentcore::kClientKey)) << "nothing of it is the machine's";
}

}  // namespace

// The per-user save directory must be a real directory owned by the user with mode 0700. Anything
// else leaves archiving off while the client still runs.
TEST(Settings, TheUserSaveDirectoryIsTheUsersAlone) {
    testenv::IsolatedMachine machine;
    useTestDirectories(machine);
    const std::string mine = machine.dir().file("save") + "/" + zentcore::LoadClientSettings().settings.UserName;
    ASSERT_TRUE(fs::is_directory(mine));
    // fs::perms::all covers the nine rwx bits, so group and other must have none.
    EXPECT_EQ(fs::status(mine).permissions() & fs::perms::all, fs::perms::owner_all);

    // One an older version left open is closed at the next start.
    ASSERT_EQ(chmod(mine.c_str(), 0755), 0);
    // Loading again closes a 0755 directory back to owner-only and still lets the client go on.
    EXPECT_TRUE(zentcore::LoadClientSettings().mayGoOn);
    EXPECT_EQ(fs::status(mine).permissions() & fs::perms::all, fs::perms::owner_all);

    // One made beforehand by another user, or a link to somewhere else, is
    // not used: the client runs on and archives nothing.
    const std::string elsewhere = machine.dir().file("elsewhere");
    fs::create_directories(elsewhere);
    // Recorded so each pass can show the loader never changed a directory reached through the
    // link.
    const auto untouched = fs::status(elsewhere).permissions();
    const std::string linkedAway = "link";
    for (const std::string& kind : {std::string("another user's"), linkedAway}) {
        SCOPED_TRACE(kind);
        fs::remove_all(mine);
        if (kind == linkedAway) {
            fs::create_directory_symlink(elsewhere, mine);
        } else {
            // Only root can chown, so without root the other-user pass is skipped.
            if (geteuid() != 0) continue;
            fs::create_directory(mine);
            // Hands the directory to a different user and group id, so it is no longer the test
            // user's.
            ASSERT_EQ(chown(mine.c_str(), 65534, 65534), 0);
        }
        const auto load = zentcore::LoadClientSettings();
        EXPECT_TRUE(load.mayGoOn);
        // An empty UserSaveDir means nothing is archived, as with a bad ClientSaveDir.
        EXPECT_EQ(load.settings.UserSaveDir, "");
        EXPECT_EQ(fs::status(elsewhere).permissions(), untouched);
    }
}

// A base directory the client or Save makes (a new working directory, a new
// save base) lets nobody list or take another user's part: root's lets
// others pass to their own part only, anyone else's is private.
TEST(Settings, ABaseDirectoryIsMadeForUsersToPassNeverToListOrWrite) {
    // The base directory is private when made by a normal user. When made by root it is 0711, so
    // users can pass through to their own part but cannot list it.
    testenv::IsolatedMachine machine;
    const std::string mine = machine.dir().file("new/jobs");
    const mode_t umaskBefore = ::umask(0077);   // a strict administrator's: root's base must still be passable
    // "new" does not exist yet, so the call must create the parents as well.
    EXPECT_TRUE(zentcore::MakeBaseDirectory(mine));
    ::umask(umaskBefore);
    struct stat st {};
    ASSERT_EQ(::stat(mine.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    // The expected mode is reached despite umask 0077, which would clear the 0011 bits, so the
    // mode is set explicitly rather than left to the umask.
    EXPECT_EQ(st.st_mode & 07777, ::geteuid() == 0 ? 0711u : 0700u);
    // One that is there stays as it is.
    ASSERT_EQ(::chmod(mine.c_str(), 0750), 0);
    // An existing directory is accepted and keeps its mode.
    EXPECT_TRUE(zentcore::MakeBaseDirectory(mine));
    ASSERT_EQ(::stat(mine.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    testenv::writeFile(machine.dir().file("plain"), "");
    // A regular file at the path, or an empty path, makes the call fail.
    EXPECT_FALSE(zentcore::MakeBaseDirectory(machine.dir().file("plain")));
    EXPECT_FALSE(zentcore::MakeBaseDirectory(""));

    // Anyone else makes a private one: it is their own job directory.
    if (::geteuid() != 0) return;
    const std::string open = machine.dir().file("open");
    // others_exec on the test directory lets the dropped user reach "open". "open" itself is
    // writable by all, so that user can create inside it.
    fs::permissions(machine.dir().path(), fs::perms::others_exec, fs::perm_options::add);
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all);
    // Runs the body in a child that drops root. The distinct returns 10, 11 and 12 tell which step
    // failed, and 0 means the mode is 0700.
    EXPECT_EQ(testenv::inChild([&] {
                  if (!testenv::dropRoot()) return 10;
                  const std::string theirs = open + "/theirs";
                  struct stat made {};
                  if (!zentcore::MakeBaseDirectory(theirs) || ::stat(theirs.c_str(), &made) != 0) return 11;
                  return (made.st_mode & 07777) == 0700 ? 0 : 12;
              }),
              0);
}
