/*
 * Tests platform::RegKey and the hive functions against real files in hive syntax: a REGEDIT4
 * first line, [HKEY_...\path] key headers, and "name"=value lines holding strings or
 * dword:xxxxxxxx. Each test works inside an IsolatedMachine, whose machineHive, userHive and dir
 * name the files it inspects. Tests write a hive by hand or through openOrCreate, then read it
 * back with openReadOnly and the typed readers. Failures report errno values through lastError,
 * and hiveDiagnostics lists the lines a reader could not parse, with file and line number. The
 * crash and concurrency tests check that writes replace the file whole, sweep stale temporaries
 * and lose no value when run in parallel.
 */
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include "test_env.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegKey;
using testenv::IsolatedMachine;
using testenv::readFile;
using testenv::writeFile;

// Backslash-separated key path below the hive root, as it appears in a key header after the hive
// name.
constexpr const char* kKey = "SOFTWARE\\ORLO Vestra\\Zentrope Client";

// Opens the key writable, creating it and its parents when absent. On failure it marks the test
// failed and logs errorText of lastError, so the log says why.
RegKey create(Hive hive, const std::string& path) {
    auto key = RegKey::openOrCreate(hive, path);
    EXPECT_TRUE(key) << path << ": " << platform::errorText(platform::lastError());
    return *key;
}

// A handle from openReadOnly refuses every write with EPERM, as
// WritesNeedAWritableKeyAndOneLineTexts checks.
RegKey openExisting(Hive hive, const std::string& path) {
    auto key = RegKey::openReadOnly(hive, path);
    EXPECT_TRUE(key) << path;
    return *key;
}

// Temporary files left beside a hive (by a writer that died, or by a bug).
std::vector<std::string> strayTemps(const std::string& hive) {
    // Any name in the hive's directory containing ".tmp-" counts, which matches the stale file's
    // name in the sweep test.
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(fs::path(hive).parent_path()))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(e.path());
    return found;
}

// Runs `body` in a forked child and returns its exit status.
TEST(Registry, TypedReadsOfAHandWrittenHive) {
    IsolatedMachine m;
    writeFile(m.machineHive(),
              "REGEDIT4\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\n"
              "\"Text\"=\"hello\"\n"
              "\"Empty\"=\"\"\n"
              "\"Number\"=dword:0000000a\n"
              "\"Big\"=DWORD:FFFFFFFF\n"
              "@=\"default\"\n");
    // Each row gives what every reader should return for one name: valueExists, tryReadString
    // (nullopt when absent), readString (empty when absent) and readDword (nullopt unless the
    // value is a dword). The hex dwords 0000000a and FFFFFFFF read as 10 and 4294967295.
    struct Row {
        const char* name;
        bool exists;
        std::optional<std::string> text;
        std::optional<std::uint32_t> dword;
    } rows[] = {
        {"Text", true, "hello", std::nullopt},      // a string is no dword
        {"TEXT", true, "hello", std::nullopt},      // names ignore case
        {"Empty", true, "", std::nullopt},
        {"Number", true, "10", 10u},                // a dword reads as its decimal text
        {"big", true, "4294967295", 0xFFFFFFFFu},
        {"", true, "default", std::nullopt},        // the key's default value
        {"Missing", false, std::nullopt, std::nullopt},
    };
    RegKey key = openExisting(Hive::LocalMachine, kKey);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(key.valueExists(r.name), r.exists);
        EXPECT_EQ(key.tryReadString(r.name), r.text);
        EXPECT_EQ(key.readString(r.name), r.text.value_or(""));   // missing reads as empty
        EXPECT_EQ(key.readDword(r.name), r.dword);
    }
    // No diagnostics means every line parsed, including the upper-case DWORD prefix and the @ line
    // for the default value.
    EXPECT_TRUE(platform::hiveDiagnostics(Hive::LocalMachine).empty());
}

