// Document names that would act on a terminal printed as they are, and what
// zentctl shows of them instead.
#pragma once

#include <string>
#include <vector>

namespace terminaltest {

struct HostileName {
    std::string raw;     // as the print system handed it over
    std::string shown;   // as a listing shows it
};

inline const std::vector<HostileName>& hostileNames() {
    static const std::vector<HostileName> names = {
        // Sets the window title and clears the screen.
        {"Q3 \x1b]0;owned\x07\x1b[2J report", "Q3 \\x1b]0;owned\\x07\\x1b[2J report"},
        // A CSI as UTF-8 encodes it, and as a lone byte a Latin-1 terminal takes for one.
        {"red \xc2\x9b" "31m text", "red \\u009b31m text"},
        {"lone \x9b" "31m byte", "lone \\x9b31m byte"},
        {"del\x7f and tab\there", "del\\x7f and tab\\x09here"},
        // Nothing to show differently: UTF-8 text and a spelled-out escape.
        {"Bücher ½ \\x1b", "Bücher ½ \\x1b"},
    };
    return names;
}

// Whether output holds anything a terminal acts on besides tab and line
// feed: a C0 control, DEL, or a C1 control encoded as UTF-8.
inline bool actsOnTerminal(const std::string& output) {
    for (std::size_t i = 0; i < output.size(); ++i) {
        const auto c = static_cast<unsigned char>(output[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < output.size() && static_cast<unsigned char>(output[i + 1]) < 0xA0) return true;
    }
    return false;
}

}  // namespace terminaltest
