/*
 * Decides whether a queued job is printed in colour, by what the user chose or by what a
 * ColourDetection thread finds in the job's data. StartColourDetection leaves the job alone when
 * it already has a session, a thread or a settled answer, or when a current note says the user
 * chose. SettleJobColour waits a bounded time for the thread, drops it either way, and marks the
 * job settled, so no new detection starts for it. It changes Color only when the detected answer
 * differs from the stated value.
 */
#include <zentcore/jobcolour.h>

#include <zcodec/jobchoices.h>
#include <zentcore/colourdetection.h>
#include <zentcore/jobfiles.h>
#include <zplatform/fd.h>
#include <zplatform/messaging.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zentcore {

namespace {

constexpr int kWaitStepMs = 50;

bool older(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

// False unless the note opens as a regular file owned by the effective user and is not older than
// the data file. A missing data file makes lstat fail, so the note then counts. Equal times also
// let the note count.
bool ColourChosenByUser(const TQueuedJob& job, const std::string& workDir) {
    const encdec::JobFiles files = FilesOf(job, workDir);
    const platform::UniqueFd note(platform::openRegularForReading(files.note()));
    struct stat noted {}, data {};
    if (!note.ok() || ::fstat(note.get(), &noted) != 0 || noted.st_uid != ::geteuid()) return false;
    if (::lstat(files.ztp().c_str(), &data) == 0 && older(noted.st_mtim, data.st_mtim)) return false;
    // One byte more than any note may have, so a longer one is seen as such.
    char buffer[encdec::kMaxJobChoicesBytes + 1];
    std::size_t got = 0;
    // Reads until the buffer is full, the file ends or a read fails; whatever arrived before a
    // failure is still parsed.
    while (got < sizeof buffer) {
        const ssize_t n = ::read(note.get(), buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    return encdec::ParseJobChoices(std::string_view(buffer, got)).colourChosen;
}

void StartColourDetection(TQueuedJob& job, const std::string& workDir, DetectionStart when) {
    // A job with a nonzero SessionId, a running thread or a settled colour gets no new detection.
    if (job.SessionId != 0 || job.ColourThread || job.ColourSettled) return;
    // With WhileFew, no thread starts once kMaxArrivalDetections are running.
    if (when == DetectionStart::WhileFew && ColourDetection::existing() >= kMaxArrivalDetections) return;
    if (ColourChosenByUser(job, workDir)) return;
    try {
        auto thread = std::make_unique<ColourDetection>(FilesOf(job, workDir).ztp(), job.Pages);
        // A thread that could not start is recorded, not thrown: the stated
        // value stands.
        if (!thread->fatalException()) job.ColourThread = std::move(thread);
    } catch (...) {
    }
}

// True only when Color was changed. False when there is no thread, when the answer is Unknown, or
// when it agrees with Color.
bool SettleJobColour(TQueuedJob& job, std::chrono::milliseconds limit, const std::function<bool()>& giveUp) {
    if (!job.ColourThread) return false;
    // Waits in 50 ms steps, checking giveUp before each one. For example, a limit of 120 ms allows
    // steps starting at 0, 50 and 100, so about 150 ms in all.
    for (auto waited = std::chrono::milliseconds(0);
         !job.ColourThread->finished() && waited < limit && !(giveUp && giveUp());
         waited += std::chrono::milliseconds(kWaitStepMs)) {
        platform::processPendingMessages();
        job.ColourThread->waitFor(kWaitStepMs);
    }
    const PageColours found = job.ColourThread->finished() ? job.ColourThread->result() : PageColours::Unknown;
    // One that is still running ends here: its answer would come too late.
    job.ColourThread.reset();
    job.ColourSettled = true;
    // Color counts as colour when it is nonzero. For example, found Colour with Color 0 sets Color
    // to 1 and returns true; found Colour with Color 2 changes nothing.
    if (found == PageColours::Unknown || (found == PageColours::Colour) == (job.Color != 0)) return false;
    job.Color = found == PageColours::Colour ? 1 : 0;
    return true;
}

}  // namespace zentcore