TEST(Registry, KeysAndNamesIgnoreCaseButKeepTheirWrittenCase) {
    IsolatedMachine m;
    RegKey key = create(Hive::LocalMachine, "Software\\Orlo");
    ASSERT_TRUE(key.writeString("MixedCase", "1"));
    // A second handle opened with different case and a trailing backslash reaches the same key,
    // and "mixedCASE" overwrites "MixedCase".
    RegKey again = create(Hive::LocalMachine, "SOFTWARE\\ORLO\\");
    ASSERT_TRUE(again.writeString("mixedCASE", "2"));

    EXPECT_EQ(openExisting(Hive::LocalMachine, "\\software\\orlo").readString("MIXEDCASE"), "2");
    EXPECT_EQ(key.valueNames(), std::vector<std::string>{"MixedCase"});
    // The file keeps the case in which the key and value name were first written while holding the
    // latest text. It also shows the layout a write produces: REGEDIT4, a blank line, the key
    // header, its values, then a blank line.
    EXPECT_EQ(readFile(m.machineHive()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Orlo]\n\"MixedCase\"=\"2\"\n\n");
}

TEST(Registry, EscapedTextsRoundTripThroughTheFile) {
    IsolatedMachine m;
    // Backslashes, quotes, characters with meaning elsewhere in the syntax (=, ;, brackets, @,
    // dword:) and UTF-8, in names and texts, must survive a write and a read through a fresh
    // handle.
    const std::pair<std::string, std::string> values[] = {
        {"Path", "C:\\dir\\"},
        {"Quoted", "say \"hi\""},
        {"Mixed", "\\\"\\\\\""},
        {"Unc", "\\\\server\\share"},
        {"Symbols", "=;[x]@ dword:1"},
        {"Utf8", "\xc3\xbc \xe2\x82\xac"},
        {"name \"with\" \\ escapes", "v"},
        {"", "default value"},
    };
    RegKey key = create(Hive::CurrentUser, kKey);
    for (const auto& [name, text] : values) ASSERT_TRUE(key.writeString(name, text)) << name;

    RegKey fresh = openExisting(Hive::CurrentUser, kKey);
    for (const auto& [name, text] : values) EXPECT_EQ(fresh.tryReadString(name), text) << name;
    EXPECT_TRUE(platform::hiveDiagnostics(Hive::CurrentUser).empty());

    std::string file = readFile(m.userHive());
    EXPECT_NE(file.find("\n\"Path\"=\"C:\\\\dir\\\\\"\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\n\"Quoted\"=\"say \\\"hi\\\"\"\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\n@=\"default value\"\n"), std::string::npos) << file;
}

TEST(Registry, ValuesListInFileOrder) {
    IsolatedMachine m;
    writeFile(m.machineHive(), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n\"Z\"=\"1\"\n\"Y\"=dword:00000002\n\"X\"=\"3\"\n");
    RegKey key = create(Hive::LocalMachine, "K");
    // Names come back in file order, not sorted.
    EXPECT_EQ(key.valueNames(), (std::vector<std::string>{"Z", "Y", "X"}));

    // "y" matches "Y" regardless of case; the value keeps its slot and its original name case.
    ASSERT_TRUE(key.writeDword("y", 5));   // overwriting keeps the place
    ASSERT_TRUE(key.deleteValue("Z"));
    ASSERT_TRUE(key.writeString("W", "new"));   // new values go last
    EXPECT_EQ(key.valueNames(), (std::vector<std::string>{"Y", "X", "W"}));
    // valueLines gives each value in file syntax, with dwords as eight hex digits: 5 becomes
    // 00000005.
    EXPECT_EQ(key.valueLines(), (std::vector<std::string>{"\"Y\"=dword:00000005", "\"X\"=\"3\"", "\"W\"=\"new\""}));

    // Deleting a value that is not there returns false and sets lastError to ENOENT.
    EXPECT_FALSE(key.deleteValue("Z"));
    EXPECT_EQ(platform::lastError(), ENOENT);
}

