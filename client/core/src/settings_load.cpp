// The start-up load of the client's settings.
#include <zentcore/settings.h>

#include <zentcore/machinedefaults.h>

#include <zcodec/userdirs.h>
#include <zcodec/utilities.h>
#include <zplatform/fd.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <optional>

namespace zentcore {

namespace {

using platform::Hive;
using platform::RegKey;

std::string currentUserName() {
    errno = 0;
    std::string name = platform::userName();
    if (name.empty()) {
        // A failed lookup is reported; either way the user gets the shared
        // "Default" save directory rather than the base directory itself.
        if (const int error = errno; error != 0) {
            const std::string caption = platform::Translate("Settings", "Could not get user name.");
            errno = error;   // the report tells the reason from it
            encdec::GetErrorMessage(0, caption, -1);
        }
        name = "Default";
    }
    return name;
}

// A flag reads as true for any non-zero number; a value that holds no number
// leaves the flag as it was.
void readFlag(const RegKey& key, std::string_view name, bool& flag) {
    if (!key.valueExists(name)) return;
    // Any non-zero dword is on, 0x80000000 and above included; a number kept
    // as text counts too.
    if (auto dword = key.readDword(name)) flag = *dword != 0;
    else if (auto number = encdec::ParseInt(key.readString(name))) flag = *number != 0;
}

void writeMissingDirectoryDefaults(const ClientSettings& s) {
    auto key = RegKey::openOrCreate(Hive::LocalMachine, kClientKey);
    if (!key) return;
    if (!key->valueExists("FirstTempDir")) key->writeString("FirstTempDir", s.FirstTempDir);
    if (!key->valueExists("ClientSaveDir")) key->writeString("ClientSaveDir", s.ClientSaveDir);
}

void readMachineValues(ClientSettings& s, MenuSwitches& switches) {
    auto key = RegKey::openReadOnly(Hive::LocalMachine, kClientKey);
    if (!key) return;
    if (auto dir = key->tryReadString("FirstTempDir")) s.FirstTempDir = *dir;
    if (auto dir = key->tryReadString("ClientSaveDir")) s.ClientSaveDir = *dir;
    if (key->valueExists("ClientDelay")) {
        // A negative delay would make the transmission wait for weeks.
        auto delay = encdec::ParseInt(key->readString("ClientDelay"));
        s.ClientDelay = delay && *delay > 0 ? *delay : 0;
    }
    readFlag(*key, "Preview_En", s.Preview_En);
    readFlag(*key, "Later_En", s.Later_En);
    readFlag(*key, "Email_En", s.Email_En);
    readFlag(*key, "WantsReceipt", s.WantsReceipt);
    readFlag(*key, "Tools_En", switches.toolsEnabled);
    readFlag(*key, "Exit_En", switches.exitEnabled);
    readFlag(*key, "ArchiveDocs", s.ArchiveDocs);
    readFlag(*key, "SaveRqAddr", s.SaveRqAddr);
    readFlag(*key, "AddrReadOnly", s.AddrReadOnly);
    readFlag(*key, "LocalExport", s.LocalExport);
}

}  // namespace

std::string ApplicationDirectory() {
    const std::string exe = platform::executablePath();
    const std::size_t slash = exe.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return exe.substr(0, slash);
}

bool MakeBaseDirectory(const std::string& path) {
    if (path.empty() || platform::directoryExists(path)) return platform::directoryExists(path);
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) platform::forceDirectories(path.substr(0, slash));
    // Private from its first moment, whatever the umask; root's is then
    // opened for passing through, on the very directory it made.
    if (::mkdir(path.c_str(), 0700) == 0 && ::geteuid() == 0) {
        const platform::UniqueFd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (dir.ok()) ::fchmod(dir.get(), 0711);
    }
    return platform::directoryExists(path);
}

SettingsLoad LoadClientSettings() {
    SettingsLoad load;
    ClientSettings& s = load.settings;
    s.AppDir = ApplicationDirectory();
    s.UserName = currentUserName();
    s.IsAdmin = platform::hiveWritable(Hive::LocalMachine);
    // The installation's own directories: an installed client whose
    // settings lack them must not make its working directory in its
    // program directory.
    const MachineDefaults defaults(s.AppDir);
    s.FirstTempDir = defaults.text("FirstTempDir");
    s.ClientSaveDir = defaults.text("ClientSaveDir");

    if (s.IsAdmin) writeMissingDirectoryDefaults(s);
    readMachineValues(s, load.switches);
    load.problems = platform::hiveDiagnostics(Hive::LocalMachine);

    if (!MakeBaseDirectory(s.FirstTempDir)) return load;
    load.mayGoOn = true;
    load.notes = ResolveUserDirectories(s);
    return load;
}

std::vector<std::string> ResolveUserDirectories(ClientSettings& s) {
    std::vector<std::string> notes;
    auto note = [&](std::string text) {
        std::cerr << "zentrope: " << text << "\n";
        notes.push_back(std::move(text));
    };
    std::string why;
    // The directories are named by the login name, as the print system's
    // side names them; "Default" stands in only for the save directory.
    const std::string login = platform::userName();
    s.JobDir.clear();
    using platform::FillArgs;
    using platform::Translate;
    if (login.empty()) {
        note(Translate("Settings", "your login name is unknown: print jobs cannot reach you"));
    } else if (auto dir = encdec::OwnJobDirectory(s.FirstTempDir, login, why)) {
        s.JobDir = *dir;
    } else {
        note(errno == ENOENT ? FillArgs(Translate("Settings",
                                                  "your job directory in %1 is made when you first print "
                                                  "to Zentrope (%2)"),
                                        {s.FirstTempDir, why})
                             : FillArgs(Translate("Settings", "print jobs cannot reach you: %1"), {why}));
    }
    // A private setup makes its own base; a shared one is the system's.
    MakeBaseDirectory(s.ClientSaveDir);
    s.UserSaveDir.clear();
    if (auto dir = encdec::OwnUserDirectory(s.ClientSaveDir, s.UserName, why)) {
        s.UserSaveDir = *dir;
    } else {
        // The archive holds the user's documents: with no directory of the
        // user's own, nothing is copied anywhere.
        note(errno == ENOENT ? FillArgs(Translate("Settings",
                                                  "your save directory in %1 is made when you first "
                                                  "print to Zentrope; until then nothing is archived (%2)"),
                                        {s.ClientSaveDir, why})
                             : FillArgs(Translate("Settings", "nothing is archived: %1"), {why}));
    }
    return notes;
}

}  // namespace zentcore
