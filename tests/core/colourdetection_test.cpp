// Whether a document's pages use colour, found by the real processor; and
// how its page images are read, through stand-ins that write crafted output.
#include "test_env.h"

#include <zentcore/colourdetection.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using zentcore::PageColours;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr const char* kProcessor = "/usr/bin/gs";

// PostScript of the given pages, each a paragraph of text and a frame drawn
// in the page's colour set-up.
std::string document(const std::vector<std::string>& pages) {
    std::string ps = "%!PS-Adobe-3.0\n%%Pages: " + std::to_string(pages.size()) + "\n%%EndComments\n";
    int n = 0;
    for (const std::string& page : pages) {
        ++n;
        ps += "%%Page: " + std::to_string(n) + " " + std::to_string(n) + "\n" + page +
              "\n/Times-Roman findfont 12 scalefont setfont 72 720 moveto (Page " + std::to_string(n) +
              " of the report) show\nnewpath 72 72 moveto 540 72 lineto 540 700 lineto closepath stroke\nshowpage\n";
    }
    return ps + "%%EOF\n";
}

const std::string kBlack = "0 setgray";
const std::string kRgbGrey = "0.5 0.5 0.5 setrgbcolor";
const std::string kCmykBlack = "0 0 0 1 setcmykcolor";
const std::string kRed = "1 0 0 setrgbcolor";
// A small image, drawn over the page's lower half.
const std::string kGreyImage =
    "gsave 72 72 translate 400 300 scale 2 2 8 [2 0 0 2 0 0] {<101010 606060 a0a0a0 f0f0f0>} false 3 colorimage "
    "grestore";
const std::string kColourImage =
    "gsave 72 72 translate 400 300 scale 2 2 8 [2 0 0 2 0 0] {<ff0000 00ff00 0000ff 808080>} false 3 colorimage "
    "grestore";

class ColourDetection : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access(kProcessor, X_OK) != 0) GTEST_SKIP() << "no processor at " << kProcessor;
    }
    zentcore::ColourDetectionRequest request(const std::string& ps, int pages = 0) {
        testenv::writeFile(dir.file("job.ztp"), ps);
        zentcore::ColourDetectionRequest r;
        r.processor = kProcessor;
        r.input = dir.file("job.ztp");
        r.pages = pages;
        return r;
    }
    testenv::TempDir dir;
};

TEST_F(ColourDetection, TellsGreyPagesFromPagesInColour) {
    const struct {
        const char* name;
        std::vector<std::string> pages;
        PageColours found;
    } cases[] = {
        {"black text", {kBlack, kBlack, kBlack}, PageColours::Grey},
        {"grey given as RGB", {kRgbGrey, kRgbGrey}, PageColours::Grey},
        {"black given as CMYK", {kCmykBlack}, PageColours::Grey},
        {"grey image in RGB", {kBlack + " " + kGreyImage}, PageColours::Grey},
        {"red text on page 1", {kRed, kBlack, kBlack}, PageColours::Colour},
        {"colour on the last page only", {kBlack, kBlack, kBlack, kBlack, kRed}, PageColours::Colour},
        {"colour image", {kBlack + " " + kColourImage}, PageColours::Colour},
        {"a hairline in colour", {kBlack + " gsave 0 0 1 setrgbcolor 0.05 setlinewidth 100 100 moveto 101 300 "
                                           "lineto stroke grestore"},
         PageColours::Colour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zentcore::DetectPageColours(request(document(c.pages), int(c.pages.size()))), c.found);
    }
}

TEST_F(ColourDetection, LooksAtNoPagePastTheJobsPages) {
    // The job says two pages: the processor stops there, as it does for a
    // preview, whatever the document goes on with.
    EXPECT_EQ(zentcore::DetectPageColours(request(document({kBlack, kBlack, kRed}), 2)), PageColours::Grey);
    EXPECT_EQ(zentcore::DetectPageColours(request(document({kBlack, kBlack, kRed}), 0)), PageColours::Colour);
}

TEST_F(ColourDetection, EndsTheProcessorAtThePageInColour) {
    // Page 1 in colour, then a page that never ends: the answer comes with
    // the first page, not at the time limit.
    auto r = request(document({kRed}) + "{ } loop\n", 0);
    r.timeLimit = std::chrono::seconds(60);
    const auto t0 = Clock::now();
    EXPECT_EQ(zentcore::DetectPageColours(r), PageColours::Colour);
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(20));
}