TEST(Registry, ShippedDefaultsFillOnlyWhatTheHiveLacks) {
    IsolatedMachine m;
    // An installation's defaults: a file in hive syntax that is no hive.
    const std::string shipped = m.dir().file("defaults.reg");
    writeFile(shipped, "REGEDIT4\n; shipped\n\n[HKEY_LOCAL_MACHINE\\K]\n\"Dir\"=\"/var/spool/x\"\n"
                       "\"Delay\"=\"0\"\n\"On\"=dword:00000001\ntypo\n\"Off\"=dword:00000000\n"
                       "[HKEY_LOCAL_MACHINE\\Other]\n\"Dir\"=\"elsewhere\"\n");
    // readKeyOfFile reads one key from any file in hive syntax, matching "k" to
    // [HKEY_LOCAL_MACHINE\K] regardless of case. It skips comment lines and unparsable ones, and
    // ignores the other key.
    const auto values = platform::readKeyOfFile(shipped, Hive::LocalMachine, "k");
    ASSERT_TRUE(values);
    using Type = platform::RegValue::Type;
    const std::vector<platform::RegValue> expected = {{"Dir", Type::String, "/var/spool/x", 0},
                                                      {"Delay", Type::String, "0", 0},
                                                      {"On", Type::Dword, "", 1},
                                                      {"Off", Type::Dword, "", 0}};
    EXPECT_EQ(*values, expected) << "the key's values with their types; the typo is skipped";
    // A key absent from the file gives an empty list, not a failure; only a missing file fails,
    // with ENOENT.
    EXPECT_EQ(platform::readKeyOfFile(shipped, Hive::LocalMachine, "Absent"), std::vector<platform::RegValue>{});
    EXPECT_FALSE(platform::readKeyOfFile(m.dir().file("none.reg"), Hive::LocalMachine, "K"));
    EXPECT_EQ(platform::lastError(), ENOENT);

    // The administrator changed one value and removed another: only the
    // missing ones come in, in one rewrite.
    writeFile(m.machineHive(), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n\"on\"=dword:00000000\n\"Dir\"=\"/srv/jobs\"\n");
    RegKey key = create(Hive::LocalMachine, "K");
    // Names are compared regardless of case, so the hive's "on" blocks the shipped "On", and "Dir"
    // keeps its hive value. Only Delay and Off are added, appended in shipped order, and their
    // names are returned.
    EXPECT_EQ(key.addMissingValues(*values), (std::vector<std::string>{"Delay", "Off"}));
    EXPECT_EQ(key.valueLines(), (std::vector<std::string>{"\"on\"=dword:00000000", "\"Dir\"=\"/srv/jobs\"",
                                                          "\"Delay\"=\"0\"", "\"Off\"=dword:00000000"}));
    EXPECT_EQ(key.addMissingValues(*values), std::vector<std::string>{}) << "complete: nothing to add";

    // writeValues replaces, with each value's type, all at once.
    ASSERT_TRUE(key.writeValues({{"Delay", Type::Dword, "", 7}, {"New", Type::String, "n", 0}}));
    EXPECT_EQ(key.readDword("Delay"), 7u);
    EXPECT_EQ(key.readString("New"), "n");
    // The newline in Broken makes the whole batch fail with EINVAL.
    EXPECT_FALSE(key.writeValues({{"Fine", Type::String, "x", 0}, {"Broken", Type::String, "a\nb", 0}}));
    EXPECT_EQ(platform::lastError(), EINVAL);
    EXPECT_FALSE(key.valueExists("Fine")) << "a value that cannot be stored stops all of them";
    RegKey readOnly = openExisting(Hive::LocalMachine, "K");
    // Both batch writes fail through a read-only handle, and Fine still does not exist afterwards.
    EXPECT_FALSE(readOnly.addMissingValues({{"Fine", Type::String, "x", 0}}));
    EXPECT_FALSE(readOnly.writeValues({{"Fine", Type::String, "x", 0}}));
    EXPECT_FALSE(key.valueExists("Fine"));
}

TEST(Registry, OpenReadOnlyNeedsAnExistingKey) {
    IsolatedMachine m;
    EXPECT_FALSE(RegKey::openReadOnly(Hive::LocalMachine, kKey)) << "no hive file";
    // The open must fail without creating the hive file.
    EXPECT_FALSE(fs::exists(m.machineHive())) << "reading created the hive";

    create(Hive::LocalMachine, std::string(kKey) + "\\Last printer");
    // A path opens when it, or some key below it, has a header in the file. Paths match whole
    // components, so a shortened last name does not count, and an empty component between two
    // backslashes is refused.
    struct Row {
        std::string path;
        bool opens;
    } rows[] = {
        {std::string(kKey) + "\\Last printer", true},
        {kKey, true},                                 // parent of an existing key
        {"SOFTWARE", true},
        {"SOFTWARE\\ORLO Vestra\\Zentrope Cli", false},   // a prefix of a name is no parent
        {"SOFTWARE\\Other", false},
        {"SOFTWARE\\\\ORLO Vestra", false},           // empty component
    };
    for (const auto& r : rows) EXPECT_EQ(RegKey::openReadOnly(Hive::LocalMachine, r.path).has_value(), r.opens) << r.path;
    EXPECT_FALSE(RegKey::openReadOnly(Hive::CurrentUser, kKey)) << "the other hive";
}

