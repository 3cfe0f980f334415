// Finding whether a document's pages use colour with the processor.
#include <zentcore/colourdetection.h>

#include "background_turns.h"
#include "colour_pixmaps.h"

#include <zcodec/utilities.h>
#include <zentcore/settings.h>
#include <zplatform/childprocess.h>
#include <zplatform/fd.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace zentcore {

namespace {

// How often a running detection looks at its stop request and its time: a
// record destroyed with the client waits for it.
constexpr int kPollMs = 20;

std::atomic<int> existingDetections{0};

std::vector<std::string> commandLine(const ColourDetectionRequest& r) {
    const int lastPage = r.pages > 0 && r.pages < kMaxRenderPages ? r.pages : kMaxRenderPages;
    return {r.processor,
            "-q",
            "-dSAFER",
            "-dLastPage=" + std::to_string(lastPage),
            "-dNOPAUSE",
            "-dBATCH",
            "-sDEVICE=ppmraw",
            "-r" + std::to_string(kColourDetectionDpi),
            // Whatever the document writes to its standard output goes to
            // the processor's errors, which nobody reads: the pipe carries
            // the processor's pages alone.
            "-sstdout=%stderr",
            "-sOutputFile=%stdout",
            "-f",
            r.input};
}

// The processor may write files in its temporary directory whatever -dSAFER
// says; in a file that is not a directory nothing can be made. Options the
// user's environment would add (-dNOSAFER among them) do not apply.
const std::vector<std::string> kEnvironment = {"TMPDIR=/dev/null", "GS_OPTIONS="};

class Run {
public:
    Run(const ColourDetectionRequest& request, const std::function<bool()>& stop) : request_(request), stop_(stop) {}

    PageColours operator()() {
        if (stopped()) return PageColours::Unknown;
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return PageColours::Unknown;
        platform::UniqueFd readEnd(ends[0]), writeEnd(ends[1]);
        if (process_.start(commandLine(request_), request_.limits.child(),
                           platform::ChildSetup{writeEnd.get(), -1, kEnvironment}) != 0)
            return PageColours::Unknown;
        writeEnd.close();   // the pipe ends when the processor does
        const PageColours answer = read(readEnd.get());
        if (answer != PageColours::Grey) process_.terminate();
        const int waitError = process_.wait();
        if (answer == PageColours::Colour) return answer;
        // Grey only for a document the processor went through without an
        // error and whose every page was looked at.
        if (answer == PageColours::Grey && waitError == 0 && process_.exitCode() == 0 && scan_.greyPages() > 0)
            return answer;
        return PageColours::Unknown;
    }

private:
    // Reads the pages until the first in colour or the end of the output;
    // Grey here means only that the output ended between pages.
    PageColours read(int fd) {
        const auto deadline = std::chrono::steady_clock::now() + request_.timeLimit;
        unsigned char buffer[64 * 1024];
        for (;;) {
            if (stopped() || std::chrono::steady_clock::now() >= deadline) return PageColours::Unknown;
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, kPollMs);
            if (ready < 0 && errno != EINTR) return PageColours::Unknown;
            if (ready <= 0) continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n < 0) return PageColours::Unknown;
            if (n == 0) return scan_.betweenPages() ? PageColours::Grey : PageColours::Unknown;
            switch (scan_.feed(buffer, std::size_t(n))) {
            case detail::PixmapColourScan::State::Colour: return PageColours::Colour;
            case detail::PixmapColourScan::State::Broken: return PageColours::Unknown;
            case detail::PixmapColourScan::State::Reading: break;
            }
        }
    }

    bool stopped() const { return stop_ && stop_(); }

    const ColourDetectionRequest& request_;
    const std::function<bool()>& stop_;
    platform::ChildProcess process_;
    detail::PixmapColourScan scan_;
};

}  // namespace

PageColours DetectPageColours(const ColourDetectionRequest& request, const std::function<bool()>& stop) {
    if (request.processor.empty() || request.input.empty()) return PageColours::Unknown;
    return Run(request, stop)();
}

std::optional<std::string> DetectionProcessor() {
    if (const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, kClientKey)) {
        const std::string stored = encdec::Trim(key->readString("PSProcessor"));
        if (!stored.empty() && platform::fileExists(stored)) return stored;
    }
    const std::string proposed(kProposedProcessor);
    if (::access(proposed.c_str(), X_OK) == 0) return proposed;
    return std::nullopt;
}

ColourDetection::ColourDetection(std::string dataFile, int pages)
    : platform::Thread(false), dataFile_(std::move(dataFile)), pages_(pages) {
    ++existingDetections;
    afterConstruction();
}

ColourDetection::~ColourDetection() {
    terminate();
    detail::WakeFromTurn(detail::BackgroundWork::ColourDetection, *this);
    waitFor();
    --existingDetections;
}

int ColourDetection::existing() { return existingDetections.load(); }

void ColourDetection::execute() {
    detail::RunInTurn(detail::BackgroundWork::ColourDetection, *this, [this] {
        const auto processor = DetectionProcessor();
        if (!processor) return;
        ColourDetectionRequest request;
        request.processor = *processor;
        request.input = dataFile_;
        request.pages = pages_;
        request.limits = StoredProcessorLimits();
        request.timeLimit = std::chrono::seconds(request.limits.seconds);
        result_.store(DetectPageColours(request, [this] { return terminated(); }));
    });
    finished_.store(true);
}

}  // namespace zentcore
