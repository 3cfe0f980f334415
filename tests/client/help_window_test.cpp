// The help pages in the client's own window, in a real browser: links between
// help pages stay in it, web and mail addresses go to the desktop, nothing
// else is followed; and Help works on a machine without a browser.
#include "client_env.h"
#include "htmlpage_browser.h"

#include "help/thelpform.h"

#include <zplatform/system.h>

#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using clienttest::runScript;
using clienttest::waitForText;
using clienttest::waitUntil;
using ::testing::ElementsAre;
using zentclient::THelpForm;

// kIndex holds one link of each kind the window must tell apart: another help page with a
// fragment, a web address, a mail address, a path that leaves the help folder, and a file in the
// folder that is not a page.
const char kIndex[] = R"(<!DOCTYPE html><html><head><title>Test help</title></head><body>
<p>Index page</p>
<a id="more" href="more.htm#settings">More</a>
<a id="web" href="https://print.example.org/manual">Manual</a>
<a id="mail" href="mailto:helpdesk@example.org">Mail</a>
<a id="outside" href="../secret.htm">Outside</a>
<a id="file" href="notes.txt">Notes</a>
</body></html>)";

// kMore carries the settings id that the index link's fragment points at, and a plain link back to
// index.htm.
const char kMore[] = R"(<!DOCTYPE html><html><head><title>Test help - More</title></head><body>
<p id="settings">More page</p><a id="back" href="index.htm">Back</a></body></html>)";

// Each test gets a fresh help folder in a temporary directory, with secret.htm one level above it.
// The outside link therefore points at a real file that must still not be shown.
class HelpWindow : public ::testing::Test {
protected:
    // The form is given a callback that collects every URL passed to it. The tests read outside to
    // see what would have gone to the desktop, and no program is started.
    HelpWindow() : help([this](const std::string& url) { outside.push_back(url); }) {
        // All files are written before any page is shown, because ShowPage is only called inside
        // the tests.
        std::filesystem::create_directories(dir.file("help"));
        testenv::writeFile(dir.file("help/index.htm"), kIndex);
        testenv::writeFile(dir.file("help/more.htm"), kMore);
        testenv::writeFile(dir.file("help/notes.txt"), "not a page");
        testenv::writeFile(dir.file("secret.htm"), "<p>Secret page</p>");
    }
    // Hiding here keeps the window from staying on screen after a failed test. Members are
    // destroyed after this body, help first.
    ~HelpWindow() override { help.hide(); }

    // toLocalFile returns only the path, so more.htm#settings compares equal to the bare file
    // name, and the fragment is checked separately.
    std::string shownFile() { return help.WebBrowser1->url().toLocalFile().toStdString(); }
    // A script click, which the tests expect the form not to treat as the user's choice for
    // starting desktop programs.
    void click(const char* id) {
        runScript(*help.WebBrowser1, QString("document.getElementById('%1').click()").arg(id));
    }
    // A click of the user's mouse on a link (the desktop's programs are
    // started only for what the user chose).
    void userClick(const char* id) {
        // getBoundingClientRect gives viewport coordinates, and the script returns the link's
        // centre as [x, y]. For example, x 8 and width 40 give a centre x of 28.
        const QVariantList box =
            runScript(*help.WebBrowser1, QString("(r => [r.x + r.width / 2, r.y + r.height / 2])"
                                                 "(document.getElementById('%1').getBoundingClientRect())")
                                             .arg(id))
                .toList();
        // If the id is missing, the script yields no two-number list, and the test stops here
        // instead of clicking at a default point.
        ASSERT_EQ(box.size(), 2);
        // Mouse events must reach focusProxy, the widget the engine draws into, and it may not
        // exist yet right after the text appears, hence the wait.
        ASSERT_TRUE(waitUntil([&] { return help.WebBrowser1->focusProxy() != nullptr; }));
        // The centre is truncated to int, so 27.5 becomes 27, which is still inside the link.
        QTest::mouseClick(help.WebBrowser1->focusProxy(), Qt::LeftButton, {},
                          QPoint(int(box[0].toDouble()), int(box[1].toDouble())));
    }

    // Declaration order is construction order. dir and outside are built before help, whose
    // callback pushes into outside; destruction runs backwards, so help goes first.
    testenv::TempDir dir;
    std::vector<std::string> outside;
    THelpForm help;
};

// A link to another help page, with a fragment, loads in the same browser, sets the title and
// Back, and sends nothing outside.
TEST_F(HelpWindow, LinksBetweenHelpPagesStayInTheWindow) {
    // The browser widget is created by the first ShowPage, not by the constructor.
    EXPECT_EQ(help.WebBrowser1, nullptr) << "no browser before the first page";
    help.ShowPage(dir.file("help/index.htm"));
    EXPECT_TRUE(help.isVisible());
    ASSERT_NE(help.WebBrowser1, nullptr);
    ASSERT_TRUE(waitForText(*help.WebBrowser1, "Index page"));
    // The title comes from the page's <title> and can follow the text, so the test polls for up to
    // 5000 ms.
    EXPECT_TRUE(waitUntil([&] { return help.windowTitle() == "Test help"; }, 5000)) << "the page's title";
    // With a single page shown there is no history, so Back is disabled.
    EXPECT_FALSE(help.BitBtnBack->isEnabled());

    click("more");
    ASSERT_TRUE(waitForText(*help.WebBrowser1, "More page"));
    EXPECT_EQ(shownFile(), dir.file("help/more.htm"));
    EXPECT_EQ(help.WebBrowser1->url().fragment().toStdString(), "settings");
    EXPECT_TRUE(waitUntil([&] { return help.windowTitle() == "Test help - More"; }, 5000));
    EXPECT_TRUE(help.BitBtnBack->isEnabled());
    help.BitBtnBack->click();
    ASSERT_TRUE(waitForText(*help.WebBrowser1, "Index page"));
    // Neither the link, nor Back, nor the fragment reached the outside callback.
    EXPECT_TRUE(outside.empty());

    // Another page of the program (More) in the same window.
    help.ShowPage(dir.file("help/more.htm"));
    // A second ShowPage, as the program's More would call it, reuses the window that is already
    // visible.
    ASSERT_TRUE(waitForText(*help.WebBrowser1, "More page"));
    EXPECT_TRUE(help.isVisible());
}

