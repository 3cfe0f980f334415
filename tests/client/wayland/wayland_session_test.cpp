// The client in a Wayland session (weston's headless compositor), where
// windows cannot place or raise themselves and a tray, if any, is a
// StatusNotifier host on the session bus: the window without a tray, a job
// from the hand-off through the wizard and the server to delivery, and a
// tray that starts after the client.
#include "session.h"

#include "client_env.h"
#include "reference_server.h"

#include "wizard/tuserform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using clienttest::screenshot;
using clienttest::session;
using clienttest::waitUntil;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// A print server whose printer needs no sign-in: the engine of the sign-in
// page does not run on a compositor that draws in memory without a GPU.
const char kServer[] = R"({
  "server_info": ["Wayland server", "1.0", "127.0.0.1", "EUR"],
  "first_session": 4001,
  "printers": [{"name": "laser", "description": {"PRMODEL": "Mono laser", "PRPAGE": 9, "MAXPAGES": 50}}]
})";

TEST(WaylandSession, AJobGoesFromTheHandOffThroughTheWizardToTheServer) {
    if (!session().display) GTEST_SKIP() << "weston is not installed";
    clienttest::ClientMachine machine;
    machine.usePackagedSettings();   // a fresh installation
    testenv::ReferenceServer server{kServer};
    clienttest::Client client;
    client.useRealClock = true;
    client.start();
    auto& form = client.form();
    ASSERT_FALSE(form.ending());

    // No tray in this session: the window is the way to the client.
    EXPECT_TRUE(form.withoutTray());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.TrayNote->isVisible());

    // An application prints: the hand-off tells the running client.
    const std::string document = machine.machine.dir().file("report.ps");
    testenv::writeFile(document, "%!PS-Adobe-3.0\n%%Pages: 2\n(one) show showpage (two) show showpage\n");
    const auto handOff = testenv::zentctl({"submit", document, "--doc", "Quarterly report", "--pages", "2", "--papersize", "9"});
    ASSERT_EQ(handOff.exitCode, 0) << handOff.err;

    // The queue hands it to the wizard, which asks for the user's attention
    // (a headless compositor has no keyboard to give it, so only its
    // showing can be seen here).
    auto& wizard = client.windows->userForm();
    ASSERT_TRUE(waitUntil([&] { return wizard.isVisible() && wizard.currentJob(); }, 10000));
    EXPECT_TRUE(wizard.windowHandle()->isExposed() || waitUntil([&] { return wizard.windowHandle()->isExposed(); }, 5000))
        << "the compositor shows the wizard";
    EXPECT_EQ(wizard.windowTitle().toStdString(), "Zentrope: Quarterly report");
    wizard.ComboBox1->setEditText(QString::fromStdString("laser@" + server.address()));
    clienttest::spin(300);
    EXPECT_TRUE(screenshot("wayland-wizard.png"));

    // GO: the printer check, the session, and the job leaves.
    wizard.BitBtnNext->click();
    EXPECT_FALSE(wizard.isVisible()) << "the job was sent";
    for (const auto& call : client.prompter.calls) ADD_FAILURE() << call.caption << ": " << call.text;

    // The queue collects the outcome: delivered, and gone from the list.
    EXPECT_TRUE(waitUntil([&] { return form.JobQueue.empty(); }, 30000));
    EXPECT_TRUE(server.logShows("CONFIRM"));
    int delivered = 0;
    for (const auto& entry : fs::directory_iterator(server.spoolDir())) {
        ++delivered;
        EXPECT_THAT(testenv::readFile(entry.path().string() + "/meta.json"), HasSubstr("Quarterly report"));
    }
    EXPECT_EQ(delivered, 1);
    form.raise();
    clienttest::spin(300);
    EXPECT_TRUE(screenshot("wayland-delivered.png"));
}

TEST(WaylandSession, AStatusNotifierTrayThatStartsAfterTheClientGetsItsIcon) {
    if (!session().display || !session().bus) GTEST_SKIP() << "weston or dbus-daemon is not installed";
    clienttest::ClientMachine machine;
    clienttest::Client client;
    client.start();
    auto& form = client.form();
    EXPECT_EQ(form.TrayIcon1, nullptr) << "nothing of the tray is touched before a tray can take it";
    EXPECT_TRUE(form.withoutTray());
    EXPECT_TRUE(form.isVisible());

    testenv::TempDir dir;
    testenv::BackgroundProgram tray({testenv::binDir() + "/statusnotifier_tray_host"}, {}, dir.file("tray.log"));
    ASSERT_TRUE(waitUntil([&] { return !form.withoutTray(); }, 10000)) << testenv::readFile(dir.file("tray.log"));
    ASSERT_NE(form.TrayIcon1, nullptr);
    EXPECT_TRUE(form.TrayIcon1->isVisible());
    EXPECT_FALSE(form.isVisible()) << "the window went into the tray";
    EXPECT_TRUE(waitUntil([&] { return testenv::readFile(dir.file("tray.log")).find("item ") != std::string::npos; },
                          5000))
        << "the tray took the client's item: " << testenv::readFile(dir.file("tray.log"));
}

}  // namespace
