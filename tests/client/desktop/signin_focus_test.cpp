// The authentication dialog puts the keyboard where typing means something:
// into the first field of the server's page, or on "Next >" while the user
// chooses the method; never on "< Back", where Enter would cancel.
#include "desktop_env.h"
#include "htmlpage_browser.h"
#include "reference_server.h"

#include "auth/tselauth.h"
#include "shell/qtmessaging.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using clienttest::runScript;
using testenv::waitUntil;

// Two methods for the one printer, Account and Voucher; the first step of Account serves
// login.htm, so a dialog offering Account alone moves on to the server's page by itself.
const char kServerConfig[] = R"({
  "server_info": ["Desktop server", "1.0", "127.0.0.1", "EUR"],
  "auth_methods": {
    "Account": {"steps": [{"result": 2, "page": "login.htm"}, {"result": 1}]},
    "Voucher": {"stage": 1}},
  "printers": [{"name": "laser", "description": {"AUTHNAME": ["Account", "Voucher"]}}]
})";

// A hidden field and a notice come before the field the user types into.
const char kLoginPage[] = R"(<html><body><p>Sign in to print</p>
<form method="post" action="http://127.0.0.1:9/account"><input type="hidden" name="ticket" value="7">
<input name="user" id="user"><input type="password" name="password" id="password">
<input type="submit" id="send" value="Sign in"></form></body></html>)";

class SignInFocus : public ::testing::Test {
protected:
    // The dialog has no parent, so it is its own top-level window that can become active and take
    // the keyboard.
    std::unique_ptr<zentclient::TSelAuth> dialog(const encdec::StringList& data) {
        return std::make_unique<zentclient::TSelAuth>(nullptr, data, 1, 2, "laser", server.address(), 77);
    }
    // Used only in failure messages, to tell where the focus went instead: object name and class,
    // or "nothing".
    static QString focused() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() + " (" + w->metaObject()->className() + ")" : "nothing";
    }

    testenv::IsolatedMachine machine;
    testenv::ReferenceServer server{kServerConfig, {{"login.htm", kLoginPage}}};
    zentclient::QtMessagePump pump;
};

TEST_F(SignInFocus, TypingGoesIntoTheServersFirstField) {
    // With one method there is nothing to choose: the test clicks nothing and only waits for
    // TabSheet2, the page that shows the server's form.
    auto d = dialog({"AUTHNAME=Account", "PAGEPRICE=0.1", "MINCHARGE=0", "TAX=0"});
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    ASSERT_TRUE(waitUntil([&] { return d->PageControl1->currentWidget() == d->TabSheet2; }, 10000));
    // The page's focus has to skip the notice and the hidden ticket field and land on "user"; the
    // "|| {}" keeps the script from failing while nothing is active.
    ASSERT_TRUE(waitUntil([&] { return runScript(*d->WebBrowser1, "(document.activeElement || {}).id").toString() == "user"; },
                          10000))
        << runScript(*d->WebBrowser1, "document.activeElement.outerHTML").toString().toStdString();
    QWidget* focus = QApplication::focusWidget();
    // Qt's focus must be the web view or a widget inside it, or the key clicks below would not
    // reach the page at all.
    ASSERT_TRUE(focus && (focus == d->WebBrowser1 || d->WebBrowser1->isAncestorOf(focus))) << focused().toStdString();

    QTest::keyClicks(focus, "ann");
    EXPECT_TRUE(waitUntil([&] { return runScript(*d->WebBrowser1, "user.value").toString() == "ann"; }))
        << "typed: '" << runScript(*d->WebBrowser1, "user.value").toString().toStdString() << "'";
    // A nonzero Result would mean the typed keys set off a button of the dialog rather than going
    // into the field.
    EXPECT_EQ(d->Result(), 0) << "Enter or typing went to no button";
}

TEST_F(SignInFocus, NextHasTheFocusWhileTheUserChoosesTheMethod) {
    auto d = dialog({"AUTHNAME=Account;Voucher", "PAGEPRICE=0.1;0.2", "MINCHARGE=0;0", "TAX=0;0"});
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    // With two methods the dialog stays on the choice page, and Next must hold the focus there.
    EXPECT_EQ(QApplication::focusWidget(), d->BitBtnNext) << focused().toStdString();

    // Back from the server's page, the choice is the user's again.
    d->BitBtnNext->click();
    ASSERT_TRUE(waitUntil([&] { return d->PageControl1->currentWidget() == d->TabSheet2; }, 10000));
    // A real mouse press moves the focus to Back, so the check below shows that the dialog itself
    // hands the focus on to Next.
    QTest::mouseClick(d->BitBtnBack, Qt::LeftButton);
    ASSERT_EQ(d->PageControl1->currentWidget(), d->TabSheet1);
    EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == d->BitBtnNext; }))
        << focused().toStdString() << ", active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
}

}  // namespace