// Names and texts must fit on one line: LF, CR or NUL gives EINVAL, and an empty path component
// makes openOrCreate fail. Comparing the file with before proves that none of these failures, nor
// the read-only refusals, changed it.
TEST(Registry, WritesNeedAWritableKeyAndOneLineTexts) {
    IsolatedMachine m;
    create(Hive::LocalMachine, kKey).writeString("Keep", "me");
    const std::string before = readFile(m.machineHive());

    RegKey readOnly = openExisting(Hive::LocalMachine, kKey);
    EXPECT_FALSE(readOnly.writeString("A", "b"));
    EXPECT_EQ(platform::lastError(), EPERM);
    EXPECT_FALSE(readOnly.deleteAllValues());

    RegKey key = create(Hive::LocalMachine, kKey);
    const std::pair<std::string, std::string> unstorable[] = {
        {"Line", "two\nlines"}, {"Cr", "a\rb"}, {"new\nname", "x"}, {"Nul", std::string("a\0b", 3)}};
    for (const auto& [name, text] : unstorable) {
        EXPECT_FALSE(key.writeString(name, text)) << name;
        EXPECT_EQ(platform::lastError(), EINVAL);
    }
    EXPECT_FALSE(RegKey::openOrCreate(Hive::LocalMachine, "A\\\\B"));
    EXPECT_EQ(readFile(m.machineHive()), before);
}

// Builds values in the key's parent, its subkey, an unrelated key and the same path in the other
// hive. All of them must survive clearing the printers key.
TEST(Registry, DeleteAllValuesLeavesOtherKeysAlone) {
    IsolatedMachine m;
    const std::string last = std::string(kKey) + "\\Last printer";
    create(Hive::CurrentUser, kKey).writeDword("StartupQA", 2);
    RegKey printers = create(Hive::CurrentUser, last);
    for (auto n : {"1", "2", "3"}) printers.writeString(n, std::string("p") + n + "@server");
    create(Hive::CurrentUser, last + "\\Deeper").writeString("1", "deep");
    create(Hive::CurrentUser, "SOFTWARE\\Other").writeString("1", "other");
    create(Hive::LocalMachine, last).writeString("1", "machine");

    ASSERT_TRUE(printers.deleteAllValues());

    // The emptied key still opens read-only, so its header remains in the file.
    EXPECT_TRUE(openExisting(Hive::CurrentUser, last).valueNames().empty());   // the key itself stays
    EXPECT_EQ(openExisting(Hive::CurrentUser, kKey).readDword("StartupQA"), 2u);
    EXPECT_EQ(openExisting(Hive::CurrentUser, last + "\\Deeper").readString("1"), "deep");
    EXPECT_EQ(openExisting(Hive::CurrentUser, "SOFTWARE\\Other").readString("1"), "other");
    EXPECT_EQ(openExisting(Hive::LocalMachine, last).readString("1"), "machine");
    EXPECT_TRUE(printers.deleteAllValues()) << "nothing left to delete is no failure";
}

