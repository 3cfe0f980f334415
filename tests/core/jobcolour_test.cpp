// A queued job's colour: found from its pages in the background from its
// arrival, unless the user chose it; what is found settles Color before the
// printer check.
#include "job_test_support.h"

#include <zentcore/colourdetection.h>
#include <zentcore/jobcolour.h>
#include <zentcore/jobfiles.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using zentcore::TQueuedJob;
namespace fs = std::filesystem;

const std::string kGreyPages = testenv::pagedPostScript(3);
const std::string kColourPages =
    "%!PS-Adobe-3.0\n%%Pages: 2\n%%EndComments\n%%Page: 1 1\n0 setgray 72 72 100 100 rectfill showpage\n"
    "%%Page: 2 2\n0 0.6 0 setrgbcolor 72 72 100 100 rectfill showpage\n%%EOF\n";

class JobColour : public ::testing::Test {
protected:
    void SetUp() override {
        if (!zentcore::DetectionProcessor()) GTEST_SKIP() << "no processor";
    }
    // A job handed off as the print system hands it: Color as the printer's
    // description defaults it, the user's choice noted or not.
    TQueuedJob& arrive(const std::string& data, int color, bool chosen = false, int pages = 3) {
        // The record starts afresh, as for a job the client has not seen.
        job.ColourThread.reset();
        job.CompressThread.reset();
        job.ColourSettled = false;
        encdec::ZTP_JOBDATA d;
        d.Color = color;
        d.Pages = pages;
        const std::string source = work.machine().dir().file("spooled.ps");
        testenv::writeFile(source, data);
        std::string note, base;
        encdec::JobChoices choices;
        choices.colourChosen = chosen;
        EXPECT_TRUE(encdec::SubmitFileToNetClient(source, &d, {::geteuid(), ::getegid()}, note, base, choices));
        job.BaseName = base;
        EXPECT_TRUE(zentcore::ReadJobDescription(job, work.path(), -1, true));
        return job;
    }
    std::string description() const { return testenv::readFile(work.file(job.BaseName + ".txt")); }

    jobtest::WorkDir work;
    TQueuedJob job;
};

