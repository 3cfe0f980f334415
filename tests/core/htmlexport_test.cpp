// The HTML export: target names, the three layouts byte for byte against the
// expected files, and writing them.
#include <zentcore/htmlexport.h>

#include <zplatform/prompter.h>
#include <zplatform/system.h>

#include "test_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using zentcore::HtmlDisposition;

// Holds HTML special characters, so the expected files show how the document name is written into
// each layout.
const std::string kDocName = "Q3 <draft> & \"notes\"";

// Reads an expected file from the source tree's fixtures.
std::string expected(const std::string& name) {
    return testenv::readFile(testenv::sourceDir() + "/tests/core/fixtures/htmlexport/" + name);
}

// The extension comes after the last dot of the final component only, "htm" when there is none;
// one trailing digit is dropped from a base longer than one character, so a page file such as
// report1.htm yields the same base as report.htm.
TEST(HtmlExport, TargetSplitsIntoDirectoryBaseAndExtension) {
    struct Row {
        const char* target;
        const char* dir;
        const char* base;
        const char* ext;
    } rows[] = {
        {"/home/anna/out/report.html", "/home/anna/out/", "report", "html"},
        {"/home/anna/out/report1.htm", "/home/anna/out/", "report", "htm"},   // the first page file of an export
        {"/out/a1.htm", "/out/", "a", "htm"},
        {"/out/1.htm", "/out/", "1", "htm"},                 // one character: the 1 stays
        {"/out/page11.htm", "/out/", "page1", "htm"},        // only one digit goes
        {"noext", "", "noext", "htm"},
        {"/out/my.report.v2.htm", "/out/", "my.report.v2", "htm"},
        {"/out.d/plain", "/out.d/", "plain", "htm"},         // a dot in the directory is no extension
    };
    for (const auto& r : rows) {
        const auto t = zentcore::SplitHtmlTarget(r.target);
        EXPECT_EQ(t.dir, r.dir) << r.target;
        EXPECT_EQ(t.base, r.base) << r.target;
        EXPECT_EQ(t.ext, r.ext) << r.target;
        EXPECT_EQ(t.pagePrefix(), std::string(r.dir) + r.base) << r.target;
    }
    // Setting 1 gives frames, 2 one page, and any other value a page per image.
    EXPECT_EQ(zentcore::HtmlDispositionFromSetting(1), HtmlDisposition::Frames);
    EXPECT_EQ(zentcore::HtmlDispositionFromSetting(2), HtmlDisposition::OnePage);
    EXPECT_EQ(zentcore::HtmlDispositionFromSetting(0), HtmlDisposition::PagePerImage);
    EXPECT_EQ(zentcore::HtmlDispositionFromSetting(7), HtmlDisposition::PagePerImage);
}

// Page per image numbers its files from 1 after the base, so report.html and report1.html plan the
// same files; frames write a main file and a _nav file whatever the page count.
TEST(HtmlExport, EachLayoutMatchesItsExpectedFiles) {
    struct Row {
        const char* target;
        int pages;
        HtmlDisposition disposition;
        std::vector<std::string> files;   // written in this order; the first is opened
    } rows[] = {
        {"/out/report.html", 2, HtmlDisposition::PagePerImage, {"report1.html", "report2.html"}},
        {"/out/report1.html", 2, HtmlDisposition::PagePerImage, {"report1.html", "report2.html"}},
        {"/out/site.htm", 3, HtmlDisposition::Frames, {"site.htm", "site_nav.htm"}},
        {"/out/all.htm", 2, HtmlDisposition::OnePage, {"all.htm"}},
    };
    for (const auto& r : rows) {
        const auto plan = zentcore::PlanHtmlExport(zentcore::SplitHtmlTarget(r.target), r.pages, r.disposition, kDocName);
        ASSERT_EQ(plan.files.size(), r.files.size()) << r.target;
        for (std::size_t i = 0; i < r.files.size(); ++i) {
            EXPECT_EQ(plan.files[i].path, "/out/" + r.files[i]);
            EXPECT_EQ(plan.files[i].contents, expected(r.files[i])) << r.files[i];
        }
        EXPECT_EQ(plan.open, "/out/" + r.files.front()) << r.target;
    }
}

// The file path keeps the characters as given, while the image link inside the page is
// percent-encoded UTF-8.
TEST(HtmlExport, NamesThatWouldBreakALinkAreEncoded) {
    const auto plan = zentcore::PlanHtmlExport(zentcore::SplitHtmlTarget("/out/Q&A #2 \"é\".htm"), 1,
                                               HtmlDisposition::OnePage, "Résumé");
    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.files[0].path, "/out/Q&A #2 \"é\".htm");
    EXPECT_NE(plan.files[0].contents.find("<img src=\"Q%26A%20%232%20%22%C3%A9%221.png\"><P></P>\r\n"),
              std::string::npos);
    EXPECT_NE(plan.files[0].contents.find("<TITLE>Résumé</TITLE>"), std::string::npos);
    // With no pages there is nothing to open.
    EXPECT_TRUE(zentcore::PlanHtmlExport(zentcore::SplitHtmlTarget("/out/x.htm"), 0, HtmlDisposition::PagePerImage, "")
                    .open.empty());
}

TEST(HtmlExport, WritingStopsAtTheFirstFileThatCannotBeWritten) {
    testenv::TempDir dir;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    // Pages are written as they are made: page 2's name is held by a directory.
    std::filesystem::create_directories(dir.file("x2.htm"));
    testenv::writeFile(dir.file("x1.htm"), std::string(100000, 'o'));
    EXPECT_FALSE(zentcore::WriteHtmlExport(zentcore::SplitHtmlTarget(dir.file("x.htm")), 3,
                                           HtmlDisposition::PagePerImage, "doc"));
    EXPECT_THAT(testenv::readFile(dir.file("x1.htm")), ::testing::StartsWith("<")) << "replaced, not appended to";
    EXPECT_LT(testenv::readFile(dir.file("x1.htm")).size(), 100000u);
    EXPECT_FALSE(platform::fileExists(dir.file("x3.htm")));
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].text, "Failed to open HTML file for write!");
    EXPECT_EQ(prompter.calls[0].caption, "Zentrope Client");
}

}  // namespace
