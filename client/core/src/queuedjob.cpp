// Destroying a job record: its threads end before the record goes.
#include <zentcore/queuedjob.h>

namespace zentcore {

TQueuedJob::~TQueuedJob() {
    // The compression and the detection are only worth finishing for a
    // record that stays; each thread's destructor asks it to stop and waits.
    ColourThread.reset();
    CompressThread.reset();
    // A transmission is never cut off half-way: the server might have the job
    // without the client knowing. Wait for it to end on its own.
    if (SendThread) {
        SendThread->waitFor();
        SendThread.reset();
    }
}

void AskBackgroundWorkToStop(TQueuedJob& job) {
    if (job.CompressThread) job.CompressThread->terminate();
    if (job.ColourThread) job.ColourThread->terminate();
}

}  // namespace zentcore