TEST(Registry, HandEditedMistakesCostNothingElse) {
    IsolatedMachine m;
    // Every line here is one the parser rejects or ignores: a comment, a value without quotes, an
    // unterminated string, a bad dword, an unknown escape, a header missing its bracket, a value
    // under that header, and a key of the other hive. A rewrite must keep each of them.
    const std::vector<std::string> kept = {
        "; tuned by the admin",
        "Preview_En=1",
        "\"Broken\"=\"unterminated",
        "\"Email_En\"=dword:1x",
        "\"Bad\\escape\"=\"x\"",
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other",
        "\"Lost\"=\"belongs to the broken key\"",
        "[HKEY_CURRENT_USER\\Elsewhere]",
        "\"Foreign\"=\"y\"",
    };
    // The first lines end in CR LF and the rest in LF, so mixed line endings are read too.
    writeFile(m.machineHive(),
              "REGEDIT4\r\n\r\n" + kept[0] + "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\r\n"
              "\"FirstTempDir\"=\"/opt/zentrope/PSTemp\"\r\n" + kept[1] + "\n\"Later_En\"=dword:00000001\n" + kept[2] +
              "\n" + kept[3] + "\n" + kept[4] + "\n\n" + kept[5] + "\n" + kept[6] + "\n" + kept[7] + "\n" + kept[8] + "\n");
    const std::string file = m.machineHive();
    const std::vector<std::string> expectedProblems = {
        file + ":6: not a setting: Preview_En=1",
        file + ":8: not a setting: \"Broken\"=\"unterminated",
        file + ":9: not a setting: \"Email_En\"=dword:1x",
        file + ":10: not a setting: \"Bad\\escape\"=\"x\"",
        file + ":12: bad key: [HKEY_LOCAL_MACHINE\\SOFTWARE\\Other",
        file + ":14: key outside HKEY_LOCAL_MACHINE: [HKEY_CURRENT_USER\\Elsewhere]",
    };

    // The problems are also printed to stderr. Capturing it checks each appears exactly once,
    // although the hive is read by several calls.
    testing::internal::CaptureStderr();
    RegKey key = openExisting(Hive::LocalMachine, kKey);
    EXPECT_EQ(key.readString("FirstTempDir"), "/opt/zentrope/PSTemp");
    EXPECT_EQ(key.readDword("Later_En"), 1u);
    EXPECT_EQ(key.valueNames(), (std::vector<std::string>{"FirstTempDir", "Later_En"}));
    EXPECT_EQ(platform::hiveDiagnostics(Hive::LocalMachine), expectedProblems);
    std::string err = testing::internal::GetCapturedStderr();
    for (const auto& p : expectedProblems) {
        auto at = err.find(p);
        EXPECT_NE(at, std::string::npos) << p;
        EXPECT_EQ(err.find(p, at + 1), std::string::npos) << "reported twice: " << p;
    }
    EXPECT_FALSE(RegKey::openReadOnly(Hive::LocalMachine, "SOFTWARE\\Other")) << "values under a broken key stay unread";

    // A rewrite keeps every line it did not understand, where it was.
    ASSERT_TRUE(create(Hive::LocalMachine, kKey).writeString("ClientDelay", "250"));
    std::string text = readFile(file);
    size_t pos = 0;
    // Each kept line must be found after the previous one, so the rewrite keeps both the lines and
    // their order.
    for (const auto& line : kept) {
        auto at = text.find("\n" + line + "\n", pos);
        EXPECT_NE(at, std::string::npos) << "lost or moved: " << line << "\n" << text;
        if (at != std::string::npos) pos = at + 1;
    }
    // Keeping the broken lines keeps the same problems, so their count does not change after the
    // rewrite.
    EXPECT_EQ(platform::hiveDiagnostics(Hive::LocalMachine).size(), expectedProblems.size());
    RegKey after = openExisting(Hive::LocalMachine, kKey);
    // The new value goes after the existing ones of the key.
    EXPECT_EQ(after.valueNames(), (std::vector<std::string>{"FirstTempDir", "Later_En", "ClientDelay"}));
}

