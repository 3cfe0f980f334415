// zentctl settings: the start-up load as the client does it, printed.
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {


TEST(ZentctlSettings, EmptyMachinePrintsTheDefaults) {
    testenv::IsolatedMachine machine;
    auto result = testenv::zentctl({"settings"});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    // The defaults derive from the real directory of the executable; canonical resolves symbolic
    // links.
    std::string appDir = std::filesystem::canonical(testenv::zentctlPath()).parent_path().string();
    std::string user = platform::userName();
    // An empty user name becomes "Default" in the expected paths and in UserName.
    if (user.empty()) user = "Default";
    EXPECT_EQ(result.out,
              "AppDir=" + appDir + "\n"
              "FirstTempDir=" + appDir + "/PSTemp\n"
              "JobDir=" + appDir + "/PSTemp\n"
              "ClientSaveDir=" + appDir + "/userdata\n"
              "UserSaveDir=" + appDir + "/userdata/" + user + "\n"
              "UserName=" + user + "\n"
              "IsAdmin=1\n"
              "Preview_En=0\n"
              "Later_En=0\n"
              "Email_En=0\n"
              "WantsReceipt=0\n"
              "ArchiveDocs=0\n"
              "SaveRqAddr=0\n"
              "AddrReadOnly=0\n"
              "LocalExport=0\n"
              "ClientDelay=0\n"
              "Exit_En=1\n"
              "Tools_En=1\n");
    EXPECT_EQ(result.err, "");
}

TEST(ZentctlSettings, FailsWhenTheWorkingDirectoryCannotBeMade) {
    testenv::IsolatedMachine machine;
    // A plain file named "plain" makes "plain/work" impossible to create as a directory.
    testenv::writeFile(machine.dir().file("plain"), "");
    auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, "SOFTWARE\\ORLO Vestra\\Zentrope Client");
    ASSERT_TRUE(key && key->writeString("FirstTempDir", machine.dir().file("plain/work")));

    auto result = testenv::zentctl({"settings"});
    EXPECT_EQ(result.exitCode, 1);
    // The settings are still printed before the failure is reported with exit 1.
    EXPECT_NE(result.out.find("FirstTempDir=" + machine.dir().file("plain/work") + "\n"), std::string::npos);
    EXPECT_NE(result.err.find("cannot be created"), std::string::npos) << result.err;
}

TEST(ZentctlSettings, ReportsUnreadableLinesAndGoesOn) {
    testenv::IsolatedMachine machine;
    // A hive file with one unreadable line between valid ones; the value after it still loads and
    // the run exits 0.
    testenv::writeFile(machine.machineHive(),
                       "REGEDIT4\n\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\n"
                       "\"FirstTempDir\"=\"" + machine.dir().file("work") + "\"\n"
                       "\"ClientSaveDir\"=\"" + machine.dir().file("save") + "\"\n"
                       "garbage here\n"
                       "\"ClientDelay\"=\"250\"\n");
    auto result = testenv::zentctl({"settings"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("ClientDelay=250\n"), std::string::npos);
    EXPECT_NE(result.err.find("garbage here"), std::string::npos) << result.err;
}

TEST(ZentctlSettings, RejectsArguments) {
    testenv::IsolatedMachine machine;
    // Any extra argument is a usage error, exit 2.
    EXPECT_EQ(testenv::zentctl({"settings", "extra"}).exitCode, 2);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// zentctl in a program directory of its own that ships machine defaults, as
// the package lays it out; the shipped file is the package's, with the two
// directories moved into the test's machine.
class InstalledLayout {
public:
    // Copies zentctl and the shared libraries into a fresh program directory and writes the
    // package's defaults file there, with its two paths replaced by directories in the test
    // machine.
    explicit InstalledLayout(const testenv::IsolatedMachine& machine)
        : work(machine.dir().file("spool")), save(machine.dir().file("lib")) {
        for (const auto& entry : fs::directory_iterator(testenv::binDir())) {
            const std::string name = entry.path().filename().string();
            if (name == "zentctl" || name.ends_with(".so")) fs::copy_file(entry.path(), app.file(name));
        }
        fs::create_directories(app.file("data"));
        // replace fails the test if a path is missing from the shipped file.
        std::string shipped = testenv::readFile(testenv::sourceDir() + "/packaging/machine.reg");
        replace(shipped, "/var/spool/zentrope", work);
        replace(shipped, "/var/lib/zentrope", save);
        testenv::writeFile(app.file("data/machine-defaults.reg"), shipped);
    }
    testenv::ProcessResult zentctl(std::vector<std::string> args) const {
        // Runs the copied executable, not the one in the build directory, so the program directory
        // is app.
        args.insert(args.begin(), app.file("zentctl"));
        return testenv::run(args);
    }

    // Declared before work and save and default-constructed first, so it exists when the
    // constructor body copies into it.
    testenv::TempDir app;
    const std::string work, save;

private:
    // Replaces only the first occurrence; when what is missing, the ASSERT fails the test and
    // returns from this helper with text unchanged.
    static void replace(std::string& text, const std::string& what, const std::string& with) {
        const auto at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), with);
    }
};

