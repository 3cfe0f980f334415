// The desktop tests run the client's windows under a real, headless Wayland
// compositor with a session bus of their own. Without weston the tests skip.
#include "session.h"
#include "desktop_session.h"
#include "client_env.h"
#include "wait.h"

#include <QApplication>
#include <QThread>

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace clienttest {

// A function-local static: one session, made on first use and shared by main and the tests; its
// pointers stay null unless main saw the service start.
DesktopSession& session() {
    static DesktopSession s;
    return s;
}

bool screenshot(const std::string& name) {
    // With no compositor running, this returns false and takes no picture.
    return session().display && session().display->screenshot(session().pictures + "/" + name);
}

}  // namespace clienttest

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    testenv::KeepSoftwareRendererLoaded();
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    auto display = std::make_unique<testenv::WaylandDisplay>();
    auto bus = std::make_unique<testenv::SessionBus>();
    testenv::TempDir pictures;
    auto& s = clienttest::session();
    const char* dir = std::getenv("ZENTROPE_SCREENSHOT_DIR");
    // An empty variable counts as unset, so the pictures go to the run's temporary directory.
    s.pictures = dir && *dir ? dir : pictures.path();
    if (display->started()) {
        s.display = display.get();
        // putenv keeps the pointer it is given, so each entry is copied into memory that lasts as
        // long as the process.
        for (const auto& entry : display->environment()) putenv(strdup(entry.c_str()));
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (bus->started()) {
        s.bus = bus.get();
        setenv("DBUS_SESSION_BUS_ADDRESS", bus->address().c_str(), 1);
    }
    int code = 0;
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        clienttest::HandleEventsWhileWaiting();
        code = RUN_ALL_TESTS();
    }
    return code;
}
