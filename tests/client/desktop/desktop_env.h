// What the desktop tests share: a client with a queue of jobs on a machine of
// its own, and the checks of a window as the user sees it.
#pragma once

#include "wizard_env.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>

class QWidget;

namespace desktoptest {

class DesktopClient : public ::testing::Test {
protected:
    DesktopClient();
    clienttest::WizardClient& start();

    clienttest::ClientMachine machine;
    std::unique_ptr<clienttest::WizardClient> client;
};

// The usable area of the screen the window is on.
QRect UsableArea(const QWidget& window);
// Shown as the user sees it: exposed and, under a window manager, framed.
::testing::AssertionResult Shown(QWidget& window);
// Its frame lies wholly inside the usable area of its screen, and it is as
// large as its content needs where that area has the room.
::testing::AssertionResult InsideScreen(const QWidget& window);

}  // namespace desktoptest
