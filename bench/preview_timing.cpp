// The preview of one PostScript job through the real preview window (Qt's
// offscreen platform, the real processor), against the processor alone with
// the same command line in the same run:
//
//   preview_timing JOB.ps PAGES
//
// prints one line of figures (seconds, MiB):
//
//   gs_page1 gs_all gs_all_null first_page last_page peak_disk_mib peak_files peak_mem_mib
//
// gs_page1 / gs_all: the processor alone with the preview's command line,
// rendering page 1 / every page into page files of a directory of its own
// (removed after), as the client had them before; gs_all_null: every page
// with the output discarded, for comparison. first_page: from the preview
// being asked for (Prepare) to page 1 painted in the window. last_page: to
// every page available (the processor ended and its last page taken in).
// peak_disk: the most the page files took at once in the page directory,
// sampled every 5 ms. peak_mem: the client's peak resident memory above what
// it used before the preview.
#include "render/tzoomform.h"
#include "shell/qtmessaging.h"

#include <zentcore/previewpages.h>
#include <zentcore/render.h>
#include <zentcore/settings.h>
#include <zplatform/childprocess.h>
#include <zplatform/prompter.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A message box would wait for a hand that never comes: say what it was.
class FailingPrompter : public platform::Prompter {
public:
    void warn(std::string_view caption, std::string_view text) override { fail(caption, text); }
    void info(std::string_view caption, std::string_view text) override { fail(caption, text); }
    void error(std::string_view caption, std::string_view text) override { fail(caption, text); }
    bool ask(std::string_view caption, std::string_view text) override {
        fail(caption, text);
        return false;
    }

private:
    [[noreturn]] static void fail(std::string_view caption, std::string_view text) {
        std::fprintf(stderr, "preview_timing: message %.*s: %.*s\n", int(caption.size()), caption.data(),
                     int(text.size()), text.data());
        std::exit(2);
    }
};

// Resident memory now, and the peak since the last reset, in bytes.
std::uint64_t statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stoull(line.substr(std::strlen(field))) * 1024;
    return 0;
}

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The processor alone with the preview's command line, into prefix (or
// with its output discarded when that is empty); seconds.
double processorAlone(zentcore::RenderRequest request, int lastPage, const std::string& prefix) {
    request.pages = lastPage;
    request.pagePrefix = prefix.empty() ? "/dev/null" : prefix;
    std::vector<std::string> argv = platform::splitCommandLine(zentcore::BuildRenderCommandLine(request, false));
    if (prefix.empty())
        for (auto& a : argv)
            if (a.rfind("-sOutputFile=", 0) == 0) a = "-sOutputFile=/dev/null";
    const auto start = std::chrono::steady_clock::now();
    platform::ChildProcess gs;
    if (gs.start(argv) != 0 || gs.wait() != 0 || gs.exitCode() != 0) {
        std::fprintf(stderr, "preview_timing: the processor alone failed\n");
        std::exit(2);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!prefix.empty()) zentcore::DeletePageFiles(prefix, zentcore::kPreviewExtension);
    return seconds;
}

// The page files' bytes and count in the page directory, at their most.
class DiskSampler {
public:
    explicit DiskSampler(std::string dir) : dir_(std::move(dir)), thread_([this] { run(); }) {}
    ~DiskSampler() {
        stop_ = true;
        thread_.join();
    }
    std::uint64_t peakBytes() const { return peakBytes_; }
    std::size_t peakFiles() const { return peakFiles_; }

private:
    void run() {
        while (!stop_) {
            std::uint64_t bytes = 0;
            std::size_t files = 0;
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(dir_, error)) {
                struct stat st {};
                if (::lstat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                    bytes += std::uint64_t(st.st_size);
                    ++files;
                }
            }
            peakBytes_ = std::max<std::uint64_t>(peakBytes_, bytes);
            peakFiles_ = std::max<std::size_t>(peakFiles_, files);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::string dir_;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> peakBytes_{0};
    std::atomic<std::size_t> peakFiles_{0};
    std::thread thread_;
};

// Notes the moment page 1 is painted.
class FirstPaint : public QObject {
public:
    FirstPaint(zentclient::TZoomForm& zoom, QElapsedTimer& clock) : zoom_(zoom), clock_(clock) {}
    double seconds = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && seconds < 0 && zoom_.pageShown() == 1)
            seconds = double(clock_.nsecsElapsed()) / 1e9;
        return false;
    }

private:
    zentclient::TZoomForm& zoom_;
    QElapsedTimer& clock_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: preview_timing JOB.ps PAGES\n");
        return 2;
    }
    const std::string job = fs::absolute(argv[1]).string();
    const int pages = std::atoi(argv[2]);
    // A machine of its own: settings, temporary directory.
    char pattern[] = "/tmp/preview-timing-XXXXXX";
    const std::string work = ::mkdtemp(pattern);
    ::setenv("ZENTROPE_MACHINE_REGISTRY", (work + "/machine.reg").c_str(), 1);
    ::setenv("ZENTROPE_USER_REGISTRY", (work + "/user.reg").c_str(), 1);
    ::setenv("TMPDIR", work.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey)
        ->writeString("PSProcessor", "/usr/bin/gs");
    fs::copy_file(job, work + "/ztp_1.ztp");

    QApplication app(argc, argv);
    zentclient::QtMessagePump pump;
    FailingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    const std::string appDir = QCoreApplication::applicationDirPath().toStdString();

    // Sampling all along: the processor alone runs beside the same threads.
    DiskSampler disk(*zentcore::UserTempDirectory());
    zentcore::RenderRequest request;
    request.processor = "/usr/bin/gs";
    request.use = zentcore::RenderUse::Preview;
    request.input = work + "/ztp_1.ztp";
    fs::create_directory(work + "/alone");
    const std::string alone = work + "/alone/ztp_1_";
    const double gsPage1 = processorAlone(request, 1, alone);
    const double gsAll = processorAlone(request, pages, alone);
    const double gsAllNull = processorAlone(request, pages, {});

    zentcore::TQueuedJob queued;
    queued.BaseName = "ztp_1";
    queued.Pages = pages;
    queued.Color = 1;
    zentclient::TZoomForm zoom(nullptr, appDir, [](QDialog& busy) { busy.show(); });
    QElapsedTimer clock;
    FirstPaint painted(zoom, clock);
    zoom.Image1->installEventFilter(&painted);
    QCoreApplication::processEvents();
    const std::uint64_t idle = statusBytes("VmRSS:");
    resetPeakMemory();

    clock.start();
    if (!zoom.Prepare(queued, work, {}, false)) return 2;
    zoom.show();
    double lastPage = -1;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (lastPage < 0 && zoom.pageFiles() && zoom.pageFiles()->rendered() == pages) {
            lastPage = double(clock.nsecsElapsed()) / 1e9;
        }
        if (lastPage >= 0 && painted.seconds >= 0 && !zoom.rendering()) app.quit();
    });
    poll.start();
    QTimer::singleShot(600000, &app, [&] { app.exit(3); });
    if (app.exec() != 0) {
        std::fprintf(stderr, "preview_timing: the preview did not finish\n");
        return 2;
    }
    const std::uint64_t peak = statusBytes("VmHWM:");
    zoom.close();
    std::printf("%.3f %.3f %.3f %.3f %.3f %.1f %zu %.1f\n", gsPage1, gsAll, gsAllNull, painted.seconds, lastPage,
                double(disk.peakBytes()) / (1 << 20), disk.peakFiles(),
                double(peak > idle ? peak - idle : 0) / (1 << 20));
    fs::remove_all(work);
    return 0;
}
