// The real client on an X server started before the desktop's tray, as at a
// login whose autostart is quicker than the panel: its window is up until
// the tray comes, then its icon is in the tray and the window with it; a
// tray that goes and comes back gets the icon again.
#include "client_process.h"
#include "desktop_session.h"

#include <zentcore/settings.h>
#include <zplatform/registry.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

namespace {

using clienttest::ClientProcess;
using testenv::BackgroundProgram;
using testenv::XDisplay;

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Whether the tray's panel holds a window of the client: its icon, embedded.
bool iconInTray(const XDisplay& x) {
    std::istringstream tree(testenv::run({"xwininfo", "-display", x.name(), "-root", "-tree"}).out);
    std::string line;
    std::size_t panelIndent = std::string::npos;
    while (std::getline(tree, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (panelIndent != std::string::npos && indent <= panelIndent) panelIndent = std::string::npos;
        if (line.find("\"panel\": (") != std::string::npos) panelIndent = indent;
        if (panelIndent != std::string::npos && line.find("(\"zentclient\" \"Zentrope Client\")") != std::string::npos)
            return true;
    }
    return false;
}

bool windowShown(const XDisplay& x) {
    const auto info = testenv::run({"xwininfo", "-display", x.name(), "-name", "Zentrope Control Center"});
    return info.out.find("Map State: IsViewable") != std::string::npos;
}

TEST(TrayOnX11, TheIconGoesIntoATrayThatStartsAfterTheClientAndIntoItAgainAfterARestart) {
    for (const char* program : {"Xvfb", "trayer", "xwininfo"})
        if (!testenv::haveProgram(program)) GTEST_SKIP() << program << " is not installed";
    testenv::IsolatedMachine machine;
    const std::string jobs = machine.dir().file("jobs");
    std::filesystem::create_directories(jobs);
    platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey)->writeString("FirstTempDir", jobs);
    XDisplay x;
    ASSERT_TRUE(x.started());

    ClientProcess client(x.environment());
    ASSERT_TRUE(client.waitReady()) << client.output();
    // No tray yet: the window is the way to the client.
    EXPECT_TRUE(waitFor([&] { return windowShown(x); }, 5000));
    EXPECT_FALSE(iconInTray(x));

    {
        BackgroundProgram tray({"trayer", "--align", "right"}, x.environment());
        EXPECT_TRUE(waitFor([&] { return iconInTray(x) && !windowShown(x); }, 10000))
            << "the icon is added and the window goes with it";

        tray.stop();
        EXPECT_TRUE(waitFor([&] { return windowShown(x); }, 10000)) << "without the tray the window comes back";
    }
    BackgroundProgram tray({"trayer", "--align", "right"}, x.environment());
    EXPECT_TRUE(waitFor([&] { return iconInTray(x) && !windowShown(x); }, 10000)) << "the tray restarted";

    EXPECT_EQ(client.terminate(), 0) << client.output();
}

}  // namespace