TEST(Registry, FileWithoutFirstLineIsReadAndRepaired) {
    IsolatedMachine m;
    writeFile(m.machineHive(), "[HKEY_LOCAL_MACHINE\\K]\n\"A\"=\"1\"\n");
    EXPECT_EQ(openExisting(Hive::LocalMachine, "K").readString("A"), "1");
    EXPECT_EQ(platform::hiveDiagnostics(Hive::LocalMachine),
              std::vector<std::string>{m.machineHive() + ":1: missing REGEDIT4 first line: [HKEY_LOCAL_MACHINE\\K]"});
    // Writing adds the first line, and the diagnostic then goes away.
    ASSERT_TRUE(create(Hive::LocalMachine, "K").writeString("B", "2"));
    EXPECT_EQ(readFile(m.machineHive()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n\"A\"=\"1\"\n\"B\"=\"2\"\n\n");
    EXPECT_TRUE(platform::hiveDiagnostics(Hive::LocalMachine).empty());
}

TEST(Registry, LinesEndingInSeveralCarriageReturnsMeanWhatTheySay) {
    IsolatedMachine m;
    // Converted to CR LF twice: every line ends in CR CR LF.
    writeFile(m.machineHive(),
              "REGEDIT4\r\r\n\r\r\n; tuned by the admin\r\r\n[HKEY_LOCAL_MACHINE\\K]\r\r\n\"A\"=\"1\"\r\r\n");
    EXPECT_EQ(openExisting(Hive::LocalMachine, "K").readString("A"), "1");
    EXPECT_TRUE(platform::hiveDiagnostics(Hive::LocalMachine).empty());
    ASSERT_TRUE(create(Hive::LocalMachine, "K").writeString("B", "2"));
    // The rewrite uses LF endings only and keeps the comment. The blank line after REGEDIT4 is not
    // kept; the key header gets a blank line before it instead.
    EXPECT_EQ(readFile(m.machineHive()),
              "REGEDIT4\n; tuned by the admin\n\n[HKEY_LOCAL_MACHINE\\K]\n\"A\"=\"1\"\n\"B\"=\"2\"\n\n");
}

TEST(Registry, HiveFileLocations) {
    struct Row {
        // An unset variable is nullopt. A non-empty override variable names the hive itself.
        // Otherwise the user hive goes under XDG_CONFIG_HOME only when that path is absolute, else
        // under HOME/.config.
        std::optional<std::string> machineEnv, userEnv, xdg, home;
        std::string machine, user;
    } rows[] = {
        {std::nullopt, std::nullopt, std::nullopt, "/home/u", "/etc/zentrope/machine.reg", "/home/u/.config/zentrope/user.reg"},
        {"/m/machine.reg", "/u/user.reg", "/xdg", "/home/u", "/m/machine.reg", "/u/user.reg"},
        {"", "", "/xdg", "/home/u", "/etc/zentrope/machine.reg", "/xdg/zentrope/user.reg"},
        {std::nullopt, std::nullopt, "relative", "/home/u", "/etc/zentrope/machine.reg", "/home/u/.config/zentrope/user.reg"},
    };
    for (const auto& r : rows) {
        testenv::ScopedEnv a("ZENTROPE_MACHINE_REGISTRY", r.machineEnv), b("ZENTROPE_USER_REGISTRY", r.userEnv),
            c("XDG_CONFIG_HOME", r.xdg), d("HOME", r.home);
        EXPECT_EQ(platform::hiveFile(Hive::LocalMachine), r.machine);
        EXPECT_EQ(platform::hiveFile(Hive::CurrentUser), r.user);
    }
}

// The first write of a key creates every missing directory and a hive holding only REGEDIT4 and
// the empty key header.
TEST(Registry, FirstWriteCreatesDirectoriesAndHive) {
    IsolatedMachine m;
    const std::string hive = m.dir().file("config/zentrope/deeper/user.reg");
    testenv::ScopedEnv env("ZENTROPE_USER_REGISTRY", hive);
    ASSERT_TRUE(platform::hiveWritable(Hive::CurrentUser));
    create(Hive::CurrentUser, kKey);
    EXPECT_EQ(readFile(hive), "REGEDIT4\n\n[HKEY_CURRENT_USER\\" + std::string(kKey) + "]\n\n");
    EXPECT_TRUE(RegKey::openReadOnly(Hive::CurrentUser, kKey));
}

// The administrator rule must agree with what a write really does, so each
// case asks both, as an ordinary user (root passes every permission check).
TEST(Registry, WritableHiveMeansTheWriteSucceeds) {
    IsolatedMachine m;
    // The test directory is 0755 so the child, once it has dropped root, can reach the case
    // directories below it.
    ASSERT_EQ(chmod(m.dir().path().c_str(), 0755), 0);
    struct Row {
        const char* what;
        const char* hive;   // below the case directory
        mode_t dirMode;
        std::optional<mode_t> fileMode;
        bool writable;
    } rows[] = {
        {"file writable", "machine.reg", 0777, 0666, true},
        {"file read-only", "machine.reg", 0777, 0444, false},
        {"directory read-only", "machine.reg", 0555, 0666, false},
        {"absent, directory writable", "machine.reg", 0777, std::nullopt, true},
        {"absent below missing directories", "a/b/machine.reg", 0777, std::nullopt, true},
        {"absent, directory read-only", "machine.reg", 0555, std::nullopt, false},
        {"a file where a directory should be", "plain/machine.reg", 0777, std::nullopt, false},
    };
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each case gets a fresh directory containing a regular file named plain, so the last row
        // can place the hive below a file.
        const std::string dir = m.dir().file("case" + std::to_string(n++));
        fs::create_directory(dir);
        writeFile(dir + "/plain", "");
        const std::string hive = dir + "/" + r.hive;
        if (r.fileMode) {
            writeFile(hive, "REGEDIT4\n");
            chmod(hive.c_str(), *r.fileMode);
        }
        // The mode is applied after the hive is written, since a 0555 directory would block
        // creating it.
        chmod(dir.c_str(), r.dirMode);
        testenv::ScopedEnv env("ZENTROPE_MACHINE_REGISTRY", hive);
        const std::string before = r.fileMode ? readFile(hive) : "";

        // The child sets bit 1 when hiveWritable says yes and bit 2 when openOrCreate and
        // writeDword both succeed, so 3 means both found the hive writable. 99 means privileges
        // could not be dropped.
        int status = testenv::inChild([] {
            if (!testenv::dropRoot()) return 99;
            bool claimed = platform::hiveWritable(Hive::LocalMachine);
            auto key = RegKey::openOrCreate(Hive::LocalMachine, kKey);
            bool wrote = key && key->writeDword("Preview_En", 1);
            return (claimed ? 1 : 0) | (wrote ? 2 : 0);
        });
        ASSERT_NE(status, 99) << "cannot drop privileges";
        EXPECT_EQ((status & 1) != 0, r.writable) << "hiveWritable";
        EXPECT_EQ((status & 2) != 0, r.writable) << "write";
        // A refused write must leave an existing hive exactly as it was.
        if (!r.writable && r.fileMode) {
            EXPECT_EQ(readFile(hive), before);
        }
        chmod(dir.c_str(), 0777);
    }
}

