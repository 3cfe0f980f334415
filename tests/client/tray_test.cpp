// A tray that appears after the client started, goes, and comes back: the
// watch tells, and the main window behaves as with a tray from the start.
#include "client_env.h"

#include "desktop/traywatch.h"

#include <QLabel>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using clienttest::waitUntil;
using ::testing::HasSubstr;
using zentclient::TrayProbe;
using zentclient::TrayWatch;

// A desktop whose tray the test starts and stops.
struct ScriptedDesktop {
    bool tray = false;
    bool iconMayBeMade = false;
    int looks = 0;
    TrayProbe probe() {
        return {[this] {
                    ++looks;
                    return tray;
                },
                [this] { return iconMayBeMade; }};
    }
};

TEST(TrayWatch, TellsATrayAtOnceAndItsGoingOnceItStayedAway) {
    ScriptedDesktop desktop;
    TrayWatch watch(desktop.probe(), 5, 4);
    QSignalSpy changes(&watch, &TrayWatch::changed);
    watch.start(false);
    ASSERT_TRUE(waitUntil([&] { return desktop.looks >= 3; }, 2000));
    EXPECT_EQ(changes.count(), 0) << "nothing to tell while nothing changes";

    desktop.tray = true;
    ASSERT_TRUE(waitUntil([&] { return changes.count() == 1; }, 2000));
    EXPECT_EQ(changes[0][0].toBool(), true);

    // Gone for fewer looks than the grace (a tray restarting): not told.
    desktop.tray = false;
    const int from = desktop.looks;
    ASSERT_TRUE(waitUntil([&] { return desktop.looks >= from + 2; }, 2000));
    desktop.tray = true;
    clienttest::spin(60);
    EXPECT_EQ(changes.count(), 1);

    desktop.tray = false;
    ASSERT_TRUE(waitUntil([&] { return changes.count() == 2; }, 2000));
    EXPECT_EQ(changes[1][0].toBool(), false);
    EXPECT_GE(desktop.looks - from, 2 + 4);
}

class LateTray : public ::testing::Test {
protected:
    LateTray() : watch(desktop.probe(), 5, 3) {
        client.trayWatch = &watch;
        client.start();
    }
    zentclient::TForm1& form() { return client.form(); }

    clienttest::ClientMachine machine;
    ScriptedDesktop desktop;
    TrayWatch watch;
    clienttest::Client client;
};

TEST_F(LateTray, TheIconIsAddedWhenATrayStartsAfterTheClientAndTheWindowGoesThere) {
    // At login the desktop's tray is not up yet.
    EXPECT_EQ(form().TrayIcon1, nullptr) << "no icon is made while only a later tray could take it";
    EXPECT_TRUE(form().withoutTray());
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(form().isMinimized());
    EXPECT_TRUE(form().TrayNote->isVisible());
    EXPECT_THAT(form().TrayNote->text().toStdString(), HasSubstr("No system tray"));

    desktop.iconMayBeMade = true;
    desktop.tray = true;
    ASSERT_TRUE(waitUntil([&] { return !form().withoutTray(); }, 2000));
    ASSERT_NE(form().TrayIcon1, nullptr);
    EXPECT_TRUE(form().TrayIcon1->isVisible());
    EXPECT_EQ(form().TrayIcon1->contextMenu(), form().TrayPopupMenu);
    EXPECT_FALSE(form().TrayNote->isVisible());
    EXPECT_FALSE(form().isVisible()) << "in the tray, as with a tray from the start";

    // From then on as with a tray from the start: restored and minimised
    // again, the window goes back into the tray.
    form().Restore1->trigger();
    EXPECT_TRUE(form().isVisible());
    form().showMinimized();
    EXPECT_TRUE(waitUntil([&] { return !form().isVisible(); }, 2000));
}

TEST_F(LateTray, ATrayThatGoesBringsTheWindowBackAndItsReturnTheIcon) {
    desktop.iconMayBeMade = true;
    desktop.tray = true;
    ASSERT_TRUE(waitUntil([&] { return !form().withoutTray() && !form().isVisible(); }, 2000));
    orloqt::TExtTrayIcon* icon = form().TrayIcon1;

    desktop.tray = false;
    ASSERT_TRUE(waitUntil([&] { return form().withoutTray(); }, 2000));
    EXPECT_TRUE(form().isVisible()) << "the window is the way to the client while there is no tray";
    EXPECT_TRUE(form().TrayNote->isVisible());
    EXPECT_FALSE(icon->isVisible());

    desktop.tray = true;
    ASSERT_TRUE(waitUntil([&] { return !form().withoutTray(); }, 2000));
    EXPECT_EQ(form().TrayIcon1, icon) << "the same icon, shown again";
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(form().isVisible());
}

TEST_F(LateTray, AWindowTheUserOpenedStaysWhenTheTrayComesBack) {
    desktop.iconMayBeMade = true;
    desktop.tray = true;
    ASSERT_TRUE(waitUntil([&] { return !form().withoutTray() && !form().isVisible(); }, 2000));
    form().Restore1->trigger();

    // The tray restarts while the user works in the window.
    desktop.tray = false;
    ASSERT_TRUE(waitUntil([&] { return form().withoutTray(); }, 2000));
    desktop.tray = true;
    ASSERT_TRUE(waitUntil([&] { return !form().withoutTray(); }, 2000));
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(form().TrayNote->isVisible());
}

}  // namespace
