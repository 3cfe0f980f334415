// Running the processor in the background and reporting its end.
#include <zentcore/renderthread.h>

#include <zcodec/utilities.h>
#include <zentcore/application.h>
#include <zentcore/render.h>
#include <zplatform/fd.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace zentcore {

RenderThread::RenderThread(std::string commandLine, platform::WindowHandle window, unsigned message)
    : platform::Thread(true), commandLine_(std::move(commandLine)), window_(window), message_(message) {
    afterConstruction();
}

// Cancelling comes before the wait, so destruction does not have to wait out a whole processor
// run.
RenderThread::~RenderThread() {
    cancel();
    terminate();
    waitFor();
}

// The flag is set before the process is ended, so execute either skips the start or terminates
// what it has just started.
void RenderThread::cancel() {
    cancelled_.store(true);
    process_.terminate();
}

namespace {

// The processor's messages (it writes its errors to standard output), kept
// out of sight in an unnamed file: only the tail is read, to tell why it
// stopped.
platform::UniqueFd errorLog() {
    // O_TMPFILE makes a file with no name in the temporary directory, which goes away when its
    // descriptor is closed.
    return platform::UniqueFd(::open(platform::tempDirectory().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
}

// Reads at most the last 64 KiB: a 100 KiB log is searched from its 36 KiB mark onward.
bool logMentions(int fd, std::string_view what) {
    if (fd < 0) return false;
    constexpr off_t kTail = 64 * 1024;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t from = size > kTail ? size - kTail : 0;
    std::string tail(std::size_t(size - from), '\0');
    const ssize_t n = ::pread(fd, tail.data(), tail.size(), from);
    return n > 0 && std::string_view(tail.data(), std::size_t(n)).find(what) != std::string_view::npos;
}

}  // namespace

// Posts one message per run. wParam 0 carries the start error in lParam; otherwise wParam is 1 or
// an out-of-time or out-of-memory code, and lParam holds the wait error. A run cancelled before
// its start posts 1 and 0.
void RenderThread::execute() {
    if (cancelled()) {
        platform::postMessage(window_, message_, 1, 0);
        return;
    }
    const platform::UniqueFd log = errorLog();
    const int startError =
        process_.start(platform::splitCommandLine(commandLine_), StoredProcessorLimits().child(), log.get());
    if (startError != 0) {
        platform::postMessage(window_, message_, 0, startError);
        return;
    }
    // A cancel between the check above and the start must still end it.
    if (cancelled()) process_.terminate();
    const int waitError = process_.wait();
    std::uintptr_t outcome = 1;
    if (waitError == 0 && !cancelled()) {
        // Death by SIGXCPU or SIGKILL counts as the time limit. A failed exit whose log mentions
        // the PostScript VMerror counts as the memory limit. A cancelled run is never classed
        // either way.
        if (process_.exitCode() == 128 + SIGXCPU || process_.exitCode() == 128 + SIGKILL) outcome = kRenderOutOfTime;
        else if (process_.exitCode() != 0 && logMentions(log.get(), "VMerror")) outcome = kRenderOutOfMemory;
    }
    platform::postMessage(window_, message_, outcome, waitError);
}

// The start failure is checked first, because lParam then holds an errno, which is put back into
// errno so the report can name it.
RenderCompletion HandleRenderCompletion(const platform::Message& message) {
    if (message.wParam == 0) {
        errno = int(message.lParam);
        encdec::GetErrorMessage(0, "posix_spawn", -1);
        return RenderCompletion::NotStarted;
    }
    if (message.lParam != 0) {
        platform::prompter().warn(kApplicationTitle, platform::Translate("Messages", kWaitFailedMessage));
        return RenderCompletion::WaitFailed;
    }
    if (message.wParam == kRenderOutOfMemory) {
        platform::prompter().warn(kApplicationTitle, StoredProcessorLimits().outOfMemoryText());
        return RenderCompletion::Stopped;
    }
    if (message.wParam == kRenderOutOfTime) {
        platform::prompter().warn(kApplicationTitle, StoredProcessorLimits().outOfTimeText());
        return RenderCompletion::Stopped;
    }
    return RenderCompletion::Finished;
}

}  // namespace zentcore
