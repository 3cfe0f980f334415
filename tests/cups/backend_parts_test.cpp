// What the backend reads from a job: pages from the PostScript's comments,
// paper, colour and orientation from the options, and the printer
// description's defaults.
#include "test_env.h"

#include "dsc_pages.h"
#include "job_options.h"

#include <gtest/gtest.h>

namespace {

// Every case is fed in chunks of 1 byte, 3 bytes and the whole text, so the counter must carry a
// partial line from one feed to the next. An announced "%%Pages: 3" wins over a single "%%Page"
// comment. "(atend)" defers to the trailer's 2. In "5 -1" only the first number counts.
TEST(DscPages, CountsFromTheCommentsWhateverTheChunks) {
    const struct {
        const char* name;
        std::string text;
        int pages;
    } cases[] = {
        {"announced", "%!PS\n%%Pages: 3\n%%Page: 1 1\n", 3},
        {"at end", "%!PS\r\n%%Pages: (atend)\r\n%%Page: 1 1\r\n%%Page: 2 2\r\n%%Trailer\r\n%%Pages: 2\r\n%%EOF", 2},
        {"page order after the count", "%%Pages: 5 -1\n", 5},
        {"page comments only", "%!PS\n%%Page: a 1\n%%Page: b 2\r%%Page: c 3\n%%Page: d 4", 4},
        {"embedded documents not counted",
         "%%Page: 1 1\n%%BeginDocument: x.eps\n%%Pages: 9\n%%Page: 1 1\n%%EndDocument\n%%Page: 2 2\n", 2},
        {"none", "%!PS\nshowpage\n", 0},
        {"not at a line start", "x %%Pages: 7\n %%Page: 1 1\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Page comments end with "\n", "\r" or the end of the data and are counted one by one (4
        // here). A count inside BeginDocument/EndDocument is ignored, as are the page comments
        // there. Comments that do not start a line count for nothing.
        for (std::size_t chunk : {std::size_t(1), std::size_t(3), c.text.size()}) {
            zentro::DscPageCounter counter;
            for (std::size_t at = 0; at < c.text.size(); at += chunk) counter.feed(std::string_view(c.text).substr(at, chunk));
            EXPECT_EQ(counter.pages(), c.pages) << "chunks of " << chunk;
        }
    }
    // A line far longer than any comment is neither kept nor counted.
    zentro::DscPageCounter counter;
    // The over-long "%%Pages" line is dropped rather than parsed, so only the following "%%Page"
    // comment counts.
    counter.feed("%%Pages: 1" + std::string(1 << 20, '0') + "\n%%Page: 1 1\n");
    EXPECT_EQ(counter.pages(), 1);
}

// The defaults are paper 9 in colour. PageSize is preferred over media whichever comes first,
// which is why Letter gives 1. In a media list such as "Tray1,EnvDL", the size entry is used.
// Unknown sizes fall back to 9. ColorModel=Gray beats print-color-mode=color. Orientation 4 and 5
// mean landscape and 3 does not. A quoted value with a space does not break the parsing.
TEST(JobLayout, PaperColourAndOrientationFromTheOptions) {
    const zentro::PrinterDefaults a4Colour{9, true};
    const struct {
        const char* options;
        int paper;
        bool color;
        bool landscape;
    } cases[] = {
        {"", 9, true, false},
        {"media=A3 PageSize=A3", 8, true, false},
        {"PageSize=Letter media=iso_a4_210x297mm", 1, true, false},   // the printer's own choice first
        {"media=na_legal_8.5x14in", 5, true, false},
        {"media=Tray1,EnvDL", 27, true, false},
        {"media=custom_100x100mm", 9, true, false},   // unknown: the default
        {"PageSize=a5 ColorModel=Gray", 11, false, false},
        {"print-color-mode=monochrome", 9, false, false},
        {"print-color-mode=color ColorModel=Gray", 9, false, false},
        {"ColorModel=RGB", 9, true, false},
        {"landscape", 9, true, true},
        {"landscape=false", 9, true, false},
        {"orientation-requested=4", 9, true, true},
        {"orientation-requested=5", 9, true, true},
        {"orientation-requested=3", 9, true, false},
        {"job-name='a b' PageSize=Executive", 7, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const auto layout = zentro::LayoutOf(c.options, a4Colour);
        EXPECT_EQ(layout.paperSize, c.paper);
        EXPECT_EQ(layout.color, c.color);
        EXPECT_EQ(layout.landscape, c.landscape);
    }
    // Other defaults come through unchanged when nothing is given: paper 1, no colour.
    EXPECT_EQ(zentro::LayoutOf("", {1, false}).paperSize, 1);
    EXPECT_FALSE(zentro::LayoutOf("", {1, false}).color);
}

// The options as the print system hands them on (taken from a real cupsd):
// it adds the printer's default print-color-mode to every job, and for grey
// the ColorModel that mode stands for, so only a mode other than the
// printer's default is the user's.
TEST(JobLayout, AColourModeOtherThanThePrintersDefaultIsTheUsersChoice) {
    // colorChosen is set only when the resulting mode differs from the printer's default.
    // ColorModel=RGB is not chosen on the colour printer but is chosen on the grey one. Options
    // with no colour entry keep the default, with nothing chosen.
    const zentro::PrinterDefaults colour{9, true}, grey{9, false};
    const struct {
        const char* what;
        zentro::PrinterDefaults defaults;
        const char* options;
        bool color;
        bool chosen;
    } cases[] = {
        {"nothing chosen", colour, "finishings=3 number-up=1 print-color-mode=color job-uuid=urn:uuid:1", true, false},
        {"Grayscale", colour, "ColorModel=Gray finishings=3 number-up=1 print-color-mode=color", false, true},
        {"Color", colour, "ColorModel=RGB finishings=3 number-up=1 print-color-mode=color", true, false},
        {"monochrome", colour, "finishings=3 print-color-mode=monochrome document-name-supplied=a ColorModel=Gray",
         false, true},
        {"grey printer, nothing chosen", grey, "finishings=3 print-color-mode=monochrome ColorModel=Gray", false,
         false},
        {"grey printer, Color", grey, "ColorModel=RGB finishings=3 print-color-mode=monochrome", true, true},
        {"grey printer, color mode", grey, "finishings=3 number-up=1 print-color-mode=color", true, true},
        {"no colour option at all", colour, "finishings=3", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = zentro::LayoutOf(c.options, c.defaults);
        EXPECT_EQ(layout.color, c.color);
        EXPECT_EQ(layout.colorChosen, c.chosen);
    }
}

// cupstestppd runs with warnings off and must accept the shipped description, which must carry the
// expected NickName line. Its defaults read back as paper 9 in colour.
TEST(PrinterDescription, PassesTheCheckerAndGivesItsDefaults) {
    const std::string ppd = testenv::sourceDir() + "/data/zentrope.ppd";
    const auto checked = testenv::run({"cupstestppd", "-W", "none", ppd});
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    EXPECT_NE(testenv::readFile(ppd).find("*NickName: \"Zentrope\""), std::string::npos);
    const auto defaults = zentro::ReadPrinterDefaults(ppd);
    EXPECT_EQ(defaults.paperSize, 9);
    EXPECT_TRUE(defaults.color);

    testenv::TempDir dir;
    // A minimal description yields Letter as paper 1 and Gray as no colour. A file that does not
    // exist gives paper 9.
    testenv::writeFile(dir.file("gray.ppd"), "*PPD-Adobe: \"4.3\"\r\n*DefaultPageSize: Letter\r\n*DefaultColorModel: Gray\r\n");
    const auto gray = zentro::ReadPrinterDefaults(dir.file("gray.ppd"));
    EXPECT_EQ(gray.paperSize, 1);
    EXPECT_FALSE(gray.color);
    EXPECT_EQ(zentro::ReadPrinterDefaults(dir.file("missing.ppd")).paperSize, 9);
}

}  // namespace
