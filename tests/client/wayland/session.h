// The desktop session the desktop tests run in: weston's headless Wayland
// compositor and a private session bus, started by the test program before
// its application object (the window system is chosen then, once).
#pragma once

#include "desktop_session.h"

#include <string>

namespace clienttest {

struct DesktopSession {
    testenv::WaylandDisplay* display = nullptr;   // null where weston is not installed
    testenv::SessionBus* bus = nullptr;           // null where dbus-daemon is not installed
    // Where the pictures of the session go: $ZENTROPE_SCREENSHOT_DIR when
    // set (scripts/screenshots.sh), else a directory of the run.
    std::string pictures;
};

DesktopSession& session();

// Takes a picture of the whole screen into the pictures directory.
bool screenshot(const std::string& name);

}  // namespace clienttest