TEST_F(JobColour, WhatThePagesHoldSettlesColourUnlessTheUserChose) {
    const struct {
        const char* name;
        const std::string& data;
        int stated;
        bool chosen;
        int settled;
    } cases[] = {
        {"grey pages, colour by default", kGreyPages, 1, false, 0},
        {"pages in colour, grey by default", kColourPages, 0, false, 1},
        {"pages in colour, a colour code of the port side", kColourPages, 2, false, 2},
        {"grey pages, colour chosen", kGreyPages, 1, true, 1},
        {"pages in colour, grey chosen", kColourPages, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrive(c.data, c.stated, c.chosen);
        EXPECT_EQ(job.ColourThread != nullptr, !c.chosen) << "found out only where the user did not choose";
        const std::string before = description();
        EXPECT_EQ(zentcore::SettleJobColour(job), c.settled != c.stated);
        EXPECT_EQ(job.Color, c.settled);
        EXPECT_EQ(job.ColourThread, nullptr);
        EXPECT_EQ(description(), before) << "the record changes, not the file";
        job.CompressThread.reset();
        zentcore::DeleteJobFiles(job, work.path());
        EXPECT_TRUE(work.names().empty()) << "the note goes with the job";
    }
}

TEST_F(JobColour, NoFindingKeepsTheStatedValue) {
    // A document the processor fails on.
    arrive("%!PS\n/Times-Roman findfont 12 scalefont setfont 72 72 moveto (x) show showpage\n1 0 div\n", 1);
    EXPECT_FALSE(zentcore::SettleJobColour(job));
    EXPECT_EQ(job.Color, 1);

    // One that takes longer than the wait: it is ended, the value stands.
    arrive("%!PS\n{ } loop\n", 1);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(zentcore::SettleJobColour(job, std::chrono::milliseconds(500)));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_EQ(job.Color, 1);
    EXPECT_EQ(job.ColourThread, nullptr);
    // Settled once: the wizard showing the job again starts no other.
    zentcore::StartColourDetection(job, work.path(), zentcore::DetectionStart::Now);
    EXPECT_EQ(job.ColourThread, nullptr);
}

TEST_F(JobColour, OnlyAJobTheUserHasYetToDecideOnIsLookedAt) {
    // A job that has its session already went through the check.
    arrive(kGreyPages, 1);
    job.ColourThread.reset();
    job.SessionId = 7;
    zentcore::StartColourDetection(job, work.path(), zentcore::DetectionStart::Now);
    EXPECT_EQ(job.ColourThread, nullptr);
    // Reading without starting the background work starts no detection.
    TQueuedJob listed;
    listed.BaseName = job.BaseName;
    ASSERT_TRUE(zentcore::ReadJobDescription(listed, work.path(), -1, false));
    EXPECT_EQ(listed.ColourThread, nullptr);
}

// A scan may take in hundreds of jobs at once: their arrivals start only a
// few detections, and the job the wizard shows gets its own.
TEST_F(JobColour, ArrivalsStartOnlyAFewTheWizardStartsItsJob) {
    std::vector<std::unique_ptr<zentcore::ColourDetection>> others;
    while (zentcore::ColourDetection::existing() < zentcore::kMaxArrivalDetections)
        others.push_back(std::make_unique<zentcore::ColourDetection>(work.file("missing.ztp"), 1));
    arrive(kGreyPages, 1);
    EXPECT_EQ(job.ColourThread, nullptr);
    zentcore::StartColourDetection(job, work.path(), zentcore::DetectionStart::Now);
    ASSERT_NE(job.ColourThread, nullptr);
    EXPECT_TRUE(zentcore::SettleJobColour(job));
    EXPECT_EQ(job.Color, 0);
    for (const auto& other : others) {
        other->waitFor();
        EXPECT_EQ(other->result(), zentcore::PageColours::Unknown) << "no document, no answer";
    }
}

// Packing is what sending waits for: detections that take long (here they
// never end) take turns of their own and leave every packing turn free.
TEST_F(JobColour, ALongDetectionNeverKeepsAJobFromItsPacking) {
    std::vector<std::unique_ptr<TQueuedJob>> busy;
    for (int i = 0; i < 4; ++i) {
        arrive("%!PS\n{ } loop\n", 1);
        auto held = std::make_unique<TQueuedJob>();
        std::swap(held->ColourThread, job.ColourThread);
        std::swap(held->CompressThread, job.CompressThread);
        busy.push_back(std::move(held));
    }
    arrive(kGreyPages, 1);
    ASSERT_NE(job.CompressThread, nullptr);
    EXPECT_TRUE(job.CompressThread->waitFor(10000)) << "packed while the detections go on";
    EXPECT_FALSE(busy.front()->ColourThread->finished());
}

TEST_F(JobColour, OnlyTheUsersOwnCurrentNoteRecordsAChoice) {
    arrive(kGreyPages, 1, true);
    const std::string note = work.file(job.BaseName + ".note");
    EXPECT_TRUE(zentcore::ColourChosenByUser(job, work.path()));

    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, note.c_str(), past, 0), 0);
    EXPECT_FALSE(zentcore::ColourChosenByUser(job, work.path())) << "older than the data: an earlier job's";

    fs::remove(note);
    testenv::writeFile(work.file("elsewhere"), "ColorChosen=1\r\n");
    fs::create_symlink(work.file("elsewhere"), note);
    EXPECT_FALSE(zentcore::ColourChosenByUser(job, work.path())) << "a link is never followed";

    fs::remove(note);
    fs::create_directory(note);
    EXPECT_FALSE(zentcore::ColourChosenByUser(job, work.path()));

    fs::remove(note);
    testenv::writeFile(note, "ColorChosen=1\r\n" + std::string(1 << 20, '#'));
    EXPECT_FALSE(zentcore::ColourChosenByUser(job, work.path())) << "no note is that long";

    if (::geteuid() == 0) {
        testenv::writeFile(note, "ColorChosen=1\r\n");
        ASSERT_EQ(::chown(note.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(zentcore::ColourChosenByUser(job, work.path())) << "another user's note";
    }
}

}  // namespace
