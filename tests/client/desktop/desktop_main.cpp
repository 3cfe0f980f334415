// The client's windows on a desktop: the platform comes from the environment
// (ctest runs these tests offscreen on screens of given sizes, and on Xvfb
// under a window manager), not forced offscreen as in the other window tests.
#include "window_system.h"

#include "desktop_session.h"
#include "client_env.h"
#include "wait.h"

#include <QApplication>
#include <QScreen>
#include <QThread>

#include <gmock/gmock.h>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The page windows' browser engine refuses to start as root with its sandbox.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    ::testing::InitGoogleMock(&argc, argv);
    testenv::KeepSoftwareRendererLoaded();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    clienttest::HandleEventsWhileWaiting();
    if (QGuiApplication::platformName() == "xcb") {
        if (!desktoptest::WaitForWindowManager()) {
            std::cerr << "no window manager came up on " << qgetenv("DISPLAY").toStdString() << '\n';
            return 1;
        }
        // A panel takes the bottom of the screen, as on a desktop: the usable
        // area is smaller than the screen.
        if (!desktoptest::StartPanel(28) || !testenv::waitUntil([] {
                const QScreen* screen = QGuiApplication::primaryScreen();
                return screen->availableGeometry() != screen->geometry();
            }, 10000)) {
            std::cerr << "the panel took no room on the screen\n";
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
