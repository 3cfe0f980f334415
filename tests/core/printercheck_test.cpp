/*
 * Tests CheckPrinter against a reference server loaded with a JSON printer table, with a scripted
 * prompter that records every warning and question the check raises. Each case sets the job's
 * traits, the printer name and any queued answers, then checks whether the check passed and which
 * prompts appeared. The later tests cover what a passing check returns, a server that rejects an
 * old client, and a server that cannot be reached or sends no printer description.
 */
#include <zentcore/printercheck.h>
#include <zplatform/prompter.h>

#include <gtest/gtest.h>

#include "reference_server.h"
#include "test_env.h"

namespace {

using Kind = platform::ScriptedPrompter::Kind;

// Printer table served to every check. mono has a page limit of 10 and no colour, and its last two
// MARGINS values come back as paper width and height. a3 has a different PRPAGE from the jobs' 9,
// and off is marked unavailable.
const char* const kPrinters = R"({
  "printers": [
    {"name": "mono", "description": {"PRPAGE": 9, "PRCOLOR": false, "MAXPAGES": 10,
                                     "MARGINS": [1, 2, 3, 4, 21000, 29700], "ATREQUEST": true}},
    {"name": "colour", "description": {"PRPAGE": 9, "PRCOLOR": true}},
    {"name": "a3", "description": {"PRPAGE": 8}},
    {"name": "off", "description": {"AVAILABLE": false, "PRPAGE": 9}}
  ]
})";

struct CheckCase {
    const char* name;
    const char* printer;
    zentcore::JobTraits job;
    // Answers are queued on the prompter in order and are used only by the colour question.
    std::vector<bool> answers;   // to the colour question
    bool passes;
    // An empty message means the case expects no warning at all.
    std::string message;         // the one warning, or "" for none
    bool asked;
};

TEST(PrinterCheck, JudgesTheJobAgainstThePrinterWithOneMessageAtMost) {
    testenv::IsolatedMachine machine;
    testenv::ReferenceServer server(kPrinters);
    // Traits are read here as pages, copies, paper, colour: 11 x 1 = 11 is over mono's limit of
    // 10. 0x10000 x 0x10000 = 2^32 would wrap to 0 in 32 bits, so the refusal shows that the
    // product is not taken modulo 2^32.
    const CheckCase cases[] = {
        {"fits", "mono", {5, 2, 9, 0}, {}, true, "", false},
        {"pages x copies over the limit", "mono", {11, 1, 9, 0}, {}, false,
         "Requested job pages exceed printer's maximum.", false},
        {"unknown printer", "nosuch", {1, 1, 9, 0}, {}, false,
         "Printer does not exist or does not respond!\n" + server.address() +
             " answered: Printer does not exist (error 902)",
         false},
        {"unavailable", "off", {1, 1, 9, 0}, {}, false, "Printer is not available!", false},
        {"paper", "a3", {1, 1, 9, 0}, {}, false,
         "Requested paper size (A4, 210x297mm) does not match printer's (A3, 297x420mm)!", false},
        {"colour refused", "mono", {1, 1, 9, 1}, {false}, false, "", true},
        {"colour accepted", "mono", {1, 1, 9, 1}, {true}, true, "", true},
        {"colour printer", "colour", {1, 1, 9, 2}, {}, true, "", false},
        {"huge counts do not wrap", "mono", {0x10000, 0x10000, 9, 0}, {}, false,
         "Requested job pages exceed printer's maximum.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prompter for each case keeps one case's recorded calls out of the next case's
        // counts.
        platform::ScriptedPrompter prompter;
        for (bool a : c.answers) prompter.answer(a);
        platform::ScopedPrompter scoped(prompter);
        const auto check = zentcore::CheckPrinter(c.job, {c.printer, server.address()}, 0);
        EXPECT_EQ(check.passed, c.passes);
        std::size_t warnings = 0, questions = 0;
        for (const auto& call : prompter.calls) {
            EXPECT_EQ(call.caption, "Zentrope Client");
            if (call.kind == Kind::Warn) {
                ++warnings;
                EXPECT_EQ(call.text, c.message);
            }
            if (call.kind == Kind::Ask) {
                ++questions;
                EXPECT_EQ(call.text, "Printer does not support colour! Continue?");
            }
        }
        // At most one warning per check, and only when the case names one.
        EXPECT_EQ(warnings, c.message.empty() ? 0u : 1u);
        EXPECT_EQ(questions, c.asked ? 1u : 0u);
    }
}

TEST(PrinterCheck, KeepsTheAnswerAndNamesThePrinterAskedFor) {
    testenv::IsolatedMachine machine;
    testenv::ReferenceServer server(kPrinters);
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    const auto check = zentcore::CheckPrinter({1, 1, 9, 0}, {"mono", server.address()}, 0);
    ASSERT_TRUE(check.passed);
    EXPECT_EQ(check.printer.PrinterName, "mono");
    EXPECT_TRUE(check.printer.AtRequest);
    EXPECT_EQ(check.printer.Margins.PaperWidth, 21000);
    EXPECT_EQ(check.printer.Margins.PaperHeight, 29700);
    // The server's raw answer is kept line by line along with the parsed description.
    EXPECT_GE(check.answerLines.size(), 25u);
}

TEST(PrinterCheck, AnOldClientHearsOnlyTheVersionMessage) {
    testenv::IsolatedMachine machine;
    // The minimum client version of 300 is set above this client's, so the check stops at the
    // version message before it looks at the printer.
    testenv::ReferenceServer server(R"({"min_client_version": 300, "printers": [{"name": "mono"}]})");
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    EXPECT_FALSE(zentcore::CheckPrinter({1, 1, 9, 0}, {"mono", server.address()}, 0).passed);
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].text, "Server - Client version number mismatch!\r\nPlease get newer version.");
}

TEST(PrinterCheck, NoServerOrNoDescriptionMeansThePrinterDoesNotRespond) {
    testenv::IsolatedMachine machine;
    // Answers without an error and without a description.
    testenv::ReferenceServer empty(R"({"commands": {"ASKPRN": {"error": {"code": 0, "text": ""}}},
                                       "printers": [{"name": "mono"}]})");
    // A free local port with nothing listening, so the connection is refused.
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    const struct {
        std::string server, cause;
    } cases[] = {
        {nobody, "connection refused at " + nobody},
        {empty.address(), empty.address() + " sent no description of printer mono"},
    };
    for (const auto& c : cases) {
        platform::ScriptedPrompter prompter;
        platform::ScopedPrompter scoped(prompter);
        EXPECT_FALSE(zentcore::CheckPrinter({1, 1, 9, 0}, {"mono", c.server}, 0).passed) << c.server;
        ASSERT_EQ(prompter.calls.size(), 1u) << c.server;
        // Both causes end up in the same "does not respond" warning, followed by the specific
        // reason.
        EXPECT_EQ(prompter.calls[0].text, "Printer does not exist or does not respond!\n" + c.cause);
    }
}

}  // namespace
