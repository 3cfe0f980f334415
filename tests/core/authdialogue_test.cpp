/*
 * Tests how printer description lines become authentication methods, how a method's charge is
 * worked out and printed, and how AuthDialogue runs a method against a reference server. The
 * fixture starts that server from a JSON description with two methods. "Voucher" has no steps.
 * "Account" first shows a login page, then checks a password and allows two failures before
 * locking out. Message boxes go to a scripted prompter so the tests can read them. In each
 * dialogue test, start() comes before page(), step() or runStep().
 */
#include <zentcore/authdialogue.h>
#include <zplatform/prompter.h>

#include <gtest/gtest.h>

#include <clocale>

#include "reference_server.h"
#include "test_env.h"

namespace {

using zentcore::AuthDialogue;

// A method is made only for a position that all four lists fill: AUTHNAME names two, but the
// others hold one entry each, so only "Card" comes out, and lines such as "junk" or PRINTERNAM
// play no part.
TEST(AuthMethods, AMethodNeedsAnEntryInAllFourLists) {
    const auto methods = zentcore::ParseAuthMethods(
        {"PRINTERNAM=x", "AUTHNAME=Card;Account", "PAGEPRICE=0.10;0.20", "MINCHARGE=1", "TAX=18", "junk"});
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0].name, "Card");
    EXPECT_EQ(methods[0].pagePrice, "0.10");

    // Empty entries are dropped; a later line replaces an earlier one.
    const auto later = zentcore::ParseAuthMethods({"AUTHNAME=Old", "AUTHNAME=;A;;B;", "PAGEPRICE=1;2",
                                                   "MINCHARGE=0;0", "TAX=0;0"});
    // The second AUTHNAME line replaces "Old", and ";A;;B;" leaves A and B, which pair with the
    // two entries of each price list.
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[1].name, "B");
    // Without any of the four lists there is no method at all.
    EXPECT_TRUE(zentcore::ParseAuthMethods({"PRINTERNAM=x"}).empty());

    // Asking for authentication depends on the names alone.
    EXPECT_TRUE(zentcore::NamesAuthMethods({"AUTHNAME=Card"}));
    // The last AUTHNAME line holds only empty entries and replaces "Card", so no name is left.
    EXPECT_FALSE(zentcore::NamesAuthMethods({"AUTHNAME=Card", "AUTHNAME=;"}));
    // Prices alone, with no AUTHNAME, ask for nothing.
    EXPECT_FALSE(zentcore::NamesAuthMethods({"PAGEPRICE=1", "MINCHARGE=0", "TAX=0"}));
}

// Worked cases: 3 pages times 2 copies is 6 sheets at 0.10, which is 0.60, below the minimum 1, so
// 1.0 is charged and 18% of it is 0.18. 20 sheets at " 0.10 " give 2.0 and 0.36 tax. Unreadable
// figures count as 0. 70000 times 70000 is 4.9e9, past a 32-bit int.
TEST(AuthMethods, TheChargeIsAtLeastTheMinimumAndTaxIsAPercentage) {
    struct {
        zentcore::AuthMethod method;
        int pages, copies;
        double amount, tax;
    } cases[] = {
        {{"m", "0.10", "1", "18"}, 3, 2, 1.0, 0.18},
        {{"m", " 0.10 ", "1", "18"}, 20, 1, 2.0, 0.36},
        {{"m", "abc", "x", "19"}, 5, 5, 0.0, 0.0},
        {{"m", "1", "0", "0"}, 70000, 70000, 4.9e9, 0.0},   // the sheet count does not wrap
    };
    for (const auto& c : cases) {
        const auto f = zentcore::ComputeCharge(c.method, c.pages, c.copies);
        EXPECT_DOUBLE_EQ(f.amount, c.amount);
        EXPECT_NEAR(f.taxAmount, c.tax, 1e-9);
    }
    // Two decimals: 0.175 is held as a double just under 0.175, so it rounds to 0.17.
    EXPECT_EQ(zentcore::FormatCharge(0.175), "0.17");
    EXPECT_EQ(zentcore::FormatCharge(2), "2.00");
    // Read as the C library reads: the leading number, a sign, 0 for none.
    const struct {
        const char* text;
        double value;
    } readings[] = {{"+0.5", 0.5}, {"-1.25", -1.25}, {"2EUR", 2.0}, {"1e1", 10.0}, {"", 0.0}, {"EUR 2", 0.0}};
    // With a zero minimum and tax and one sheet, pricePerPage shows the reading alone.
    for (const auto& r : readings)
        EXPECT_DOUBLE_EQ(zentcore::ComputeCharge({"m", r.text, "0", "0"}, 1, 1).pricePerPage, r.value) << r.text;
    // Both spellings of the placeholder are replaced.
    EXPECT_EQ(zentcore::WithCurrency("Price/Page ${currency} ${CURRENCY}", "(EUR)"), "Price/Page (EUR) (EUR)");
    // An empty currency leaves the space before the placeholder.
    EXPECT_EQ(zentcore::WithCurrency("Minimum charge ${CURRENCY}", ""), "Minimum charge ");
}