// A write never touches the old file: it is replaced whole by a rename, and
// temporary files left by a writer that died are swept by the next writer.
TEST(RegistryCrash, WriteReplacesTheFileAndSweepsStaleTemporaries) {
    IsolatedMachine m;
    create(Hive::LocalMachine, kKey).writeString("A", "old");
    const std::string before = readFile(m.machineHive());
    const std::string stale = m.dir().file(".machine.reg.tmp-Xy12Zq");
    // A truncated temporary beside the hive, as a writer that died might leave; the next
    // successful write must remove it.
    writeFile(stale, "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTW");
    // The hard link keeps a second name for the old file. Had the write changed the file in place,
    // the link would show the new text; a rename leaves the link on the old file.
    fs::create_hard_link(m.machineHive(), m.dir().file("old-link"));

    EXPECT_EQ(openExisting(Hive::LocalMachine, kKey).readString("A"), "old");
    ASSERT_TRUE(create(Hive::LocalMachine, kKey).writeString("A", "new"));

    EXPECT_EQ(readFile(m.dir().file("old-link")), before) << "the old file was written in place";
    EXPECT_EQ(openExisting(Hive::LocalMachine, kKey).readString("A"), "new");
    EXPECT_TRUE(strayTemps(m.machineHive()).empty());
}