// Web and mail addresses reach the callback only when the user clicks them; other links are not
// followed at all.
TEST_F(HelpWindow, WebAndMailAddressesGoToTheDesktopOtherFilesNowhere) {
    help.ShowPage(dir.file("help/index.htm"));
    ASSERT_TRUE(waitForText(*help.WebBrowser1, "Index page"));

    // Real mouse clicks are used because only the user's clicks may start desktop programs. The
    // size check of 2 shows that each address went out once, in click order.
    userClick("web");
    userClick("mail");
    ASSERT_TRUE(waitUntil([&] { return outside.size() == 2; }, 5000));
    EXPECT_THAT(outside, ElementsAre("https://print.example.org/manual", "mailto:helpdesk@example.org"));

    // Script clicks on the link that leaves the help folder and on the text file.
    click("outside");
    click("file");
    // A refused link raises no event to wait for. The event loop runs a fixed 500 ms, and the test
    // then checks that nothing changed.
    clienttest::spin(500);
    EXPECT_EQ(outside.size(), 2u);
    EXPECT_EQ(shownFile(), dir.file("help/index.htm")) << "the window stays on its page";
    // The page is already shown, so a short 100 ms wait is enough to read its text again.
    EXPECT_TRUE(waitForText(*help.WebBrowser1, "Index page", 100));
}

// The shipped pages in the user's language: the English ones, and a
// translation's copies, whose links stay among the translation's pages.
struct ShippedHelp {
    // The language handed to ScopedLanguage; it is empty for English.
    const char* language;
    // Empty for English. For a translation it ends with a slash, so pages + "help.htm" forms a
    // valid path in both cases.
    const char* folder;  // of data/
    // The window title expected from the shipped help page.
    const char* title;
    // Text that only the shipped help.htm of that language contains.
    const char* helpText;
    // Text that only the shipped more.htm of that language contains.
    const char* moreText;
};

// Gives gtest a readable parameter in failure output, such as data/de/, or data/ for English.
void PrintTo(const ShippedHelp& shipped, std::ostream* out) { *out << "data/" << shipped.folder; }

class HelpWithoutABrowser : public ::testing::TestWithParam<ShippedHelp> {};

// The full program on a machine where PATH finds no programs. Help must still show the shipped
// pages in its own window, prompt nothing, and keep links within the language's folder.
TEST_P(HelpWithoutABrowser, HelpAndMoreShowTheShippedPagesInTheClientsWindow) {
    const ShippedHelp& shipped = GetParam();
    testenv::ScopedLanguage language(shipped.language);
    // No program on this machine opens anything.
    testenv::TempDir empty;
    // PATH points at an empty directory, so no program can be found through it.
    testenv::ScopedEnv path("PATH", empty.path());
    clienttest::ClientMachine machine;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    zentclient::ClientWindows windows;   // the running program's own services
    auto& form = windows.form1();
    // The main window may come up minimised, so either state counts as started.
    ASSERT_TRUE(waitUntil([&] { return form.isVisible() || form.isMinimized(); }, 5000));
    const std::string pages = form.settings().AppDir + "/data/" + shipped.folder;

    form.Help2->trigger();
    // Help2 leaves the help window in the global HelpForm, which is checked for null before use.
    THelpForm* help = zentclient::HelpForm;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    ASSERT_TRUE(waitForText(*help->WebBrowser1, shipped.helpText));
    EXPECT_EQ(help->WebBrowser1->url().toLocalFile().toStdString(), pages + "help.htm");
    EXPECT_TRUE(waitUntil([&] { return help->windowTitle() == shipped.title; }, 5000));

    // The shipped page's link to the second page stays in the window, and
    // the second page's link back too.
    runScript(*help->WebBrowser1, "document.querySelector('a[href=\"more.htm\"]').click()");
    ASSERT_TRUE(waitForText(*help->WebBrowser1, shipped.moreText));
    EXPECT_EQ(help->WebBrowser1->url().toLocalFile().toStdString(), pages + "more.htm");
    runScript(*help->WebBrowser1, "document.querySelector('a[href=\"help.htm\"]').click()");
    ASSERT_TRUE(waitForText(*help->WebBrowser1, shipped.helpText));
    EXPECT_EQ(help->WebBrowser1->url().toLocalFile().toStdString(), pages + "help.htm");
    // Any prompt at all fails the test, and each one is reported with its caption and text.
    for (const auto& call : prompter.calls) ADD_FAILURE() << call.caption << ": " << call.text;
    help->hide();
}

// The name generator turns the empty English language into "en", because a parameter name cannot
// be empty.
INSTANTIATE_TEST_SUITE_P(
    Languages, HelpWithoutABrowser,
    ::testing::Values(ShippedHelp{"", "", "Zentrope Client - Help", "Printing a document", "Only one client"},
                      ShippedHelp{"de", "de/", "Zentrope Client - Hilfe", "Ein Dokument drucken", "Wo Aufträge liegen"}),
    [](const auto& info) { return std::string(*info.param.language ? info.param.language : "en"); });

}  // namespace
