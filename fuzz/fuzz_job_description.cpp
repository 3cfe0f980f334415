// A description file ("ztp_N.txt") of any bytes reads, through the file as
// the queue reads it, into the record its lines make one by one; what the
// queue writes of that record reads back into the same record, each text on
// one line.
#include "fuzz_support.h"
#include "jobfiles_description.h"

#include <zentcore/jobfiles.h>

#include <algorithm>
#include <tuple>

using zentcore::TQueuedJob;

namespace {

auto fields(const TQueuedJob& j) {
    return std::tie(j.SessionId, j.Printer, j.Server, j.DocName, j.Submited, j.UserName, j.Orientation, j.Pages,
                    j.Papersize, j.Copies, j.Color, j.Scale, j.MediaType, j.OkDate);
}

// Each line with its LF; a last line without one.
void applyLines(TQueuedJob& job, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        zentcore::detail::ApplyDescriptionLine(job, text.substr(0, end));
        text.remove_prefix(end);
    }
}

// A text field as it comes back: a line break inside it becomes a blank.
void oneLine(std::string& text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r'; }, ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    fuzz::writeScratchFile("ztp_1.txt", input);
    TQueuedJob fromFile;
    fromFile.BaseName = "ztp_1";
    fuzz::require(zentcore::ReadJobDescription(fromFile, fuzz::scratchDir(), -1, false));

    TQueuedJob fromLines;
    applyLines(fromLines, input);
    fuzz::require(fields(fromFile) == fields(fromLines));

    TQueuedJob back;
    applyLines(back, zentcore::detail::JobDescriptionText(fromFile));
    for (auto text : {&TQueuedJob::Printer, &TQueuedJob::Server, &TQueuedJob::DocName, &TQueuedJob::Submited,
                      &TQueuedJob::UserName, &TQueuedJob::Orientation, &TQueuedJob::OkDate})
        oneLine(fromFile.*text);
    fuzz::require(fields(back) == fields(fromFile));
    return 0;
}
