// Rendering with the real processor on a worker thread, its completion
// message, progress, cancelling, and the page files.
#include <zentcore/render.h>
#include <zentcore/renderthread.h>

#include <zplatform/messaging.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>

#include "sample_jobs.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using zentcore::RenderUse;

// A window that records the completion message.
struct Requester {
    // Holds the last message posted to the registered window. It stays empty until one arrives,
    // and the wait loop polls exactly that.
    std::optional<platform::Message> done;
    // Initialized after done so the callback can assign to it. The destructor unregisters the
    // handle, so no message is delivered to a destroyed Requester. The callback can only run while
    // this thread pumps messages.
    platform::WindowHandle window = platform::registerWindow([this](const platform::Message& m) { done = m; });
    ~Requester() { platform::unregisterWindow(window); }

    // Pumps this thread's messages every 10 ms until a message is recorded or the limit passes. It
    // returns false on timeout, so callers can ASSERT on it and never read an empty done.
    bool waitForCompletion(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done && std::chrono::steady_clock::now() < until) {
            platform::pumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done.has_value();
    }
};

// Writes a PostScript input with the given page count into dir and builds a request for
// /usr/bin/gs. Page files share the prefix ztp_1_ in the same TempDir, so each test's pages are
// removed with its directory. Callers set format, colour and dpi.
zentcore::RenderRequest request(const testenv::TempDir& dir, int pages, RenderUse use) {
    testenv::writeFile(dir.file("ztp_1.ztp"), testenv::pagedPostScript(pages));
    zentcore::RenderRequest r;
    r.processor = "/usr/bin/gs";
    r.use = use;
    r.pagePrefix = dir.file("ztp_1_");
    r.input = dir.file("ztp_1.ztp");
    return r;
}

TEST(RenderThread, RendersEveryPageAndPostsTheCompletion) {
    testenv::IsolatedMachine m;
    // The preview rows expect "BM" whether Png is asked or not, so only Image use follows the
    // format field. Colour varies within both kinds.
    struct Row {
        RenderUse use;
        zentcore::ImageFormat format;
        bool colour;
        const char* magic;   // the first bytes of a page file
    } rows[] = {
        {RenderUse::Preview, zentcore::ImageFormat::Png, true, "BM"},
        {RenderUse::Preview, zentcore::ImageFormat::Png, false, "BM"},
        {RenderUse::Image, zentcore::ImageFormat::Png, true, "\x89PNG"},
        {RenderUse::Image, zentcore::ImageFormat::Jpeg, false, "\xFF\xD8\xFF"},
    };
    for (const auto& row : rows) {
        testenv::TempDir dir;
        auto r = request(dir, 2, row.use);
        r.format = row.format;
        r.colour = row.colour;
        // 30 dpi keeps every rendered page small and the real processor quick.
        r.dpi = 30;
        Requester requester;
        // The message id passed here must come back unchanged in done->msg. That is how the
        // requester tells this job's completion apart.
        zentcore::RenderThread thread(zentcore::BuildRenderCommandLine(r, false), requester.window,
                                      zentcore::kEmailReadyMessage);
        thread.resume();
        // ASSERT rather than EXPECT, because every check after it dereferences done.
        ASSERT_TRUE(requester.waitForCompletion());
        EXPECT_EQ(requester.done->msg, zentcore::kEmailReadyMessage);
        // wParam 1 with lParam 0 is the success shape, which HandleRenderCompletion classes as
        // Finished.
        EXPECT_EQ(requester.done->wParam, 1u);
        EXPECT_EQ(requester.done->lParam, 0);
        EXPECT_EQ(zentcore::HandleRenderCompletion(*requester.done), zentcore::RenderCompletion::Finished);
        const std::string ext(zentcore::PageExtension(r));
        for (int page : {1, 2}) {
            const std::string file = zentcore::PageFile(r.pagePrefix, page, ext);
            // rfind(magic, 0) returns 0 only when the file begins with magic, so this is a prefix
            // test.
            EXPECT_EQ(testenv::readFile(file).rfind(row.magic, 0), 0u) << file;
        }
        // There is no third file, so the processor wrote one file per input page.
        EXPECT_FALSE(platform::fileExists(zentcore::PageFile(r.pagePrefix, 3, ext)));
        // With the last flag true the highest file counts as finished too, so both files give 2.
        EXPECT_EQ(zentcore::PagesReady(r.pagePrefix, ext, 2, true), 2);
        EXPECT_EQ(zentcore::DeletePageFiles(r.pagePrefix, ext), 2);
        EXPECT_FALSE(platform::fileExists(zentcore::PageFile(r.pagePrefix, 1, ext)));
    }
}

