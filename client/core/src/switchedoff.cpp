// The texts that say which administrator's setting switched a feature off.
#include <zentcore/switchedoff.h>

#include <zplatform/registry.h>

namespace zentcore {

namespace {

std::string settingsFile() { return platform::hiveFile(platform::Hive::LocalMachine); }

std::string listed(const std::vector<SwitchedOff>& off, std::string SwitchedOff::*field) {
    std::string text;
    for (const SwitchedOff& s : off) text += (text.empty() ? "" : ", ") + s.*field;
    return text;
}

}  // namespace

std::string SwitchedOffHint(std::string_view value) {
    return "Switched off by an administrator (setting " + std::string(value) + " in " + settingsFile() + ").";
}

std::string HintUnlessSwitchedOff(std::string_view hint, std::string_view value, bool on) {
    if (on) return std::string(hint);
    return hint.empty() ? SwitchedOffHint(value) : std::string(hint) + "\n" + SwitchedOffHint(value);
}

std::string SwitchedOffLine(const std::vector<SwitchedOff>& off) {
    if (off.empty()) return {};
    return "Switched off by an administrator: " + listed(off, &SwitchedOff::feature) + " (setting" +
           (off.size() > 1 ? "s " : " ") + listed(off, &SwitchedOff::value) + " in " + settingsFile() + ").";
}

}  // namespace zentcore
