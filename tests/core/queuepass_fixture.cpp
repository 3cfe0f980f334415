/*
 * Sets up a test fixture that hands PostScript jobs to the queue and runs the queue pass over
 * them. The constructor points both the client registry key `FirstTempDir` and the settings at a
 * `jobs` directory. `prepare` then writes each job's data, submits it through
 * `SubmitFileToNetClient`, and reads the job description back from that same directory. `handOff`
 * places the prepared job in `queue`, and `sources_` keeps each base name with its data so
 * `sourceData` can check what arrived. `passUntil` repeats `pass.run()` until a condition holds or
 * time runs out.
 */
#include "queuepass_fixture.h"

#include "sample_jobs.h"

#include <zcodec/handoff.h>
#include <zentcore/jobfiles.h>
#include <zplatform/registry.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace queuetest {

namespace fs = std::filesystem;

// Appends `extraMembers` after the `printers` array, with a leading comma, only when it is
// non-empty. For example, `"\"x\": 1"` yields `...],\n  "x": 1\n}`, while an empty string closes
// the object right after the array.
std::string serverConfig(const std::string& extraMembers) {
    return R"({"first_session": 500,
  "errors": {"storage_failed": {"code": 908, "text": "Spool disk full"}},
  "printers": [
    {"name": "laser", "description": {"MAXPAGES": 50}},
    {"name": "plotter", "description": {"AVAILABLE": false}}
  ])" + (extraMembers.empty() ? std::string() : ",\n  " + extraMembers) +
           "\n}\n";
}

// Throws if the registry key cannot be opened or written, so a test never runs against another
// working directory.
QueuePassTest::QueuePassTest() : work(machine.dir().file("jobs")), save(machine.dir().file("save")) {
    fs::create_directories(work);
    auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey);
    if (!key || !key->writeString("FirstTempDir", work)) throw std::runtime_error("cannot set the working directory");
    settings.FirstTempDir = work;
    settings.JobDir = work;
    settings.UserSaveDir = save;
    settings.UserName = "anna";
    settings.ArchiveDocs = true;
}

std::unique_ptr<zentcore::TQueuedJob> QueuePassTest::prepare(const JobChoice& choice) {
    // Every job's data differs, so a job sent in another's place shows.
    const std::string data = testenv::postScriptOfSize(choice.dataBytes, unsigned(sources_.size()) + 1);
    // Source files are named by the count of jobs so far: the second job writes `spooled-1.ps`.
    const std::string source = machine.dir().file("spooled-" + std::to_string(sources_.size()) + ".ps");
    testenv::writeFile(source, data);

    encdec::ZTP_JOBDATA jd;
    jd.DocName = choice.docName;
    jd.UserName = "anna";
    jd.Orientation = "Portrait";
    jd.Pages = choice.pages;
    jd.Copies = choice.copies;
    jd.Papersize = choice.papersize;
    std::string error, base;
    // `base` is the name the hand-off gives the job. It is kept with the data for `sourceData`.
    if (!encdec::SubmitFileToNetClient(source, &jd, error, base)) throw std::runtime_error("hand-off: " + error);
    sources_.emplace_back(base, data);

    auto job = std::make_unique<zentcore::TQueuedJob>();
    job->BaseName = base;
    if (!zentcore::ReadJobDescription(*job, work, -1, true)) throw std::runtime_error("cannot read " + base);
    job->SessionId = choice.session;
    job->Printer = choice.printer;
    job->Server = choice.server;
    job->ServerFlags = choice.serverFlags;
    // With session 0 the description on disk keeps the values that were read back, while the
    // returned record still holds the chosen printer, server and flags.
    if (choice.session != 0) zentcore::WriteJobDescription(*job, work);
    return job;
}

zentcore::TQueuedJob& QueuePassTest::handOff(const JobChoice& choice) {
    auto job = prepare(choice);
    // The reference is taken before ownership moves into the queue; the heap object itself does
    // not move.
    zentcore::TQueuedJob& record = *job;
    if (!queue.append(std::move(job))) throw std::runtime_error("cannot queue " + record.BaseName);
    return record;
}

// This is a linear search over the handed-off jobs. An unknown base name gives an empty string.
std::string QueuePassTest::sourceData(const std::string& baseName) const {
    for (const auto& [base, data] : sources_)
        if (base == baseName) return data;
    return {};
}

// The pass runs at least once, and `done` is checked after every pass. The function returns false
// only when a pass ends after the deadline.
bool QueuePassTest::passUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pass.run();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Errors are held in `ec`, so a missing directory gives an empty set instead of throwing.
std::set<std::string> QueuePassTest::filesIn(const std::string& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.insert(e.path().filename().string());
    return names;
}

// `rfind(..., 0) == 0` is a prefix test, so only names starting with `job-` are kept. Sorting
// makes the order independent of the directory listing.
std::vector<std::string> spooledJobs(const testenv::ReferenceServer& server) {
    std::vector<std::string> jobs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(server.spoolDir(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("job-", 0) == 0) jobs.push_back(name);
    }
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

}  // namespace queuetest