TEST(RegistryCrash, WriterKilledMidWriteLeavesOldOrNewFile) {
    IsolatedMachine m;
    const size_t size = 100000;
    // Each round's child rewrites the 100000-byte payload in a loop using one letter per write,
    // 'a' + v % 26. It is killed after 3, 7 and then 11 ms.
    create(Hive::LocalMachine, kKey).writeString("Payload", std::string(size, 'a'));
    for (int round = 0; round < 3; ++round) {
        pid_t pid = fork();
        if (pid == 0) {
            RegKey key = *RegKey::openOrCreate(Hive::LocalMachine, kKey);
            // This loop never ends, so the child leaves only through SIGKILL, without running exit
            // handlers or destructors.
            for (int v = 1;; ++v) key.writeString("Payload", std::string(size, char('a' + v % 26)));
        }
        usleep(useconds_t(3000 + round * 4000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        EXPECT_TRUE(platform::hiveDiagnostics(Hive::LocalMachine).empty());
        std::string payload = openExisting(Hive::LocalMachine, kKey).readString("Payload");
        ASSERT_EQ(payload.size(), size);
        // A full-size payload of a single letter proves the file on disk was always a complete old
        // or new version, never a mix.
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos) << "a mixed payload";
    }
    // The lock died with its holder; the next writer proceeds and cleans up.
    ASSERT_TRUE(create(Hive::LocalMachine, kKey).writeString("After", "crash"));
    EXPECT_TRUE(strayTemps(m.machineHive()).empty());
}

TEST(RegistryCrash, ReadersNeverSeeAPartialFile) {
    IsolatedMachine m;
    RegKey key = create(Hive::LocalMachine, kKey);
    key.writeString("Payload", "start");
    key.writeDword("End", 0);
    std::atomic<bool> done{false};
    // The writer rewrites Payload 15 times with sizes from 20997 to 34955 bytes, while this thread
    // reads through its own handle. Each read must see both values in the file.
    std::thread writer([&] {
        RegKey w = create(Hive::LocalMachine, kKey);
        for (std::uint32_t i = 1; i <= 15; ++i) w.writeString("Payload", std::string(20000 + i * 997, 'x'));
        done = true;
    });
    int reads = 0;
    while (!done) {
        ASSERT_EQ(key.valueNames(), (std::vector<std::string>{"Payload", "End"})) << "after " << reads << " reads";
        ++reads;
    }
    writer.join();
    EXPECT_TRUE(platform::hiveDiagnostics(Hive::LocalMachine).empty());
}

// Many writers at once, each adding its own values: none may be lost.
void expectEveryValueLanded(int writers, int perWriter) {
    // Names are w<writer>_<j>, with odd j stored as a dword and even j as text, valued writer *
    // 1000 + j; writer 2 with j = 3, for instance, is dword 2003.
    RegKey key = openExisting(Hive::LocalMachine, kKey);
    EXPECT_EQ(key.valueNames().size(), size_t(writers * perWriter));
    for (int w = 0; w < writers; ++w)
        for (int j = 0; j < perWriter; ++j) {
            std::string name = "w" + std::to_string(w) + "_" + std::to_string(j);
            if (j % 2) EXPECT_EQ(key.readDword(name), std::uint32_t(w * 1000 + j)) << name;
            else EXPECT_EQ(key.readString(name), std::to_string(w * 1000 + j)) << name;
        }
    EXPECT_TRUE(platform::hiveDiagnostics(Hive::LocalMachine).empty());
    EXPECT_TRUE(strayTemps(platform::hiveFile(Hive::LocalMachine)).empty());
}

bool writeValues(int writer, int count) {
    for (int j = 0; j < count; ++j) {
        // Each value gets a fresh handle. It returns false at the first open or write that fails.
        auto key = RegKey::openOrCreate(Hive::LocalMachine, kKey);
        std::string name = "w" + std::to_string(writer) + "_" + std::to_string(j);
        std::uint32_t v = std::uint32_t(writer * 1000 + j);
        if (!key || !(j % 2 ? key->writeDword(name, v) : key->writeString(name, std::to_string(v)))) return false;
    }
    return true;
}

// 4 writers × 6 values each gives the 24 values expectEveryValueLanded counts.
constexpr int kWriters = 4, kPerWriter = 6;

TEST(RegistryConcurrency, WritersInSeveralProcessesLoseNothing) {
    IsolatedMachine m;
    // The pipe is a start gate: each child blocks in read until the parent closes both ends, when
    // every read sees end of file at once. An interrupted read is retried.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            close(gate[1]);
            char c;
            while (read(gate[0], &c, 1) < 0 && errno == EINTR) {}   // all start together
            _exit(writeValues(w, kPerWriter) ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child exits 0 only when all of its writes succeeded.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    expectEveryValueLanded(kWriters, kPerWriter);
}

TEST(RegistryConcurrency, WritersInSeveralThreadsLoseNothing) {
    IsolatedMachine m;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([w, &failures] { failures += writeValues(w, kPerWriter) ? 0 : 1; });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures, 0);
    expectEveryValueLanded(kWriters, kPerWriter);
}

}  // namespace
