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
    printError(FillArgs(
        Translate("Zentctl", "only an administrator can change the machine settings: it takes write access to %1"),
        {settingsFile()}));
    return 1;
}

int cannotWrite() {
    printError(FillArgs(Translate("Zentctl", "cannot write %1: %2"), {settingsFile(), platform::errorText(errno)}));
    return 1;
}

int printSettings() {
    zentcore::SettingsLoad load = zentcore::LoadClientSettings();
    for (const auto& problem : load.problems)
        printError(FillArgs(Translate("Zentctl", "skipped unreadable setting: %1"), {problem}));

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
        printError(Translate("Zentctl", "the working or user save directory cannot be created"));
        return 1;
    }
    return 0;
}

// What the package's installation and upgrade run: the administrator's
// values stay, the ones a new version brings (or an old file lacks) come in.
int completeSettings() {
    if (!platform::hiveWritable(platform::Hive::LocalMachine)) return notAdministrator();
    const auto added = zentcore::AddMissingMachineDefaults(zentcore::ApplicationDirectory());
    if (!added) return cannotWrite();
    for (const std::string& name : *added) std::cout << FillArgs(Translate("Zentctl", "added %1"), {name}) << "\n";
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
        printError(zentcore::RowProblemText(result.problem, rows));
        return 1;
    }
    if (result.outcome == zentcore::SaveOutcome::NotWritten) return cannotWrite();
    // As the client does after Save.
    if (!zentcore::MakeBaseDirectory(s.FirstTempDir)) {
        printError(FillArgs(Translate("Zentctl", "the working directory %1 cannot be made"), {s.FirstTempDir}));
        return 1;
    }
    return 0;
}

}  // namespace

int cmdSettings(const Args& args) {
    if (args.empty()) return printSettings();
    if (args.size() == 1 && args[0] == "complete") return completeSettings();
    if (args.size() == 1 && args[0] == "default") return defaultSettings();
    return usageError(Translate("Zentctl", "'settings' takes nothing, 'complete' or 'default'"));
}

}  // namespace zentctl
