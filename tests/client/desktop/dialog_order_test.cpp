// Under a window manager: dialogs opened from the wizard stay above it, also
// while it stays on top with a new job: a message box, the authentication
// dialog, and the receipt after the sign-in, which the wizard coming back with
// the next job does not cover.
#include "desktop_env.h"
#include "htmlpage_browser.h"
#include "reference_server.h"
#include "window_system.h"

#include "auth/tselauth.h"
#include "shell/qtprompter.h"

#include <zplatform/prompter.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using desktoptest::StackedAbove;
using testenv::waitUntil;

const char kServerConfig[] = R"({
  "server_info": ["Desktop server", "1.0", "127.0.0.1", "EUR"],
  "auth_methods": {"Account": {"steps": [
    {"result": 2, "page": "login.htm"},
    {"result": 1, "require": {"user": "ann", "password": "demo"}, "fail_result": 0}]}},
  "printers": [{"name": "paid", "description": {"AUTHNAME": ["Account"], "PAGEPRICE": ["0.10"],
                                                "MINCHARGE": ["0"], "TAX": ["0"]}}]
})";

const char kLoginPage[] = R"(<html><body><form method="post" action="http://127.0.0.1:9/account">
<input name="user" id="user"><input type="password" name="password" id="password">
<input type="submit" id="send" value="Sign in"></form></body></html>)";

class DialogOrder : public desktoptest::DesktopClient {
protected:
    void SetUp() override {
        if (!desktoptest::UnderWindowManager()) GTEST_SKIP() << "the stacking of windows needs a window manager";
        machine.setMachineDword("WantsReceipt", 1);
    }
    testenv::ReferenceServer server{kServerConfig, {{"login.htm", kLoginPage}}};
};

TEST_F(DialogOrder, AMessageBoxComesAboveTheWizardStayingOnTop) {
    auto& c = start();
    c.pass();
    ASSERT_TRUE(desktoptest::Shown(c.wizard()));
    ASSERT_TRUE(c.wizard().staysOnTop());
    zentclient::QtPrompter boxes;
    platform::ScopedPrompter scoped(boxes);
    bool above = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        above = desktoptest::Shown(*box) && waitUntil([&] { return StackedAbove(*box, c.wizard()); }, 3000);
        box->accept();
    });
    platform::prompter().warn("Zentrope Client", "A message from the queue");
    EXPECT_TRUE(above);
}

TEST_F(DialogOrder, TheReceiptStaysAboveTheWizardThatComesBackWithTheNextJob) {
    auto& c = start();
    c.pass();
    ASSERT_TRUE(desktoptest::Shown(c.wizard()));
    QWidget* receipt = nullptr;
    bool authAbove = false;
    // The dialogs really shown: the authentication modal, the receipt not.
    c.services.onModal = [&](QDialog& dialog) {
        auto& auth = dynamic_cast<zentclient::TSelAuth&>(dialog);
        auth.setWindowModality(Qt::ApplicationModal);
        auth.show();
        authAbove = desktoptest::Shown(auth) && waitUntil([&] { return StackedAbove(auth, c.wizard()); }, 3000);
        EXPECT_TRUE(waitUntil([&] { return auth.PageControl1->currentWidget() == auth.TabSheet2; }, 10000));
        EXPECT_TRUE(clienttest::waitForText(*auth.WebBrowser1, "Sign in") ||
                    clienttest::runScript(*auth.WebBrowser1, "!!document.getElementById('user')").toBool());
        clienttest::runScript(*auth.WebBrowser1, "user.value = 'ann'; password.value = 'demo'; send.click();");
        EXPECT_TRUE(waitUntil([&] { return auth.Result() != 0; }, 15000));
        return auth.Result();
    };
    c.services.onModeless = [&](QDialog& dialog) {
        dialog.show();
        receipt = &dialog;
    };
    zentcore::TQueuedJob* first = c.wizard().currentJob();
    ASSERT_TRUE(first);
    c.type("paid@" + server.address());
    c.wizard().BitBtnNextClick();
    EXPECT_TRUE(authAbove) << "the authentication dialog above the wizard";
    EXPECT_FALSE(c.wizard().isVisible());
    ASSERT_TRUE(first->SendThread);
    ASSERT_TRUE(waitUntil([&] { return first->SendThread->Finished.load(); }, 20000));

    // The pass that finds the job taken opens the receipt; the wizard comes
    // back with the next job on top of everything but its receipt.
    c.pass();
    ASSERT_TRUE(receipt) << "no receipt";
    ASSERT_TRUE(desktoptest::Shown(*receipt));
    if (!c.wizard().currentJob()) {
        ASSERT_TRUE(c.pass());
    }
    ASSERT_TRUE(desktoptest::Shown(c.wizard()));
    ASSERT_TRUE(c.wizard().staysOnTop());
    EXPECT_TRUE(waitUntil([&] { return StackedAbove(*receipt, c.wizard()); }, 3000))
        << "the receipt is covered by the wizard";
    receipt->close();
}

}  // namespace