// A document the processor cannot go through gives no answer, so the job's
// stated colour stands; whatever it does, it is bounded and leaves nothing.
TEST_F(ColourDetection, ABrokenOrHostileDocumentGivesNoAnswerWithinItsBounds) {
    const std::string tmpDir = dir.file("tmp");
    fs::create_directories(tmpDir);
    const testenv::ScopedEnv tmp("TMPDIR", tmpDir);
    const struct {
        const char* name;
        std::string ps;
        PageColours found;
    } cases[] = {
        {"syntax error after a grey page", document({kBlack}) + "1 0 div\n", PageColours::Unknown},
        {"not PostScript", "\x89PNG\r\n\x1a\n garbage", PageColours::Unknown},
        {"no pages at all", "%!PS\n", PageColours::Unknown},
        {"loops for ever", "%!PS\n{ } loop\n", PageColours::Unknown},
        {"takes memory without end", "%!PS\n/a [] def { /a [ a 1000000 string ] def } loop\n",
         PageColours::Unknown},
        // A page too large for memory would need files: the processor keeps
        // the size it had and renders the page there.
        {"a page too large to render",
         "%!PS\n<< /PageSize [200000 200000] >> setpagedevice 0 0 1 setrgbcolor 72 72 100 100 rectfill showpage\n",
         PageColours::Colour},
        // What the document prints does not pass for the processor's pages:
        // a page in colour written to its output, beside a real grey page.
        {"prints a page in colour", "%!PS\n(P6\\n1 1\\n255\\n\\377\\000\\000) print flush\n" + document({kBlack}),
         PageColours::Grey},
        // Files in the temporary directory are refused (there is none it
        // can write), as is every other name.
        {"writes files", "%!PS\n{ (" + tmpDir + "/planted) (w) file (x) writestring } stopped pop\n" +
                             document({kBlack}),
         PageColours::Grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = request(c.ps);
        r.limits.memoryMiB = 256;
        r.limits.seconds = 5;
        r.timeLimit = std::chrono::seconds(5);
        const auto t0 = Clock::now();
        EXPECT_EQ(zentcore::DetectPageColours(r), c.found);
        EXPECT_LT(Clock::now() - t0, std::chrono::seconds(12));
    }
    EXPECT_TRUE(fs::is_empty(tmpDir));
}

TEST_F(ColourDetection, AStopRequestEndsItAtOnce) {
    auto r = request("%!PS\n{ } loop\n");
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    const auto t0 = Clock::now();
    EXPECT_EQ(zentcore::DetectPageColours(r, [&] { return stop.load(); }), PageColours::Unknown);
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(3));
    stopper.join();
}

// The reading of the page images, through a stand-in processor that writes
// them in pieces with pauses, so the pipe hands them on cut anywhere.
class PageImages : public ::testing::Test {
protected:
    PageColours detect(const std::string& script) {
        const std::string program = dir.file("processor");
        testenv::writeFile(program, "#!/bin/sh\n" + script);
        ::chmod(program.c_str(), 0700);
        zentcore::ColourDetectionRequest r;
        r.processor = program;
        r.input = dir.file("job.ztp");
        r.timeLimit = std::chrono::seconds(10);
        return zentcore::DetectPageColours(r);
    }
    testenv::TempDir dir;
};

TEST_F(PageImages, AreReadAsTheyComeWhereverTheyAreCut) {
    // printf writes each argument's piece as it is told; sleep makes the
    // reader take what came so far.
    const std::string header = "printf 'P6\\n# made by hand\\n2 2\\n255\\n'; ";
    const std::string greyPixel = "printf '\\100\\100\\100'; ";
    const std::string nearGrey = "printf '\\200\\210\\200'; ";   // 8 apart: grey
    const std::string redPixel = "printf '\\377'; sleep 0.2; printf '\\000\\000'; ";
    const struct {
        const char* name;
        std::string script;
        PageColours found;
    } cases[] = {
        {"two grey pages", header + greyPixel + greyPixel + "sleep 0.2; " + nearGrey + greyPixel + header +
                               greyPixel + greyPixel + greyPixel + greyPixel,
         PageColours::Grey},
        {"a pixel in colour cut in two on page 2",
         header + greyPixel + greyPixel + greyPixel + greyPixel + header + greyPixel + redPixel + "sleep 5",
         PageColours::Colour},
        {"ends inside a page", header + greyPixel, PageColours::Unknown},
        {"ends with an error", header + greyPixel + greyPixel + greyPixel + greyPixel + "exit 1", PageColours::Unknown},
        {"no pages", "", PageColours::Unknown},
        {"not page images", "echo hello", PageColours::Unknown},
        {"sixteen bits a sample", "printf 'P6 1 1 65535\\n\\0\\0\\0\\0\\0\\0'", PageColours::Unknown},
        {"a page larger than any", "printf 'P6 100000 100000 255\\n'; sleep 5", PageColours::Unknown},
        {"a comment without end", "printf 'P6 #'; head -c 10000 /dev/zero | tr '\\0' x; sleep 5",
         PageColours::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t0 = Clock::now();
        EXPECT_EQ(detect(c.script), c.found);
        EXPECT_LT(Clock::now() - t0, std::chrono::seconds(4)) << "answered as soon as the output tells";
    }
}

}  // namespace
