// A preview's page files: which stay on disk while the processor writes
// them, which are finished, and pages rendered again when they are wanted.
#include <zentcore/previewpages.h>

#include <zentcore/render.h>
#include <zentcore/renderthread.h>
#include <zplatform/childprocess.h>
#include <zplatform/messaging.h>
#include <zplatform/system.h>

#include "sample_jobs.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using zentcore::KeepWindow;
using zentcore::PageRange;
using State = zentcore::PreviewPages::State;

constexpr std::uint64_t MiB = 1 << 20;

TEST(PreviewPageWindow, ThePageShownAndItsNeighboursWithinTheBudget) {
    const struct {
        int shown;
        std::uint64_t pageBytes;
        int pages;
        std::uint64_t budget;
        PageRange kept;
    } rows[] = {
        {1, 4 * MiB, 1000, 64 * MiB, {1, 16}},       // 16 pages fit: from the first one
        {100, 4 * MiB, 1000, 64 * MiB, {96, 111}},   // a quarter behind, the rest ahead
        {999, 4 * MiB, 1000, 64 * MiB, {985, 1000}}, // held within the document
        {5, 4 * MiB, 3, 64 * MiB, {1, 3}},           // a short document whole
        {50, 100 * MiB, 1000, 64 * MiB, {49, 51}},   // pages larger than the budget: three still
        {50, 0, 1000, 64 * MiB, {50, 50}},           // no page seen yet
        {1, 4 * MiB, 0, 64 * MiB, {1, 0}},           // nothing to keep
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "shown " << r.shown << ", " << r.pageBytes << " bytes, " << r.pages);
        const PageRange kept = KeepWindow(r.shown, r.pageBytes, r.pages, r.budget);
        EXPECT_EQ(kept.first, r.kept.first);
        EXPECT_EQ(kept.last, r.kept.last);
    }
}

// Files of a directory that start with a name.
std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& start) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(start, 0) == 0) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Pumps the window messages until the condition holds.
bool pumpUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        platform::pumpMessages();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A BMP file as the processor leaves it: its header names its length.
std::string bmp(std::uint32_t declared, std::size_t written) {
    std::string data(written, '\0');
    data[0] = 'B';
    data[1] = 'M';
    for (int i = 0; i < 4; ++i) data[2 + i] = char((declared >> (8 * i)) & 0xff);
    return data;
}

TEST(PreviewPages, FarPagesGoAsTheyCloseAndAPartOfAPageIsNoPage) {
    testenv::TempDir dir;
    const std::string prefix = dir.file("ztp_1_");
    int changes = 0;
    zentcore::PreviewPages pages(prefix, ".bmp", 30, {}, [&] { ++changes; }, 4 * MiB);
    // Pages of 1 MiB: four fit, one behind the page shown and three ahead.
    for (int k = 1; k <= 30; ++k) testenv::writeFile(zentcore::PageFile(prefix, k, ".bmp"), bmp(MiB, MiB));
    ASSERT_TRUE(pumpUntil([&] { return pages.rendered() == 30; }));
    EXPECT_GT(changes, 0);
    // The window at the start and the newest page: nothing else is left.
    const std::vector<std::string> kept = {"ztp_1_1.bmp", "ztp_1_2.bmp", "ztp_1_3.bmp", "ztp_1_30.bmp",
                                           "ztp_1_4.bmp"};
    EXPECT_EQ(filesStartingWith(dir.path(), "ztp_1_"), kept);
    EXPECT_EQ(pages.filesOnDisk(), 5);
    EXPECT_EQ(pages.bytesOnDisk(), 5 * MiB);
    EXPECT_EQ(pages.state(2), State::Ready);
    EXPECT_EQ(pages.state(20), State::Missing);
    EXPECT_TRUE(pages.processorRunning());

    // Moving on: the pages behind the new window go.
    pages.processorEnded();
    EXPECT_EQ(pages.show(30), State::Ready);
    EXPECT_EQ(pages.state(1), State::Missing);
    EXPECT_FALSE(platform::fileExists(zentcore::PageFile(prefix, 1, ".bmp")));
    EXPECT_EQ(pages.state(31), State::Absent);

    // A processor ended while writing leaves a page shorter than its header:
    // it is not taken for one, and goes.
    testenv::TempDir other;
    const std::string cut = other.file("ztp_2_");
    zentcore::PreviewPages partial(cut, ".bmp", 5, {}, {});
    testenv::writeFile(zentcore::PageFile(cut, 1, ".bmp"), bmp(4000, 4000));
    testenv::writeFile(zentcore::PageFile(cut, 2, ".bmp"), bmp(4000, 1000));
    partial.processorEnded();
    EXPECT_EQ(partial.rendered(), 1);
    EXPECT_EQ(partial.state(2), State::Absent);
    EXPECT_FALSE(platform::fileExists(zentcore::PageFile(cut, 2, ".bmp")));
}

