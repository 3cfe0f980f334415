// zentctl print: one job from a file to a remote printer, without a window.
#include "sample_jobs.h"
#include "reference_server.h"
#include "silent_listener.h"
#include "test_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Each test gets an isolated machine, a reference server offering six printers, and a 730000-byte
// PostScript source to print.
class ZentctlPrint : public ::testing::Test {
protected:
    // The session number 500 comes back in the delivered message; open's fifth margin value
    // reappears as paper_width; small allows 10 pages, so 11 are refused; unpriced names Voucher
    // without prices; paid offers two methods with one price each; login's Account step serves the
    // login.htm given as the second argument.
    ZentctlPrint()
        : server(R"({
            "first_session": 500,
            "auth_methods": {"Voucher": {"stage": 1},
                             "Account": {"steps": [{"result": 2, "page": "login.htm"}]}},
            "printers": [
              {"name": "open", "description": {"PRPAGE": 9, "MARGINS": [0, 0, 0, 0, 21000, 29700]}},
              {"name": "off", "description": {"PRPAGE": 9, "AVAILABLE": false}},
              {"name": "small", "description": {"PRPAGE": 9, "MAXPAGES": 10}},
              {"name": "unpriced", "description": {"PRPAGE": 9, "AUTHNAME": "Voucher"}},
              {"name": "paid", "description": {"PRPAGE": 9, "PRCOLOR": true, "AUTHNAME": ["Account", "Voucher"],
                "PAGEPRICE": ["0.1", "0.1"], "MINCHARGE": ["0", "0"], "TAX": ["0", "0"]}},
              {"name": "login", "description": {"PRPAGE": 9, "AUTHNAME": "Account", "PAGEPRICE": "0.1",
                "MINCHARGE": "0", "TAX": "0"}}
            ]})",
                 {{"login.htm", "<form></form>"}}),
          source(machine.dir().file("report.ps")) {
        testenv::writeFile(source, testenv::postScriptOfSize(730000));
    }

    // The jobs the server stored, in the order it took them.
    std::vector<fs::path> spooled() const {
        // A missing spool directory yields an empty list rather than a throw from
        // directory_iterator.
        std::vector<fs::path> jobs;
        if (fs::exists(server.spoolDir()))
            for (const auto& e : fs::directory_iterator(server.spoolDir()))
                if (e.path().filename().string().rfind("job-", 0) == 0) jobs.push_back(e.path());
        std::sort(jobs.begin(), jobs.end());
        return jobs;
    }
    // zentctl's own working directories (the server's directory lies there too).
    bool workingDirectoriesGone() const {
        // Each leftover is reported through ADD_FAILURE, so the test fails naming the path even if
        // the caller ignores the returned value.
        bool gone = true;
        for (const auto& e : fs::directory_iterator(machine.dir().file("tmp")))
            if (e.path().filename().string().rfind("zentprint-", 0) == 0) {
                ADD_FAILURE() << "left behind: " << e.path();
                gone = false;
            }
        return gone;
    }

    // Declared before server and source, so the isolated machine exists before either is
    // constructed and source can use machine.dir().
    testenv::IsolatedMachine machine;
    testenv::ReferenceServer server;
    std::string source;
};

