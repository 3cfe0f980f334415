/*
 * Fixture and checks for the desktop window tests. DesktopClient prepares a machine with archiving
 * on and thirty queued jobs, and start builds a WizardClient on that machine. Shown waits until a
 * window is exposed, framed and settled; InsideScreen compares its frame with the usable area of
 * the screen under that frame's centre and with the size its content asks for. Both report
 * failures with geometry written as width x height + x + y.
 */
#include "desktop_env.h"

#include "window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <sstream>
#include <string>

namespace desktoptest {

namespace {

std::string text(const QRect& r) {
    std::ostringstream out;
    // For example 800x600+0+28.
    out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    return out.str();
}

}  // namespace

DesktopClient::DesktopClient() {
    machine.setMachineDword("ArchiveDocs", 1);
    // Enough jobs to fill the main window's list.
    for (int n = 1; n <= 30; ++n)
        machine.writeJob("ztp_" + std::to_string(n), clienttest::JobDescription("Report " + std::to_string(n), 3, 1));
}

clienttest::WizardClient& DesktopClient::start() {
    // Replaces any earlier client; the machine, owned by the fixture, outlives it.
    client = std::make_unique<clienttest::WizardClient>(machine);
    return *client;
}

QRect UsableArea(const QWidget& window) {
    const auto frame = FrameOf(window);
    // The screen under the frame's centre is taken; with no frame, or no screen at that point, the
    // window's own screen is used.
    const QScreen* screen = frame ? QGuiApplication::screenAt(frame->center()) : nullptr;
    return (screen ? screen : window.screen())->availableGeometry();
}

::testing::AssertionResult Shown(QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (!QTest::qWaitForWindowExposed(&window)) return ::testing::AssertionFailure() << name << " was not shown";
    if (!testenv::waitUntil([&] { return FrameOf(window).has_value(); }))
        return ::testing::AssertionFailure() << name << " got no frame";
    // The window manager's last word on where it goes.
    testenv::waitUntil([] { return false; }, 150);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult InsideScreen(const QWidget& window) {
    const std::string name = window.objectName().toStdString();
    const auto frame = FrameOf(window);
    const QRect area = UsableArea(window);
    // A window with no frame fails as well.
    if (!frame || !area.contains(*frame))
        return ::testing::AssertionFailure() << name << " at " << (frame ? text(*frame) : "nowhere") << " is not inside "
                                             << text(area);
    // The needed size is capped by the area: a 900x700 hint in a 1024x540 area asks only for
    // 900x540.
    const QSize least = window.minimumSizeHint().boundedTo(area.size());
    if (window.width() < least.width() || window.height() < least.height())
        return ::testing::AssertionFailure() << name << " is " << window.width() << "x" << window.height()
                                             << ", smaller than its content's " << least.width() << "x"
                                             << least.height();
    return ::testing::AssertionSuccess() << name << " at " << text(*frame) << " inside " << text(area);
}

}  // namespace desktoptest