// The real processor: pages far from the one shown go as they are written,
// come back when asked, and are the same pages.
TEST(PreviewPages, WithTheProcessorThePagesNearTheOneShownStayAndOthersComeBack) {
    testenv::IsolatedMachine machine;
    const int kPages = 40;
    testenv::writeFile(machine.dir().file("ztp_1.ztp"), testenv::pagedPostScript(kPages));
    zentcore::RenderRequest request;
    request.processor = "/usr/bin/gs";
    request.use = zentcore::RenderUse::Preview;
    request.input = machine.dir().file("ztp_1.ztp");
    request.pages = kPages;

    // Every page rendered alone, to compare with.
    request.pagePrefix = machine.dir().file("alone_");
    platform::ChildProcess alone;
    ASSERT_EQ(alone.start(platform::splitCommandLine(zentcore::BuildRenderCommandLine(request, false))), 0);
    ASSERT_EQ(alone.wait(), 0);
    const std::uint64_t pageBytes = fs::file_size(zentcore::PageFile(request.pagePrefix, 1, ".bmp"));

    request.pagePrefix = *zentcore::PreparePagePrefix("ztp_1");
    const std::string dir = *zentcore::UserTempDirectory();
    auto again = [request](int first, int last, const std::string& prefix) {
        zentcore::RenderRequest range = request;
        range.firstPage = first;
        range.pages = last;
        range.pagePrefix = prefix;
        return zentcore::BuildRenderCommandLine(range, false);
    };
    {
        // Four pages' worth: the page shown, one behind, two ahead.
        zentcore::PreviewPages pages(request.pagePrefix, ".bmp", kPages, again, {}, 4 * pageBytes);
        bool ended = false;
        const auto window = platform::registerWindow([&](const platform::Message&) { ended = true; });
        zentcore::RenderThread run(zentcore::BuildRenderCommandLine(request, false), window,
                                   zentcore::kPreviewReadyMessage);
        run.resume();
        std::size_t most = 0;
        ASSERT_TRUE(pumpUntil([&] {
            most = std::max(most, filesStartingWith(dir, "ztp_1_").size());
            return ended;
        }));
        platform::unregisterWindow(window);
        pages.processorEnded();
        // Four kept, the newest, one closed a moment ago, one being written;
        // a few more while a loaded machine keeps the watch waiting. Never
        // the document's 40.
        EXPECT_LE(most, 10u);
        EXPECT_EQ(pages.rendered(), kPages);
        EXPECT_EQ(pages.filesOnDisk(), 5);
        EXPECT_EQ(pages.renderingsStarted(), 0);

        // Page 20 went long ago: rendered again with the missing pages of
        // its window, numbered as the document numbers them.
        EXPECT_EQ(pages.show(20), State::Rendering);
        ASSERT_TRUE(pumpUntil([&] { return !pages.renderingAgain(); }));
        EXPECT_EQ(pages.renderingsStarted(), 1);
        for (int k : {19, 20, 21, 22}) {
            SCOPED_TRACE(k);
            ASSERT_EQ(pages.state(k), State::Ready);
            EXPECT_EQ(testenv::readFile(pages.file(k)),
                      testenv::readFile(zentcore::PageFile(machine.dir().file("alone_"), k, ".bmp")));
        }
        EXPECT_NE(testenv::readFile(pages.file(20)), testenv::readFile(pages.file(21)));
        EXPECT_EQ(pages.state(18), State::Missing);
        EXPECT_TRUE(filesStartingWith(dir, "ztp_1_r").empty()) << "renamed to the pages' own names";

        // Page 1 is not the last word: the one shown goes first.
        EXPECT_EQ(pages.show(2), State::Rendering);
        EXPECT_EQ(pages.show(38), State::Rendering);
        ASSERT_TRUE(pumpUntil([&] { return !pages.renderingAgain(); }));
        EXPECT_EQ(pages.state(38), State::Ready);
        EXPECT_EQ(testenv::readFile(pages.file(38)),
                  testenv::readFile(zentcore::PageFile(machine.dir().file("alone_"), 38, ".bmp")));
    }
    EXPECT_TRUE(filesStartingWith(dir, "ztp_1_").empty()) << "every page file goes with the preview";
}

}  // namespace