// A processor path that does not exist fails at spawn. The completion then carries wParam 0 and
// the errno in lParam.
TEST(RenderThread, AProcessorThatCannotStartIsReportedOnTheRequestersThread) {
    testenv::IsolatedMachine m;
    testenv::TempDir dir;
    auto r = request(dir, 1, RenderUse::Preview);
    r.processor = dir.file("no-such-gs");
    Requester requester;
    zentcore::RenderThread thread(zentcore::BuildRenderCommandLine(r, false), requester.window,
                                  zentcore::kPreviewReadyMessage);
    thread.resume();
    ASSERT_TRUE(requester.waitForCompletion());
    EXPECT_EQ(requester.done->wParam, 0u);
    EXPECT_EQ(requester.done->lParam, ENOENT);
    // The scoped prompter records the dialog HandleRenderCompletion raises instead of showing one.
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    EXPECT_EQ(zentcore::HandleRenderCompletion(*requester.done), zentcore::RenderCompletion::NotStarted);
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].caption, "posix_spawn");
    EXPECT_EQ(prompter.calls[0].text, platform::errorText(ENOENT));

    // A message built by hand rather than posted by a thread is classed as WaitFailed. Its prompt
    // text is fixed rather than the errno's text.
    EXPECT_EQ(zentcore::HandleRenderCompletion({requester.window, 0, 1, EINTR}), zentcore::RenderCompletion::WaitFailed);
    EXPECT_EQ(prompter.calls.back().text, "Wait failed!");
}

