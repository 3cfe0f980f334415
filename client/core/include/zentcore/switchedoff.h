// Why a control is greyed: an administrator switched its feature off in the
// machine settings. The texts name the setting and the settings file, so a
// user knows whom to ask and the administrator what to change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentcore {

struct SwitchedOff {
    std::string feature;   // as the user knows it: "Preview"
    std::string value;     // the machine setting: "Preview_En"
};

// For one control: "Switched off by an administrator (setting Preview_En in
// /etc/zentrope/machine.reg)."
std::string SwitchedOffHint(std::string_view value);

// A control's own hint followed by the switched-off reason on a line of its
// own when off; the hint alone when on.
std::string HintUnlessSwitchedOff(std::string_view hint, std::string_view value, bool on);

// One line for a window: "Switched off by an administrator: Preview, Later
// (settings Preview_En, Later_En in /etc/zentrope/machine.reg)." Empty when
// nothing is off.
std::string SwitchedOffLine(const std::vector<SwitchedOff>& off);

}  // namespace zentcore
