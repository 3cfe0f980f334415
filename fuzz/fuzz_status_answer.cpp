// A job status query whose answer (OJOBS) is any bytes: a status is told
// only for the job asked about, and nothing else comes with a failure; a job
// id as typed reads back from its own decimal text.
#include "fuzz_support.h"

#include <zentcore/jobstatus.h>

using zentcore::JobStatus;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::AnswerServer server;
    (void)fuzz::scratchDir();  // the exchange's log goes there

    const std::string_view input = fuzz::text(data, size);
    server.serve({std::string(input)});
    const JobStatus status = zentcore::QueryJobStatus("p", server.address(), 17, 0);
    if (status.outcome == JobStatus::Outcome::Known)
        fuzz::require(status.line.starts_with("Job 17: "));
    else
        fuzz::require(status.line.empty());

    if (const std::int32_t id = zentcore::ParseJobId(input))
        fuzz::require(zentcore::ParseJobId(std::to_string(id)) == id);
    return 0;
}
