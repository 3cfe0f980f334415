// zentctl submit FILE [options]: hands a file off as a print job, the way the
// port side does for every captured job.
#include "commands.h"

#include <zcodec/handoff.h>
#include <zcodec/jobfiles.h>
#include <zcodec/utilities.h>
#include <zplatform/system.h>

#include <unistd.h>

#include <iostream>
#include <optional>

namespace zentctl {

namespace {

// Pairs an option name with a pointer to one integer field of the job, so that parse can set any
// listed field in one loop.
struct NumberOption {
    const char* name;
    encdec::ZINT encdec::ZTP_JOBDATA::*field;
};

// --color here takes a number; --color-chosen takes no value and is handled before these tables
// are searched.
constexpr NumberOption numberOptions[] = {
    {"--pages", &encdec::ZTP_JOBDATA::Pages},
    {"--copies", &encdec::ZTP_JOBDATA::Copies},
    {"--papersize", &encdec::ZTP_JOBDATA::Papersize},
    {"--color", &encdec::ZTP_JOBDATA::Color},
    {"--width", &encdec::ZTP_JOBDATA::PaperWidth},
    {"--length", &encdec::ZTP_JOBDATA::PaperLength},
    {"--quality", &encdec::ZTP_JOBDATA::PrintQuality},
    {"--scale", &encdec::ZTP_JOBDATA::Scale},
    {"--media", &encdec::ZTP_JOBDATA::MediaType},
};

struct TextOption {
    const char* name;
    std::string encdec::ZTP_JOBDATA::*field;
};

// --user and --doc are also noted in parse, so that their defaults do not overwrite an explicit
// value.
constexpr TextOption textOptions[] = {
    {"--doc", &encdec::ZTP_JOBDATA::DocName},
    {"--user", &encdec::ZTP_JOBDATA::UserName},
    {"--orientation", &encdec::ZTP_JOBDATA::Orientation},
};

// E.g. "/tmp/report.ps" gives "report.ps"; a path without a slash comes back whole.
std::string fileBaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Fills the job from the options; the usage error's status, or nullopt.
std::optional<int> parse(const Args& args, encdec::ZTP_JOBDATA& job, encdec::JobChoices& choices, std::string& file) {
    // Defaults are applied only after the loop, and only where these flags stay false; a repeated
    // option keeps its last value.
    bool userGiven = false, docGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --color as the user's own choice, as a print dialog's Color or
        // Grayscale: the client takes it as it stands.
        if (a == "--color-chosen") {
            choices.colourChosen = true;
            continue;
        }
        // Any argument not starting with "--" is the file, and a second one is a usage error, so a
        // file name starting with "--" cannot be given.
        if (a.rfind("--", 0) != 0) {
            if (!file.empty()) return usageError(Translate("Zentctl", "'submit' takes one file"));
            file = a;
            continue;
        }
        // Every other option needs a value; ++i consumes it so that it is not read again as the
        // file.
        if (i + 1 == args.size())
            return usageError(FillArgs(Translate("Zentctl", "'%1': %2 needs a value"), {"submit", a}));
        const std::string& value = args[++i];
        bool known = false;
        for (const auto& o : textOptions)
            if (a == o.name) {
                job.*o.field = value;
                // Comparing the member pointers tells which text option was set, without comparing
                // names a second time.
                userGiven |= o.field == &encdec::ZTP_JOBDATA::UserName;
                docGiven |= o.field == &encdec::ZTP_JOBDATA::DocName;
                known = true;
            }
        for (const auto& o : numberOptions)
            if (a == o.name) {
                const auto n = encdec::ParseInt(value);
                // A value with blanks around it is refused even where ParseInt would read it, e.g.
                // " 3" trims to "3", which differs from " 3".
                if (!n || encdec::Trim(value) != value)
                    return usageError(FillArgs(Translate("Zentctl", "'%1': %2 needs a whole number, not '%3'"),
                                               {"submit", a, value}));
                job.*o.field = *n;
                known = true;
            }
        // The name matched neither table.
        if (!known) return usageError(FillArgs(Translate("Zentctl", "'%1': unknown option %2"), {"submit", a}));
    }
    if (file.empty()) return usageError(Translate("Zentctl", "'submit' needs a file"));
    // Defaults: the current user's name, and the file's base name as the document name.
    if (!userGiven) job.UserName = platform::userName();
    if (!docGiven) job.DocName = fileBaseName(file);
    return std::nullopt;
}

}  // namespace

int cmdSubmit(const Args& args) {
    encdec::ZTP_JOBDATA job;
    encdec::JobChoices choices;
    std::string file;
    // parse returns a status only on a usage error, so the exit status is then 2.
    if (const auto status = parse(args, job, choices, file)) return *status;

    std::string note, baseName;
    // The job is handed off as the effective user and group, and on success baseName holds the
    // job's base name.
    if (!encdec::SubmitFileToNetClient(file, &job, {::geteuid(), ::getegid()}, note, baseName, choices)) {
        // A failure with no note is taken to mean that no job number up to kMaxNumber was free.
        const std::string why = note.empty() ? FillArgs(Translate("Zentctl", "all job numbers from 1 to %1 are taken"),
                                                        {std::to_string(encdec::JobFiles::kMaxNumber)})
                                             : note;
        printError(FillArgs(Translate("Zentctl", "cannot submit %1: %2"), {file, why}));
        return 1;
    }
    // The job is in place; a client that was not told finds it at its next scan.
    std::cout << baseName << "\n";
    // The base name goes to stdout for scripts; a note from a successful hand-off goes to stderr
    // and the status stays 0.
    if (!note.empty()) printError(FillArgs(Translate("Zentctl", "note: %1"), {note}));
    return 0;
}

}  // namespace zentctl