// The program runs in the user's locale (the toolkit sets it from the
// environment): prices are read and written with a point all the same.
TEST(AuthMethods, FiguresReadAndWriteWithAPointInALocaleWithADecimalComma) {
    // The locale is built into a temporary directory and found through LOCPATH; the test is
    // skipped if it cannot be built or switched to.
    testenv::TempDir locales;
    const auto made = testenv::run({"/usr/bin/localedef", "-i", "de_DE", "-f", "UTF-8", locales.file("de_DE.UTF-8")});
    testenv::ScopedEnv path("LOCPATH", locales.path());
    if (made.exitCode != 0 || !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma can be made here: " << made.err;
    // Puts LC_NUMERIC back to "C" on every way out of the test, failed assertions included, so
    // later tests do not read numbers with a comma.
    struct Restore {
        ~Restore() { std::setlocale(LC_NUMERIC, "C"); }
    } restore;
    // Makes sure the comma really is in force, so the checks below test something.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // 20 sheets at 0.10 make 2.0, above the minimum 1.50, and 7.5% of 2.0 is 0.15.
    const auto f = zentcore::ComputeCharge({"m", "0.10", "1.50", "7.5"}, 20, 1);
    EXPECT_DOUBLE_EQ(f.pricePerPage, 0.10);
    EXPECT_DOUBLE_EQ(f.minimumCharge, 1.50);
    EXPECT_DOUBLE_EQ(f.amount, 2.0);
    EXPECT_NEAR(f.taxAmount, 0.15, 1e-9);
    EXPECT_EQ(zentcore::FormatCharge(f.pricePerPage), "0.10");
    EXPECT_EQ(zentcore::FormatMoney(f.minimumCharge), "1.50");
}

// The server allows two failed attempts; Account's first step returns 2 with login.htm, and its
// second returns 1 for the password "demo" and 0 otherwise. The printer "p" lists Account first.
class AuthDialogueTest : public ::testing::Test {
protected:
    AuthDialogueTest()
        : server_(R"({
            "server_info": ["Test", "1.0", "host", "EUR"],
            "lockout_after": 2,
            "auth_methods": {
              "Voucher": {"stage": 1},
              "Account": {"icon": "a.ico", "steps": [
                {"result": 2, "page": "login.htm"},
                {"result": 1, "require": {"password": "demo"}, "fail_result": 0}]}
            },
            "printers": [{"name": "p", "description": {"AUTHNAME": ["Account", "Voucher"],
              "PAGEPRICE": ["0.10", "0.05"], "MINCHARGE": ["1", "0"], "TAX": ["18", "0"]}}]
          })",
                  {{"login.htm", "<form><input name=password></form>"}, {"a.ico", "ICONBYTES"}}),
          scoped_(prompter_) {}

    // Uses the same four lists that the server gives printer "p".
    AuthDialogue dialogue() {
        return AuthDialogue({"AUTHNAME=Account;Voucher", "PAGEPRICE=0.10;0.05", "MINCHARGE=1;0", "TAX=18;0"}, 2, 3,
                            "p", server_.address(), 77);
    }
    // A submitted form: a URL field and the password field, each ended by the byte 0x04.
    static std::string form(const std::string& password) {
        return "_ORLO_URL_=about:blank\x04password=" + password + "\x04";
    }

    testenv::IsolatedMachine machine_;
    testenv::ReferenceServer server_;
    // Declared before scoped_, so the prompter exists when scoped_ is constructed with it and
    // outlives it.
    platform::ScriptedPrompter prompter_;
    platform::ScopedPrompter scoped_;
};

// The currency is the fourth server_info entry in parentheses; Account's charge is its minimum of
// 1, an unknown method charges nothing, and the icon is the served a.ico.
TEST_F(AuthDialogueTest, StartsWithTheServersCurrencyAndTheFirstMethod) {
    auto d = dialogue();
    EXPECT_EQ(d.currency(), "(EUR)");
    EXPECT_EQ(d.chosenMethod(), "Account");
    EXPECT_DOUBLE_EQ(d.figures().amount, 1.0);
    EXPECT_EQ(d.fetchIcon(), "ICONBYTES");
    d.selectMethod("Nope");
    EXPECT_FALSE(d.methodKnown());
    EXPECT_DOUBLE_EQ(d.figures().amount, 0.0);
}

// With no steps to show, start() returns false and the result is final at once, with no message.
TEST_F(AuthDialogueTest, AMethodWithoutStepsAuthenticatesAtOnce) {
    auto d = dialogue();
    d.selectMethod("Voucher");
    EXPECT_FALSE(d.start());
    EXPECT_EQ(d.result(), AuthDialogue::kAuthenticated);
    EXPECT_TRUE(prompter_.calls.empty());
}

// Step 1 returns 2 and the login page; a wrong password gives the fail result 0 with one message,
// and the right one gives 1.
TEST_F(AuthDialogueTest, PluginStepsShowTheServersPageUntilTheFormIsAccepted) {
    auto d = dialogue();
    ASSERT_TRUE(d.start());
    EXPECT_EQ(d.result(), AuthDialogue::kRunning);
    EXPECT_NE(d.page().find("<input name=password>"), std::string::npos);
    EXPECT_EQ(d.step(), 2);

    EXPECT_EQ(d.runStep(form("wrong")), 0);
    EXPECT_EQ(d.result(), AuthDialogue::kRunning);
    ASSERT_EQ(prompter_.calls.size(), 1u);
    EXPECT_EQ(prompter_.calls[0].text, "Authentication Failed!");

    EXPECT_EQ(d.runStep(form("demo")), 1);
    EXPECT_EQ(d.result(), AuthDialogue::kAuthenticated);
}

// The second failure reaches the server's limit of two, so that message is an error rather than
// the plain failure notice.
TEST_F(AuthDialogueTest, RepeatedFailuresLockTheUserOut) {
    auto d = dialogue();
    ASSERT_TRUE(d.start());
    d.runStep(form("wrong"));
    d.runStep(form("wrong"));
    EXPECT_EQ(d.result(), AuthDialogue::kLockedOut);
    ASSERT_EQ(prompter_.calls.size(), 2u);
    EXPECT_EQ(prompter_.calls[1].kind, platform::ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter_.calls[1].caption, "Error");
    EXPECT_EQ(prompter_.calls[1].text, "Too many failed attempts!\nYou can no longer access this printer!");
}

}  // namespace
