// The archive directory as the archive window and zentctl see it.
#include <zentcore/archive.h>

#include <zentcore/jobfiles.h>
#include <zentcore/joblist.h>

#include <zcodec/jobfiles.h>
#include <zcodec/utilities.h>
#include <zplatform/fd.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace zentcore {

namespace {

// The order of the captions matches SortArchive's column numbers and ArchiveRowTexts.
const char* const kCaptions[kArchiveColumns] = {
    ZT_TRANSLATE_NOOP("Messages", "Filename"),   ZT_TRANSLATE_NOOP("Messages", "Document"),
    ZT_TRANSLATE_NOOP("Messages", "Submited"),   ZT_TRANSLATE_NOOP("Messages", "Size"),
    ZT_TRANSLATE_NOOP("Messages", "Pages"),      ZT_TRANSLATE_NOOP("Messages", "Copies"),
    ZT_TRANSLATE_NOOP("Messages", "Paper Size"), ZT_TRANSLATE_NOOP("Messages", "Orientation"),
    ZT_TRANSLATE_NOOP("Messages", "Session Id"), ZT_TRANSLATE_NOOP("Messages", "Printer"),
    ZT_TRANSLATE_NOOP("Messages", "Server"),     ZT_TRANSLATE_NOOP("Messages", "Confirmed")};

// The description files of dir, by name.
std::vector<std::string> descriptionNames(const std::string& dir) {
    // A directory that cannot be opened yields no names. The size test passes over a file named
    // just ".txt". Sorting fixes the order, which readdir leaves open.
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// Leading decimal digits of a piece; 0 when it starts with none.
int leadingNumber(const std::string& piece) {
    // At most nine digits, so the value always fits an int: "12ab" gives 12, "ab" gives 0.
    int n = 0;
    for (std::size_t i = 0; i < piece.size() && i < 9 && piece[i] >= '0' && piece[i] <= '9'; ++i)
        n = n * 10 + (piece[i] - '0');
    return n;
}

// A stable sort keeps rows with equal keys in their earlier order, so sorting by a second column
// keeps the first column's order among ties. The key is built again for both rows on every
// comparison.
template <typename Key>
void sortBy(ArchiveRecords& records, Key key) {
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
}

}  // namespace

// A column outside the table gives an empty caption instead of reading past it.
const char* ArchiveColumnCaption(int column) {
    return column >= 0 && column < kArchiveColumns ? kCaptions[column] : "";
}

// The base name is the name up to its last '.': "abc.txt" gives "abc". A description that cannot
// be opened or read is left out without a word.
ArchiveRecords ReadArchive(const std::string& dir) {
    ArchiveRecords records;
    for (const std::string& name : descriptionNames(dir)) {
        auto job = std::make_unique<TQueuedJob>();
        job->BaseName = name.substr(0, name.rfind('.'));
        const int fd = platform::openRegularForReading(encdec::JobFiles(dir, job->BaseName).txt());
        if (fd < 0) continue;
        if (ReadJobDescription(*job, dir, fd, false)) records.push_back(std::move(job));
    }
    return records;
}

// Splits at '/', ':' and ' ' and zero-pads the first six numbers, so plain text comparison orders
// keys by the numbers, the first piece counting most. Pieces "12", "3" and "7" give
// "00120307000000"; missing pieces count as 0.
std::string ArchiveDateKey(std::string_view text) {
    encdec::StringList pieces;
    encdec::AnsiSplit2(std::string(text), "/: ", pieces, 0);
    int fields[6] = {};
    for (std::size_t i = 0; i < 6 && i < pieces.size(); ++i) fields[i] = leadingNumber(pieces[i]);
    char key[64];
    std::snprintf(key, sizeof key, "%04d%02d%02d%02d%02d%02d", fields[0], fields[1], fields[2], fields[3], fields[4],
                  fields[5]);
    return key;
}

// The two date columns sort by ArchiveDateKey rather than by their text; the other columns sort by
// the field itself. An unknown column leaves the order as it is.
void SortArchive(ArchiveRecords& records, int column) {
    using J = const TQueuedJob&;
    switch (column) {
    case 0: return sortBy(records, [](J j) { return j.BaseName; });
    case 1: return sortBy(records, [](J j) { return j.DocName; });
    case 2: return sortBy(records, [](J j) { return ArchiveDateKey(j.Submited); });
    case 3: return sortBy(records, [](J j) { return j.DataSize; });
    case 4: return sortBy(records, [](J j) { return j.Pages; });
    case 5: return sortBy(records, [](J j) { return j.Copies; });
    case 6: return sortBy(records, [](J j) { return j.Papersize; });
    case 7: return sortBy(records, [](J j) { return j.Orientation; });
    case 8: return sortBy(records, [](J j) { return j.SessionId; });
    case 9: return sortBy(records, [](J j) { return j.Printer; });
    case 10: return sortBy(records, [](J j) { return j.Server; });
    case 11: return sortBy(records, [](J j) { return ArchiveDateKey(j.OkDate); });
    default: return;
    }
}

// The base name goes in front and OkDate at the end, matching the first and last captions.
std::vector<std::string> ArchiveRowTexts(const TQueuedJob& j) {
    std::vector<std::string> texts = JobDescriptionColumns(j);
    texts.insert(texts.begin(), j.BaseName);
    texts.push_back(j.OkDate);
    return texts;
}

// A job with no server counts as exported even when no export file was recorded.
bool WasExported(const TQueuedJob& job) { return !job.ExportedTo.empty() || job.Server.empty(); }

std::string ExportedStatusText(const TQueuedJob& job) {
    using platform::FillArgs;
    using platform::Translate;
    const std::string& doc = job.DocName;
    // Earlier versions did not write the file down.
    if (job.ExportedTo.empty())
        return job.OkDate.empty()
                   ? FillArgs(Translate("Archive",
                                        "\"%1\" was saved to an export file, not sent to a print server: "
                                        "no server knows its status."),
                              {doc})
                   : FillArgs(Translate("Archive",
                                        "\"%1\" was saved to an export file on %2, not sent to a print "
                                        "server: no server knows its status."),
                              {doc, job.OkDate});
    // With the export file known, the text names it; the date is added only when OkDate is set.
    return job.OkDate.empty()
               ? FillArgs(Translate("Archive",
                                    "\"%1\" was saved to %2, not sent to a print server: no server knows its status."),
                          {doc, job.ExportedTo})
               : FillArgs(Translate("Archive",
                                    "\"%1\" was saved to %2 on %3, not sent to a print server: no server "
                                    "knows its status."),
                          {doc, job.ExportedTo, job.OkDate});
}

// The data file is opened first, and a missing one reports its path. Only then is the description
// read.
ResubmitResult ResubmitArchivedJob(const std::string& baseName, const std::string& archiveDir,
                                   const std::string& workDir) {
    using Outcome = ResubmitResult::Outcome;
    const encdec::JobFiles archived(archiveDir, baseName);
    platform::UniqueFd data(platform::openRegularForReading(archived.ztp()));
    if (!data.ok()) return {Outcome::NoData, archived.ztp()};
    TQueuedJob job;
    job.BaseName = baseName;
    if (!ReadJobDescription(job, archiveDir, -1, false)) return {Outcome::Failed, {}};

    auto created = encdec::JobFiles::createNew(workDir);
    // EEXIST from createNew is reported as NoFreeNumber; every other failure is reported as
    // Failed.
    if (!created) return {errno == EEXIST ? Outcome::NoFreeNumber : Outcome::Failed, {}};
    const encdec::JobFiles& files = created->files;
    // fsync before close puts the data on disk before the description can make the job visible. On
    // any failure the partial data file is removed so no orphan is left.
    if (!platform::copyAll(data.get(), created->data.get()) || ::fsync(created->data.get()) != 0 ||
        !created->data.close()) {
        ::unlink(files.ztp().c_str());
        return {Outcome::Failed, {}};
    }
    // The description comes last: the scan takes a job in by it.
    job.BaseName = files.baseName();
    // The copy has not been sent or confirmed yet, so it has no session and no confirmation date.
    job.SessionId = 0;
    job.OkDate.clear();
    // A new job: what becomes of it is told anew.
    job.ExportedTo.clear();
    WriteJobDescription(job, workDir);
    // WriteJobDescription returns nothing, so the file's existence is the test of success; without
    // it the copied data is removed.
    if (!platform::fileExists(files.txt())) {
        ::unlink(files.ztp().c_str());
        return {Outcome::Failed, {}};
    }
    // Queued carries the new base name, which differs from the archived one.
    return {Outcome::Queued, files.baseName()};
}

// The description goes first, so no scan finds a description whose data is gone; unlink failures,
// such as a missing file, are ignored.
void DeleteArchivedJob(const std::string& baseName, const std::string& archiveDir) {
    const encdec::JobFiles files(archiveDir, baseName);
    ::unlink(files.txt().c_str());
    ::unlink(files.ztp().c_str());
}

}  // namespace zentcore
