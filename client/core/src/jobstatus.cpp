/*
 * Asks a server for one job's status with an OJOBS request and renders the answer as translated
 * text. The request carries the printer and the job id separated by 0x04. The answer is split on
 * the same byte, and its 22nd field is parsed, masked and mapped through JobStatusText.
 */
#include <zentcore/jobstatus.h>

#include <zcodec/utilities.h>
#include <zentcore/serverrequest.h>
#include <zplatform/translate.h>

namespace zentcore {

namespace {

// The answer's fields: every 0x04 ends one; the status is the 22nd.
constexpr std::size_t kStatusField = 21;
// Applied with AND to the parsed status before lookup, so 0x1004 and 4 both read as Finished.
constexpr std::int32_t kStatusMask = 0xEFFF;

}  // namespace

// Blanks around the number are ignored, and text that does not parse gives 0.
std::int32_t ParseJobId(std::string_view text) { return encdec::ParseInt(encdec::Trim(text)).value_or(0); }

std::string JobStatusText(std::int32_t status) {
    switch (status) {
    case 1: return platform::Translate("JobStatus", "Aborted");
    case 2: return platform::Translate("JobStatus", "Confirmed");
    case 3: return platform::Translate("JobStatus", "Sent To Printer");
    case 4: return platform::Translate("JobStatus", "Finished");
    case 5: return platform::Translate("JobStatus", "On Hold");
    case 6: return platform::Translate("JobStatus", "Resumed");
    default:
        return platform::FillArgs(platform::Translate("JobStatus", "Unknown status (%1)"), {std::to_string(status)});
    }
}

JobStatus QueryJobStatus(const std::string& printer, const std::string& server, std::int32_t jobId,
                         platform::WindowHandle owner) {
    const ServerAnswer answer =
        AskServer("OJOBS", printer + '\x04' + std::to_string(jobId), server, owner, encdec::ttEncrypt);
    // No answer, or a ReturnValue of 0, gives NoAnswer. The formatted sentence is handed to
    // NoAnswerCause as the words for an answer of 0.
    if (!answer.answered() || answer.result.ReturnValue == 0)
        return {JobStatus::Outcome::NoAnswer,
                {},
                NoAnswerCause(answer,
                              platform::FillArgs(platform::Translate("JobStatus", "%1 answered 0, not a job's status"),
                                                 {server}))};
    encdec::StringList fields;
    encdec::AnsiSplit2(std::string(answer.text()), "\x04", fields, 0);
    // An answer with 21 fields or fewer has no status field, and gives a ResultError with no text.
    if (fields.size() <= kStatusField) return {JobStatus::Outcome::ResultError, {}, {}};
    const std::int32_t status = ParseJobId(fields[kStatusField]) & kStatusMask;
    return {JobStatus::Outcome::Known,
            platform::FillArgs(platform::Translate("JobStatus", "Job %1: %2"),
                               {std::to_string(jobId), JobStatusText(status)}),
            {}};
}

}  // namespace zentcore
