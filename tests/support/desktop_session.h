// Private desktops for the tests that need a real window system: an X
// server (Xvfb), a Wayland compositor (weston, headless), a session bus, and
// programs run on them (trays, the client). Nothing of the machine's own
// desktop is used; a test skips where a program is not installed.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "test_env.h"

namespace testenv {

// Whether a program is found on PATH.
bool haveProgram(const std::string& name);

// A program running in the background, its environment the test's with
// `environment` ("NAME=value") put over it; stopped with SIGTERM (SIGKILL
// after a while) and waited for at the end.
class BackgroundProgram {
public:
    BackgroundProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
                      const std::string& output = "/dev/null");
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    bool running();
    void stop();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Keeps the software renderer of the graphics library loaded until the
// process ends: unloaded before the leak check runs, the allocations it
// keeps for the process's life would be reported from an unknown place
// instead of from it (and it is named in tests/lsan.supp). Call before the
// application object exists.
void KeepSoftwareRendererLoaded();

// The environment of a program with extra variables put over the test's own.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra);

// Xvfb on a free display, one screen of the size given.
class XDisplay {
public:
    explicit XDisplay(int width = 1280, int height = 800);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool started() const { return !name_.empty(); }
    const std::string& name() const { return name_; }   // ":N"
    // DISPLAY and Qt's X11 platform.
    std::vector<std::string> environment() const;

private:
    std::unique_ptr<BackgroundProgram> server_;
    std::string name_;
};

// weston's headless compositor with its desktop shell, drawing in memory,
// on a socket in a private runtime directory.
class WaylandDisplay {
public:
    explicit WaylandDisplay(int width = 1280, int height = 800);
    ~WaylandDisplay();
    WaylandDisplay(const WaylandDisplay&) = delete;
    WaylandDisplay& operator=(const WaylandDisplay&) = delete;

    bool started() const { return started_; }
    // XDG_RUNTIME_DIR, WAYLAND_DISPLAY and Qt's Wayland platform.
    std::vector<std::string> environment() const;
    // The whole screen as the compositor shows it, into a PNG file.
    bool screenshot(const std::string& pngFile) const;
    std::string log() const { return readFile(dir_.file("weston.log")); }

private:
    TempDir dir_;
    std::unique_ptr<BackgroundProgram> compositor_;
    bool started_ = false;
};

// A private D-Bus session bus.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    bool started() const { return !address_.empty(); }
    const std::string& address() const { return address_; }
    std::vector<std::string> environment() const { return {"DBUS_SESSION_BUS_ADDRESS=" + address_}; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

}  // namespace testenv
