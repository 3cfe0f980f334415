// zentctl settings: loads the settings as the client does at start-up and
// prints them, one Name=value per line; "complete" gives every machine
// setting the settings file lacks its installation default (what installing
// and upgrading the package do), "default" is the Preferences' Default then
// Save.
#include "commands.h"

#include <zentcore/machinedefaults.h>
#include <zentcore/preferences.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <iostream>

namespace zentctl {

namespace {

std::string settingsFile() { return platform::hiveFile(platform::Hive::LocalMachine); }

int notAdministrator() {
    std::cerr << "zentctl: only an administrator can change the machine settings: it takes write access to "
              << settingsFile() << "\n";
    return 1;
}

int printSettings() {
    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    for (const auto& problem : load.problems) std::cerr << "zentctl: skipped unreadable setting: " << problem << "\n";

    const zentcore::ClientSettings& s = load.settings;
    auto flag = [](bool on) { return on ? "1" : "0"; };
    std::cout << "AppDir=" << s.AppDir << "\n"
              << "FirstTempDir=" << s.FirstTempDir << "\n"
              << "JobDir=" << s.JobDir << "\n"
              << "ClientSaveDir=" << s.ClientSaveDir << "\n"
              << "UserSaveDir=" << s.UserSaveDir << "\n"
              << "UserName=" << s.UserName << "\n"
              << "IsAdmin=" << flag(s.IsAdmin) << "\n"
              << "Preview_En=" << flag(s.Preview_En) << "\n"
              << "Later_En=" << flag(s.Later_En) << "\n"
              << "Email_En=" << flag(s.Email_En) << "\n"
              << "WantsReceipt=" << flag(s.WantsReceipt) << "\n"
              << "ArchiveDocs=" << flag(s.ArchiveDocs) << "\n"
              << "SaveRqAddr=" << flag(s.SaveRqAddr) << "\n"
              << "AddrReadOnly=" << flag(s.AddrReadOnly) << "\n"
              << "LocalExport=" << flag(s.LocalExport) << "\n"
              << "ClientDelay=" << s.ClientDelay << "\n"
              << "Exit_En=" << flag(load.switches.exitEnabled) << "\n"
              << "Tools_En=" << flag(load.switches.toolsEnabled) << "\n";
    if (!load.mayGoOn) {
        std::cerr << "zentctl: the working or user save directory cannot be created\n";
        return 1;
    }
    return 0;
}

// What the package's installation and upgrade run: the administrator's
// values stay, the ones a new version brings (or an old file lacks) come in.
int completeSettings() {
    if (!platform::hiveWritable(platform::Hive::LocalMachine)) return notAdministrator();
    const auto added = zentcore::AddMissingMachineDefaults(zentcore::ApplicationDirectory());
    if (!added) {
        std::cerr << "zentctl: cannot write " << settingsFile() << ": " << platform::errorText(errno) << "\n";
        return 1;
    }
    for (const std::string& name : *added) std::cout << "added " << name << "\n";
    return 0;
}

// The Preferences window's Default then Save, without the window.
int defaultSettings() {
    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    zentcore::ClientSettings& s = load.settings;
    if (!s.IsAdmin) return notAdministrator();
    zentcore::PreferenceRows rows;
    zentcore::FillPreferenceRows(s, load.switches, rows);
    zentcore::ProposeDefaultPreferences(s.AppDir, rows);
    const zentcore::SaveResult result = zentcore::SavePreferences(rows, s, load.switches);
    if (result.outcome == zentcore::SaveOutcome::RowRefused) {
        std::cerr << "zentctl: " << zentcore::RowProblemText(result.problem, rows) << "\n";
        return 1;
    }
    if (result.outcome == zentcore::SaveOutcome::NotWritten) {
        std::cerr << "zentctl: cannot write " << settingsFile() << ": " << platform::errorText(errno) << "\n";
        return 1;
    }
    // As the client does after Save.
    if (!zentcore::MakeBaseDirectory(s.FirstTempDir)) {
        std::cerr << "zentctl: the working directory " << s.FirstTempDir << " cannot be made\n";
        return 1;
    }
    return 0;
}

}  // namespace

int cmdSettings(const Args& args) {
    if (args.empty()) return printSettings();
    if (args.size() == 1 && args[0] == "complete") return completeSettings();
    if (args.size() == 1 && args[0] == "default") return defaultSettings();
    return usageError("'settings' takes nothing, 'complete' or 'default'");
}

}  // namespace zentctl