TEST(RenderThread, CancelEndsTheProcessorAndItsPagesCanGo) {
    testenv::IsolatedMachine m;
    testenv::TempDir dir;
    // 3000 pages keep the processor busy well past the moment of cancel.
    auto r = request(dir, 3000, RenderUse::Preview);
    Requester requester;
    zentcore::RenderThread thread(zentcore::BuildRenderCommandLine(r, false), requester.window,
                                  zentcore::kPreviewReadyMessage);
    thread.resume();
    const std::string ext(zentcore::PageExtension(r));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With last false, n consecutive files count as n−1, so waiting for 2 means at least three
    // files exist. The processor is then surely running, and the loop gives up after 30 s.
    while (zentcore::PagesReady(r.pagePrefix, ext, 3000, false) < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(zentcore::PagesReady(r.pagePrefix, ext, 3000, false), 2);
    // Cancel has to end the external processor. The completion must still arrive, within 10 s.
    thread.cancel();
    ASSERT_TRUE(requester.waitForCompletion(std::chrono::seconds(10))) << "the processor ended on cancel";
    EXPECT_TRUE(thread.cancelled());
    // Even counting the last file as done, fewer than 3000 pages exist, so the job stopped early.
    EXPECT_LT(zentcore::PagesReady(r.pagePrefix, ext, 3000, true), 3000);
    // At least the two pages seen before cancel are deleted, counting up from page 1.
    EXPECT_GE(zentcore::DeletePageFiles(r.pagePrefix, ext), 2);
    EXPECT_FALSE(platform::fileExists(zentcore::PageFile(r.pagePrefix, 1, ext)));
}

// PagesReady treats the highest existing file as still being written unless last is true. Its
// result never exceeds the job's page count: 4 files give 3, and with a total of 3 they still give
// 3.
TEST(RenderPages, ReadyPagesAndProgressText) {
    testenv::TempDir dir;
    const std::string prefix = dir.file("job_");
    auto make = [&](int n) {
        for (int k = 1; k <= n; ++k) testenv::writeFile(zentcore::PageFile(prefix, k, ".bmp"), "x");
    };
    EXPECT_EQ(zentcore::PagesReady(prefix, ".bmp", 12, false), 0);
    make(1);
    // One file and last false gives 0, the n−1 rule at its smallest.
    EXPECT_EQ(zentcore::PagesReady(prefix, ".bmp", 12, false), 0) << "page 1 is still being written";
    EXPECT_EQ(zentcore::PagesReady(prefix, ".bmp", 12, true), 1);
    make(4);
    EXPECT_EQ(zentcore::PagesReady(prefix, ".bmp", 12, false), 3);
    EXPECT_EQ(zentcore::PagesReady(prefix, ".bmp", 3, false), 3) << "never more than the job's pages";
    EXPECT_EQ(zentcore::PagesReadyText(3, 12), "Page 3 of 12");
    // Deleting stops at the first missing file: page 6 stays.
    testenv::writeFile(zentcore::PageFile(prefix, 6, ".bmp"), "x");
    // Files 1 to 4 go and 4 is returned. The gap at 5 ends the walk before file 6.
    EXPECT_EQ(zentcore::DeletePageFiles(prefix, ".bmp"), 4);
    EXPECT_TRUE(platform::fileExists(zentcore::PageFile(prefix, 6, ".bmp")));
}

// Whatever someone made first under the name a fixed scheme would use (a
// wide-open directory, a link to elsewhere) blocks nothing: the page
// directory's name cannot be guessed, and it is the user's alone.
TEST(RenderPages, PageFilesGoToAPrivateDirectoryNobodyCouldMakeFirst) {
    const struct {
        const char* name;
        std::function<void(const std::string& path, const std::string& elsewhere)> plant;
    } plants[] = {
        {"a directory open to all", [](const auto& path, const auto&) {
             // mkdir's mode is reduced by the umask, so the chmod is what makes the directory
             // really 0777.
             ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
             ::chmod(path.c_str(), 0777);
         }},
        {"a link", [](const auto& path, const auto& elsewhere) { fs::create_symlink(elsewhere, path); }},
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.name);
        testenv::IsolatedMachine m;   // TMPDIR is the test's own
        platform::ScriptedPrompter prompter;
        platform::ScopedPrompter scoped(prompter);
        const std::string tmp = platform::tempDirectory();
        // Plants the object at <tmp>/zentrope-<uid>, the per-user fixed name. The link points at
        // the isolated machine's own directory.
        plant.plant(tmp + "/zentrope-" + std::to_string(::getuid()), m.dir().path());

        const auto prefix = zentcore::PreparePagePrefix("ztp_7");
        // The planted object must cause no prompt, so PreparePagePrefix neither fails nor
        // complains.
        EXPECT_TRUE(prompter.calls.empty());
        const auto dir = zentcore::UserTempDirectory();
        ASSERT_TRUE(dir && prefix);
        // The prefix is the job name plus an underscore inside the page directory.
        EXPECT_EQ(*prefix, *dir + "/ztp_7_");
        EXPECT_EQ(fs::path(*dir).parent_path(), tmp);
        EXPECT_TRUE(fs::path(*dir).filename().string().starts_with("zentrope-pages-")) << *dir;
        struct stat st {};
        // lstat does not follow links, so a planted link would fail S_ISDIR. The owner and the
        // 0700 mode show the directory is the user's alone.
        ASSERT_EQ(::lstat(dir->c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(zentcore::UserTempDirectory(), dir) << "one directory for the process";

        // Removed underneath, and another directory made under its name: a
        // new one, never the directory now under the old name.
        fs::remove_all(*dir);
        // The old name is recreated with a wide mode. The next call must then give a different,
        // owner-only path.
        ASSERT_EQ(::mkdir(dir->c_str(), 0777), 0);
        const auto again = zentcore::UserTempDirectory();
        ASSERT_TRUE(again);
        EXPECT_NE(*again, *dir);
        EXPECT_EQ(fs::status(*again).permissions(), fs::perms::owner_all);
    }
}

// What fn gives in a child process that then ends normally or is killed.
std::string fromChildProcess(const std::function<std::string()>& fn, bool killed) {
    // The child writes fn's result into the pipe, then either calls std::exit, which runs exit
    // handlers, or raises SIGKILL, which runs none. The parent reads until EOF and reaps the
    // child. An empty string is returned if no pipe could be made.
    int report[2];
    if (pipe(report) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        const std::string text = fn();
        // A short write leaves with _exit, skipping exit handlers, so the parent gets partial
        // text.
        if (write(report[1], text.data(), text.size()) != ssize_t(text.size())) _exit(1);
        if (killed) raise(SIGKILL);
        std::exit(0);
    }
    // The parent must close its write end, or read would never see EOF after the child ends.
    close(report[1]);
    std::string text;
    char c;
    while (read(report[0], &c, 1) == 1) text += c;
    close(report[0]);
    // Reaping before returning means the child has fully ended, handlers included, before the
    // caller checks the filesystem. Its status is ignored.
    waitpid(pid, nullptr, 0);
    return text;
}

TEST(RenderPages, PageDirectoryLastsAsLongAsItsProcess) {
    testenv::IsolatedMachine m;
    const auto pageDirectory = [] { return zentcore::UserTempDirectory().value_or(""); };
    // Killed first, so its directory survives for the second child to sweep.
    const std::string ofKilled = fromChildProcess(pageDirectory, true);
    ASSERT_FALSE(ofKilled.empty());
    EXPECT_TRUE(fs::is_directory(ofKilled)) << "a killed process removes nothing";
    const std::string ofEnded = fromChildProcess(pageDirectory, false);
    ASSERT_FALSE(ofEnded.empty());
    EXPECT_NE(ofEnded, ofKilled);
    EXPECT_FALSE(fs::exists(ofEnded)) << "removed when its process ended";
    EXPECT_FALSE(fs::exists(ofKilled)) << "swept when the next one was made";
}

}  // namespace
