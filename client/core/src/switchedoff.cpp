// The texts that say which administrator's setting switched a feature off.
#include <zentcore/switchedoff.h>

#include <zplatform/registry.h>
#include <zplatform/translate.h>

namespace zentcore {

namespace {

// The machine-wide hive's file, named in each hint as the place where the setting lies.
std::string settingsFile() { return platform::hiveFile(platform::Hive::LocalMachine); }

// Joins one member of every entry through the member pointer, separated by commas; features
// "Print" and "Export" give "Print, Export".
std::string listed(const std::vector<SwitchedOff>& off, std::string SwitchedOff::*field) {
    std::string text;
    for (const SwitchedOff& s : off) text += (text.empty() ? "" : ", ") + s.*field;
    return text;
}

}  // namespace

std::string SwitchedOffHint(std::string_view value) {
    return platform::FillArgs(
        platform::Translate("SwitchedOff", "Switched off by an administrator (setting %1 in %2)."),
        {value, settingsFile()});
}

std::string HintUnlessSwitchedOff(std::string_view hint, std::string_view value, bool on) {
    // When the feature is on, the hint passes through unchanged; when it is off, the administrator
    // note is added on its own line, or stands alone if the hint is empty.
    if (on) return std::string(hint);
    return hint.empty() ? SwitchedOffHint(value) : std::string(hint) + "\n" + SwitchedOffHint(value);
}

std::string SwitchedOffLine(const std::vector<SwitchedOff>& off) {
    // An empty list gives an empty line; more than one entry picks the plural "settings" wording,
    // with features and values listed in the same order.
    if (off.empty()) return {};
    const std::string text =
        off.size() > 1 ? platform::Translate("SwitchedOff", "Switched off by an administrator: %1 (settings %2 in %3).")
                       : platform::Translate("SwitchedOff", "Switched off by an administrator: %1 (setting %2 in %3).");
    return platform::FillArgs(text,
                              {listed(off, &SwitchedOff::feature), listed(off, &SwitchedOff::value), settingsFile()});
}

}  // namespace zentcore
