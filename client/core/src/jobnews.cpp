/*
 * Turns queued-job events into translated notification titles and texts, and server results into
 * short reason clauses. NewsOf copies the job fields a notice needs into a JobNews. NewsTitle and
 * NewsText then read only that copy, so the job may change or go away meanwhile. FailureReason
 * produces the clause that the Rescheduled and Held texts place after their colon.
 */
#include <zentcore/jobnews.h>

#include <zentcore/queuedjob.h>
#include <zplatform/translate.h>

#include <cstdio>
#include <ctime>

namespace zentcore {

namespace {

// Adds the offset to the UTC seconds and formats the sum with gmtime_r, so no time zone lookup
// happens here. For example, utc 3600 with offset 7200 gives 10800 seconds, shown as "03:00".
std::string clockTime(std::int64_t utc, std::int64_t offset) {
    const auto local = static_cast<std::time_t>(utc + offset);
    std::tm t{};
    gmtime_r(&local, &t);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour, t.tm_min);
    return text;
}

// An error text worth showing: the answer header's is "0" when there is none.
bool saysSomething(const std::string& text) { return !text.empty() && text != "0"; }

}  // namespace

JobNews NewsOf(JobNews::Kind kind, const TQueuedJob& job) {
    JobNews news;
    news.kind = kind;
    news.document = job.DocName;
    // With no printer name the address is the server alone; otherwise printer "lab" on server
    // "srv" gives "lab@srv".
    news.address = job.Printer.empty() ? job.Server : job.Printer + "@" + job.Server;
    news.jobId = job.SessionId;
    news.file = job.ExportedTo;
    news.reason = job.WaitReason;
    news.nextAttempt = job.NextAttempt;
    return news;
}

std::string NewsTitle(const JobNews& news) {
    switch (news.kind) {
    case JobNews::Kind::Delivered: return platform::Translate("JobNews", "Job delivered");
    case JobNews::Kind::Exported: return platform::Translate("JobNews", "Job exported");
    case JobNews::Kind::Rescheduled: return platform::Translate("JobNews", "Job not delivered");
    case JobNews::Kind::Held: return platform::Translate("JobNews", "Job held");
    case JobNews::Kind::AwaitsDecision: return platform::Translate("JobNews", "New job");
    }
    // Reached only for a kind value outside the listed ones, which gets an empty title.
    return {};
}

std::string NewsText(const JobNews& news, std::int64_t utcOffset) {
    using platform::FillArgs;
    using platform::Translate;
    const std::string& doc = news.document;
    switch (news.kind) {
    case JobNews::Kind::Delivered:
        return FillArgs(Translate("JobNews", "\"%1\" delivered to %2, job id %3"),
                        {doc, news.address, std::to_string(news.jobId)});
    case JobNews::Kind::Exported:
        return FillArgs(Translate("JobNews", "\"%1\" saved to %2"), {doc, news.file});
    case JobNews::Kind::Rescheduled:
        //: %3 is why, as "the server did not answer"; %4 a clock time.
        return FillArgs(Translate("JobNews", "\"%1\" was not delivered to %2: %3. Next attempt at %4."),
                        {doc, news.address, news.reason, clockTime(news.nextAttempt, utcOffset)});
    case JobNews::Kind::Held:
        //: %3 is why, as "the server refused the job: ..."; "Send now" is the File menu's command.
        return FillArgs(Translate("JobNews", "\"%1\" was not delivered to %2: %3. Held until you choose Send now."),
                        {doc, news.address, news.reason});
    case JobNews::Kind::AwaitsDecision:
        return FillArgs(Translate("JobNews", "\"%1\" waits for you to choose its printer."), {doc});
    }
    return {};
}

// The reasons are clauses that the news and the job list put after a colon.
std::string FailureReason(const encdec::TCommResult& result, std::int32_t session) {
    using platform::FillArgs;
    using platform::Translate;
    switch (result.ErrorCode) {
    // The transport's failure text, when there is one, is appended after a colon.
    case encdec::kErrNoAnswer:
        return result.Failure.empty()
                   ? Translate("JobNews", "the server did not answer")
                   : FillArgs(Translate("JobNews", "the server did not answer: %1"), {result.Failure});
    case encdec::kErrNotPrepared:
        return Translate("JobNews", "the job could not be prepared for sending");
    case encdec::kErrBadArguments:
        return Translate("JobNews", "the job's settings could not be sent");
    // No transport error means the server answered. A ReturnValue other than the job's session
    // means it did not take the job; a matching one yields the unconfirmed-delivery clause.
    case 0:
        if (result.ReturnValue != session)
            return saysSomething(result.ErrorMsg)
                       ? FillArgs(Translate("JobNews", "the server did not take the job: %1"), {result.ErrorMsg})
                       : Translate("JobNews", "the server did not take the job");
        return Translate("JobNews", "the delivery was not confirmed");
    // Any other code is shown in decimal. An ErrorMsg that is empty or "0" drops out, so code 17
    // without text gives "the server refused the job: error 17".
    default: {
        const std::string code = std::to_string(result.ErrorCode);
        return saysSomething(result.ErrorMsg)
                   ? FillArgs(Translate("JobNews", "the server refused the job: %1 (%2)"), {result.ErrorMsg, code})
                   : FillArgs(Translate("JobNews", "the server refused the job: error %1"), {code});
    }
    }
}

}  // namespace zentcore
