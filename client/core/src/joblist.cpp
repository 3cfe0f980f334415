// The rows of the job list and its status bar text, as data.
#include <zentcore/joblist.h>

#include <zentcore/jobfiles.h>
#include <zplatform/translate.h>

#include <cstdio>
#include <ctime>

namespace zentcore {

namespace {

// gmtime_r fills the fields without shared static storage. Callers add an offset to the seconds
// first when they want another zone's clock.
std::tm brokenDownUtc(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

// The orientation a job file states, in the user's language where it is
// one of the two the print system writes.
std::string orientationName(const std::string& stated) {
    // Only the exact spellings "Portrait" and "Landscape" are translated; any other value,
    // including another case, is shown as stated.
    if (stated == "Portrait") return platform::Translate("JobList", "Portrait");
    if (stated == "Landscape") return platform::Translate("JobList", "Landscape");
    return stated;
}

// Compares calendar dates only, year first and then day of the year; the time of day plays no
// part.
bool laterDate(const std::tm& a, const std::tm& b) {
    if (a.tm_year != b.tm_year) return a.tm_year > b.tm_year;
    return a.tm_yday > b.tm_yday;
}

// The first matching state wins: Busy, then the wizard's job (matched by address), then Held, then
// a future NextAttempt, then ASAP. Jobs with SessionId 0 get their own images; all others that are
// waiting share kImageScheduled.
void setSendColumn(JobRow& row, const TQueuedJob& job, const TQueuedJob* wizardJob, std::int64_t now,
                   std::int64_t standardOffset) {
    const bool newJob = job.SessionId == 0;
    if (job.Busy) {
        row.caption = platform::Translate("JobList", "Sending");
        row.image = kImageSending;
    } else if (&job == wizardJob) {
        row.caption = platform::Translate("JobList", "User input");
        row.image = kImageUserInput;
    } else if (job.Held) {
        row.caption = platform::Translate("JobList", "Held");
        row.image = kImageHeld;
    } else if (job.NextAttempt > now) {
        // Both dates are UTC dates; the clock time shown is local standard time.
        if (!laterDate(brokenDownUtc(job.NextAttempt), brokenDownUtc(now))) {
            // "Today" is judged on UTC dates, but the clock shown is local standard time. For
            // example, with an offset of 3600, an attempt due at 23:30 UTC today shows "00:30:00".
            const std::tm local = brokenDownUtc(job.NextAttempt + standardOffset);
            char text[16];
            // The 16 bytes hold "HH:MM:SS" and its terminator.
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
            row.caption = text;
            row.image = newJob ? kImageAtTimeNew : kImageScheduled;
        } else {
            row.caption = platform::Translate("JobList", "Tomorrow");
            row.image = newJob ? kImageTomorrowNew : kImageScheduled;
        }
    } else {
        row.caption = platform::Translate("JobList", "ASAP");
        row.image = newJob ? kImageDueNew : kImageScheduled;
    }
}

}  // namespace

// Lists each caption setSendColumn can produce, with "00:00:00" standing for the form of every
// clock time.
std::vector<std::string> SendColumnWords() {
    return {platform::Translate("JobList", "ASAP"), platform::Translate("JobList", "Tomorrow"),
            platform::Translate("JobList", "User input"), platform::Translate("JobList", "Sending"),
            platform::Translate("JobList", "Held"), "00:00:00"};
}

// tzset loads the zone rules, and the POSIX timezone value counts seconds west of UTC, so it is
// negated. For UTC+1, timezone is -3600 and the result is 3600. Daylight saving time is not
// included.
std::int64_t LocalStandardOffset() {
    tzset();
    return -std::int64_t(timezone);
}

// The columns come in a fixed order. The size is formatted by FormatByteSize and the paper by
// PaperSizeName; the other text fields are shown as stored.
std::vector<std::string> JobDescriptionColumns(const TQueuedJob& job) {
    return {job.DocName,
            job.Submited,
            FormatByteSize(job.DataSize),
            std::to_string(job.Pages),
            std::to_string(job.Copies),
            PaperSizeName(job.Papersize),
            orientationName(job.Orientation),
            std::to_string(job.SessionId),
            job.Printer,
            job.Server};
}

// Each row's job points into the queue, so the rows stay valid only while the queue still holds
// those jobs.
JobListContents BuildJobList(const JobQueue& queue, const TQueuedJob* wizardJob, std::int64_t now,
                             std::int64_t standardOffset) {
    JobListContents list;
    list.rows.reserve(queue.size());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        TQueuedJob& job = queue.at(i);
        JobRow row;
        row.job = &job;
        setSendColumn(row, job, wizardJob, now, standardOffset);
        row.columns = JobDescriptionColumns(job);
        list.rows.push_back(std::move(row));
    }
    // An empty queue gets its own text; otherwise %n and the plural form follow the queue's size.
    list.status = queue.empty() ? platform::Translate("JobList", "0 pending requests")
                                : platform::Translate("JobList", "%n pending request(s)", nullptr, int(queue.size()));
    return list;
}

}  // namespace zentcore
