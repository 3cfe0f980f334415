// Whether a queued job's Color tells the truth about its pages. The print
// system's printer description defaults to colour, so a job says Color=1
// unless the user chose otherwise; unless the user chose colour or grey
// (the note beside the job, zcodec/jobchoices.h), the client finds out from
// the document itself, in the background from the job's arrival, beside its
// packing, and the printer check uses what it found.
#pragma once

#include <zentcore/queuedjob.h>

#include <chrono>
#include <functional>
#include <string>

namespace zentcore {

// Whether the job's note records the user's own choice of colour or grey.
// Only a regular file of the user's that is not older than the job's data
// counts: a note an earlier job of the number left behind does not.
bool ColourChosenByUser(const TQueuedJob& job, const std::string& workDir);

// Starts finding out whether the pages of a job the user has yet to decide
// on (SessionId 0) use colour, unless the user chose its colour; no effect
// while a detection of the job exists, once one was settled, or when no
// thread can be started.
// A job's arrival starts one only while few exist (a scan may take in
// hundreds of jobs, which reach the wizard one at a time); the wizard starts
// one for the job it shows.
enum class DetectionStart { WhileFew, Now };
void StartColourDetection(TQueuedJob& job, const std::string& workDir, DetectionStart when);
// How many detections the arrivals of jobs start at most.
inline constexpr int kMaxArrivalDetections = 8;

// How long the wizard waits at most for a detection still running before it
// goes on with the job's stated Color.
inline constexpr std::chrono::milliseconds kColourWaitLimit{10000};

// Waits up to limit for the job's detection (the UI keeps running; a wait
// that giveUp ends, such as the client's Exit, ends there), then ends it. What it found sets Color: 0 for grey pages, and for pages in
// colour 1 where it said 0 (another colour code the port side gave stays);
// no finding (it failed or took too long) keeps the stated value. Only the
// record changes: whoever needs the description to say it writes it. True
// when Color changed.
bool SettleJobColour(TQueuedJob& job, std::chrono::milliseconds limit = kColourWaitLimit,
                     const std::function<bool()>& giveUp = {});

}  // namespace zentcore