std::string machineValue(const std::string& name) {
    auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, "SOFTWARE\\ORLO Vestra\\Zentrope Client");
    // "(no key)" and "(absent)" tell a missing key from a missing value.
    return key ? key->tryReadString(name).value_or("(absent)") : "(no key)";
}

TEST(ZentctlSettings, AnInstallationStartsFromCompletesWithAndResetsToItsShippedDefaults) {
    testenv::IsolatedMachine machine;
    const InstalledLayout installed(machine);
    const std::string key = "SOFTWARE\\ORLO Vestra\\Zentrope Client";

    // Settings without directories: the installation's own, never one in
    // the program directory.
    auto result = installed.zentctl({"settings"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("FirstTempDir=" + installed.work + "\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Preview_En=0\n"), std::string::npos) << "an absent switch is off";
    // A plain settings run stores the installation's working directory in the machine key.
    EXPECT_EQ(machineValue("FirstTempDir"), installed.work);
    // No working directory was created inside the program directory.
    EXPECT_FALSE(fs::exists(installed.app.file("PSTemp")));

    // What the package's installation runs: every setting comes in.
    result = installed.zentctl({"settings", "complete"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("added Preview_En\n"), std::string::npos) << result.out;
    // FirstTempDir was already stored by the first run, so complete does not add it again.
    EXPECT_EQ(result.out.find("added FirstTempDir"), std::string::npos) << "already there";
    result = installed.zentctl({"settings"});
    for (const char* line : {"Preview_En=1", "Later_En=1", "Email_En=1", "WantsReceipt=1", "ArchiveDocs=1",
                             "SaveRqAddr=1", "AddrReadOnly=0", "LocalExport=1", "Exit_En=1", "Tools_En=1"})
        EXPECT_NE(result.out.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << result.out;

    // An upgrade: the administrator's values stay, what is missing comes back.
    ASSERT_EQ(testenv::zentctl({"reg", "set", "HKLM", key, "ClientDelay", "7"}).exitCode, 0);
    ASSERT_EQ(testenv::zentctl({"reg", "delete", "HKLM", key, "Later_En"}).exitCode, 0);
    result = installed.zentctl({"settings", "complete"});
    // Only the deleted value comes back; ClientDelay keeps the administrator's 7.
    EXPECT_EQ(result.out, "added Later_En\n");
    EXPECT_EQ(machineValue("ClientDelay"), "7");
    EXPECT_EQ(machineValue("Later_En"), "1");

    // The Preferences' Default then Save: the installation's working
    // directory again, every switch at its default.
    ASSERT_EQ(testenv::zentctl({"reg", "set", "HKLM", key, "FirstTempDir", machine.dir().file("elsewhere")}).exitCode, 0);
    // Written as a dword, to be reset to the shipped 1 by default.
    ASSERT_EQ(testenv::zentctl({"reg", "set", "HKLM", key, "Preview_En", "0", "--dword"}).exitCode, 0);
    result = installed.zentctl({"settings", "default"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(machineValue("FirstTempDir"), installed.work);
    EXPECT_EQ(machineValue("Preview_En"), "1");
    // default also resets ClientDelay from 7 to 0, while ClientSaveDir keeps the installation's
    // save directory.
    EXPECT_EQ(machineValue("ClientDelay"), "0");
    EXPECT_EQ(machineValue("ClientSaveDir"), installed.save) << "Default leaves the save base";

    // An unknown settings subcommand is a usage error, exit 2.
    EXPECT_EQ(installed.zentctl({"settings", "reset"}).exitCode, 2);
}

}  // namespace
