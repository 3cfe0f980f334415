/*
 * Drives a queued job through sending. TransmissionText builds the request, StartTransmission
 * starts a client thread on it, CollectTransmission copies that thread's result into the job, and
 * Delivered and RefusalIsFinal judge the result. Compression runs on a thread of its own; the
 * packed size is updated only after that thread has been waited for. An exported job is marked by
 * a cleared session together with a kept file name.
 */
#include <zentcore/transmission.h>

#include <zentcore/jobfiles.h>

#include <exception>

namespace zentcore {

std::string TransmissionText(const TQueuedJob& job, const std::string& workDir, const encdec::TPageGeometry* paper) {
    // Fields are separated by EOT in a fixed order: printer, packed file, pages, copies, paper
    // size, colour, server flags and document name.
    const char eot = '\x04';
    std::string text = job.Printer + eot + FilesOf(job, workDir).gz() + eot + std::to_string(job.Pages) +
                       eot + std::to_string(job.Copies) + eot + std::to_string(job.Papersize) + eot +
                       std::to_string(job.Color) + eot + std::to_string(std::int16_t(job.ServerFlags)) + eot +
                       job.DocName;
    // Paper width and height are added as two further fields only when a geometry is given.
    if (paper) text += eot + std::to_string(paper->PaperWidth) + eot + std::to_string(paper->PaperHeight);
    return text;
}

void FinishCompression(TQueuedJob& job, const std::string& workDir) {
    // Without a compression thread there is nothing to wait for; otherwise the wait blocks until
    // it ends, and the thread is dropped before the packed size is updated.
    if (!job.CompressThread) return;
    job.CompressThread->WaitFor();
    job.CompressThread.reset();
    UpdatePackedSize(job, workDir);
}

void TakeFinishedCompression(TQueuedJob& job, const std::string& workDir) {
    // The non-blocking counterpart: it only takes a compression that has already finished.
    if (job.CompressThread && job.CompressThread->IsFinished()) FinishCompression(job, workDir);
}

bool StartTransmission(TQueuedJob& job, const std::string& text, std::uint32_t delayMs, platform::WindowHandle owner) {
    // Busy is set before the thread exists; every failure path below clears it again together with
    // the thread.
    job.Busy = true;
    job.Finished = false;
    try {
        job.SendThread = std::make_unique<encdec::TClientThread>(false, "PRFILE", text, job.Server, owner,
                                                                 encdec::ttEncryptDecompress, job.SessionId, delayMs,
                                                                 "");
        // A thread the system could not start is recorded, not thrown: such
        // a send would never finish and the job would wait for it for ever.
        if (!job.SendThread->fatalException()) return true;
    } catch (const std::exception&) {
    }
    // Reached after a thrown exception or a thread that recorded a fatal one; the job is no longer
    // busy and false is returned.
    job.SendThread.reset();
    job.Busy = false;
    return false;
}

void CollectTransmission(TQueuedJob& job) {
    // Needs a send thread; its result is copied into the job before the thread is released.
    job.Result.ReturnValue = job.SendThread->ReturnValue;
    job.Result.ErrorCode = job.SendThread->ErrorCode;
    job.Result.ErrorMsg = job.SendThread->GetErrorMsg();
    job.Result.Failure = job.SendThread->GetFailure();
    job.SendThread.reset();
}

// Delivered only when the server returned the job's own session id with error code 0.
bool Delivered(const TQueuedJob& job) { return job.Result.ReturnValue == job.SessionId && job.Result.ErrorCode == 0; }

bool RefusalIsFinal(const encdec::TCommResult& result) {
    // Only these four codes count as final; any other, including 0, returns false.
    constexpr std::int32_t kUnknownPrinter = 902, kPageLimit = 904, kTooLarge = 909, kClientTooOld = 923;
    switch (result.ErrorCode) {
    case kUnknownPrinter:
    case kPageLimit:
    case kTooLarge:
    case kClientTooOld: return true;
    default: return false;
    }
}

void MarkExported(TQueuedJob& job, const std::string& file) {
    job.ExportedTo = file;
    // A cleared session with Finished set and a file name is what Exported tests for; NextAttempt
    // 0 and the cleared result leave nothing pending.
    job.SessionId = 0;
    job.Printer.clear();
    job.Server.clear();
    job.Busy = true;
    job.Finished = true;
    job.NextAttempt = 0;
    job.Result.Clear();
}

bool Exported(const TQueuedJob& job) {
    // A transmission always has a session: a file name left in a description
    // (by a client that ended while completing an export) makes no sent job
    // an export.
    return job.Finished && job.SessionId == 0 && !job.ExportedTo.empty();
}

}  // namespace zentcore
