// Where the user left a window, kept per user beside the column widths: the
// value "<window>Placement" of kClientKey in the user hive ("Form1Placement",
// "UserFormPlacement"), the text "x,y,width,height,maximised".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentcore {

struct WindowPlacement {
    int x = 0;        // the frame's left edge, in the desktop's coordinates
    int y = 0;        // the frame's top edge
    int width = 0;    // the window's inside, without the frame
    int height = 0;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

// "120,80,1180,420,0".
std::string FormatWindowPlacement(const WindowPlacement& placement);
// Five decimal integers separated by ','; a size of at least 1 by 1 and no
// coordinate beyond what a desktop can hold. Anything else is no placement.
std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text);

// The user's value of the window named (its object name); none when absent
// or unreadable.
std::optional<WindowPlacement> ReadWindowPlacement(std::string_view window);
bool WriteWindowPlacement(std::string_view window, const WindowPlacement& placement);

}  // namespace zentcore