TEST_F(ZentctlPrint, DeliversTheJobByteForByteAndCleansUp) {
    const auto r = testenv::zentctl({"print", source, "open@" + server.address(), "--doc", "Q3 report", "--pages",
                                     "4", "--copies", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The 500 is the first_session configured for the server.
    EXPECT_THAT(r.out, HasSubstr("delivered Q3 report to open@" + server.address() + " (session 500"));
    const auto jobs = spooled();
    ASSERT_EQ(jobs.size(), 1u);
    // The server keeps the job as sent: the packed data, which unpacks to the file printed.
    const auto unpacked = testenv::run({"/bin/gzip", "-dc", (jobs[0] / "job.bin").string()});
    EXPECT_EQ(unpacked.exitCode, 0);
    // Comparing with == inside EXPECT_TRUE keeps a mismatch from printing both 730000-byte
    // contents.
    EXPECT_TRUE(unpacked.out == testenv::readFile(source)) << "the delivered job differs from the file printed";
    const std::string meta = testenv::readFile((jobs[0] / "meta.json").string());
    EXPECT_THAT(meta, HasSubstr("\"document\": \"Q3 report\""));
    // 21000 is the fifth MARGINS value of the open printer.
    EXPECT_THAT(meta, HasSubstr("\"paper_width\": 21000"));
    EXPECT_THAT(meta, HasSubstr("\"copies\": 2"));
    // The client must also have sent the confirming command after the job.
    EXPECT_TRUE(server.logShows("CONFIRM"));
    EXPECT_TRUE(workingDirectoriesGone());
}

TEST_F(ZentctlPrint, AuthenticatesWhereNoPageIsNeededAndStopsWhereOneIs) {
    // paid offers Account and Voucher; choosing Voucher avoids Account, which needs no page here,
    // and the job is delivered.
    const auto voucher = testenv::zentctl({"print", source, "paid@" + server.address(), "--auth", "Voucher"});
    EXPECT_EQ(voucher.exitCode, 0) << voucher.err;
    EXPECT_THAT(voucher.out, EndsWith("bytes packed)\n"));

    const struct {
        std::vector<std::string> extra;
        const char* printer;
        const char* says;
    } refusals[] = {
        {{}, "paid", "offers Account, Voucher: choose one with --auth"},
        {{"--auth", "Cash"}, "paid", "does not offer 'Cash'"},
        {{}, "login", "printer login asks for an interactive authentication step (method Account)"},
    };
    for (const auto& c : refusals) {
        // Each refusal targets a printer on the same server, with its extra arguments appended
        // after the address.
        std::vector<std::string> args{"print", source, std::string(c.printer) + "@" + server.address()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto r = testenv::zentctl(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_THAT(r.err, HasSubstr(c.says));
        EXPECT_EQ(r.out, "not delivered\n");
    }
    // Only the Voucher job reached the spool; every refusal stopped before sending.
    EXPECT_EQ(spooled().size(), 1u);
    EXPECT_TRUE(workingDirectoriesGone());
}

TEST_F(ZentctlPrint, RefusedJobsSayWhyAndExitNonZero) {
    // A port nothing listens on, so connecting fails with connection refused.
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"open"}, "Incorrect printer address syntax."},
        {{"nosuch@" + server.address()},
         "Printer does not exist or does not respond!\n" + server.address() +
             " answered: Printer does not exist (error 902)\n"},
        {{"open@" + nobody}, "Printer does not exist or does not respond!\nconnection refused at " + nobody + "\n"},
        {{"off@" + server.address()}, "Printer is not available!"},
        {{"small@" + server.address(), "--pages", "11"}, "Requested job pages exceed printer's maximum."},
        {{"open@" + server.address(), "--papersize", "8"}, "Requested paper size (A3, 297x420mm)"},
        {{"unpriced@" + server.address()}, "names authentication methods without their charges"},
        {{"open@" + server.address(), "--color", "1"}, "Printer does not support colour! Continue? No"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"print", source};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = testenv::zentctl(args);
        EXPECT_EQ(r.exitCode, 1) << c.says;
        EXPECT_THAT(r.err, HasSubstr(c.says));
        EXPECT_EQ(r.out, "not delivered\n");
    }
    // A server that takes the connection and keeps silent, within the time-out.
    {
        // The braces confine shortWaits and the silent listener to this one case; 15 min × 0.002
        // gives the 1.8 s in the expected message.
        testenv::ScopedEnv shortWaits("ZENTROPE_TEST_TIMEOUT_SCALE", "0.002");   // 1.8 s instead of 15 min
        testenv::SilentListener silent;
        const auto r = testenv::zentctl({"print", source, "open@" + silent.address()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_THAT(r.err, HasSubstr("Printer does not exist or does not respond!\nno answer from " +
                                     silent.address() + " within 1.8 s\n"));
    }
    // The colour question answered Yes in advance.
    const auto yes = testenv::zentctl({"print", source, "open@" + server.address(), "--color", "1", "--yes"});
    EXPECT_EQ(yes.exitCode, 0) << yes.err;
    EXPECT_EQ(spooled().size(), 1u);
    // A missing printer address is a usage error, exit 2, unlike the refusals above, which exit 1.
    EXPECT_EQ(testenv::zentctl({"print", source}).exitCode, 2);
    EXPECT_TRUE(workingDirectoriesGone());
}

// Without --color the pages tell whether the job is in colour; --color is
// the user's own statement and stands as it is.
TEST_F(ZentctlPrint, WhetherThePagesUseColourIsFoundUnlessStated) {
    const std::string grey = machine.dir().file("grey.ps"), colour = machine.dir().file("colour.ps");
    // setgray draws grey only, while setrgbcolor 0 0.6 0 draws a green, so only the second file's
    // pages use colour.
    testenv::writeFile(grey, "%!PS-Adobe-3.0\n0 setgray 72 72 100 100 rectfill showpage\n");
    testenv::writeFile(colour, "%!PS-Adobe-3.0\n0 0.6 0 setrgbcolor 72 72 100 100 rectfill showpage\n");
    const std::string open = "open@" + server.address();
    const struct {
        std::vector<std::string> args;
        bool asked;
    } cases[] = {
        {{"print", colour, open}, true},
        {{"print", grey, open, "--color", "1"}, true},
        {{"print", grey, open}, false},
        {{"print", colour, open, "--color", "0"}, false},
    };
    std::size_t delivered = 0;
    for (const auto& c : cases) {
        // Traces the file path and, when --color is given, its value at index 4; argument lists
        // here have three or five entries.
        SCOPED_TRACE(c.args[1] + (c.args.size() > 3 ? " " + c.args[4] : ""));
        const auto r = testenv::zentctl(c.args);
        // asked means the colour question appeared and was answered No, which must end in exit 1
        // and no delivery.
        EXPECT_EQ(r.err.find("Printer does not support colour! Continue? No") != std::string::npos, c.asked) << r.err;
        EXPECT_EQ(r.exitCode, c.asked ? 1 : 0) << r.err;
        // Counts the cases that should have reached the spool, two of the four.
        delivered += c.asked ? 0 : 1;
    }
    EXPECT_EQ(spooled().size(), delivered);
    EXPECT_TRUE(workingDirectoriesGone());
}

// zentctl says "delivered" only for a job the server took without an error
// and confirmed; against each hostile server it exits 1 with the reason.
TEST_F(ZentctlPrint, UnconfirmedOrFlaggedDeliveriesAreReportedAsNotDelivered) {
    const struct {
        const char* what;
        const char* commands;
        const char* says;
    } cases[] = {
        {"CONFIRM answers error 905", R"("CONFIRM": {"error": {"code": 905, "text": "Unknown or missing session"}})",
         "delivery not confirmed: Unknown or missing session (error 905)"},
        {"CONFIRM closes the connection", R"("CONFIRM": {"silent": true})",
         "delivery not confirmed: no answer (error 2002)"},
        {"CONFIRM answers NO", R"("CONFIRM": {"answer": "NO"})",
         "delivery not confirmed: answered \"NO\" (error 2002)"},
        {"PRFILE answers the session with an error code",
         R"("PRFILE": {"answer_error": {"code": 908, "text": "Spool disk full"}})", "Spool disk full (error 908)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The override for one command is spliced into a server with a single plain printer and
        // session 700.
        testenv::ReferenceServer hostile(std::string(R"({"first_session": 700, "commands": {)") + c.commands +
                                         R"(}, "printers": [{"name": "open", "description": {"PRPAGE": 9}}]})");
        const auto r = testenv::zentctl({"print", source, "open@" + hostile.address()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_EQ(r.out, "not delivered\n");
        EXPECT_THAT(r.err, HasSubstr("the server did not take the job: " + std::string(c.says)));
        // In every case the job data was sent; the failure comes only in the server's answer to
        // PRFILE or in confirmation.
        EXPECT_TRUE(hostile.logShows("PRFILE"));
    }
    EXPECT_TRUE(workingDirectoriesGone());
}

}  // namespace
