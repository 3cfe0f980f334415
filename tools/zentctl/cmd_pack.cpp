// zentctl pack|unpack --type N IN OUT: runs the encrypt-compress pipeline on
// files, as the client does for its jobs and payloads.
#include "commands.h"

#include <zcodec/pipeline.h>

#include <iostream>
#include <memory>
#include <optional>

namespace zentctl {

namespace {

// The parsed command line: transport type plus the input and output paths.
struct PackArgs {
    encdec::TransportType type;
    std::string in, out;
};

// Returns nullopt after storing usageError's value in status, which the caller returns. The type
// must be a single digit from 0 to 5, so "12" fails the size check, and a later --type replaces an
// earlier one. There must be exactly two non-empty file arguments.
std::optional<PackArgs> parse(const std::string& verb, const Args& args, int& status) {
    std::optional<int> type;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--type") {
            if (++i == args.size()) {
                status = usageError(FillArgs(Translate("Zentctl", "'%1': --type needs a number from 0 to 5"), {verb}));
                return std::nullopt;
            }
            const std::string& t = args[i];
            if (t.size() != 1 || t[0] < '0' || t[0] > '5') {
                status = usageError(
                    FillArgs(Translate("Zentctl", "'%1': transport type '%2' is not a number from 0 to 5"), {verb, t}));
                return std::nullopt;
            }
            type = t[0] - '0';
        } else {
            files.push_back(args[i]);
        }
    }
    if (!type || files.size() != 2 || files[0].empty() || files[1].empty()) {
        status =
            usageError(FillArgs(Translate("Zentctl", "'%1' needs --type N, an input file and an output file"), {verb}));
        return std::nullopt;
    }
    return PackArgs{encdec::TransportType(*type), files[0], files[1]};
}

// On failure, prints the worker's error text and returns 1. On success, prints the output size on
// stdout.
int report(const std::string& verb, const PackArgs& a, const encdec::BaseThread& worker) {
    if (!worker.IsSuccessful()) {
        printError(FillArgs(verb == "pack" ? Translate("Zentctl", "cannot pack %1 into %2: %3")
                                           : Translate("Zentctl", "cannot unpack %1 into %2: %3"),
                            {a.in, a.out, worker.GetErrorText()}));
        return 1;
    }
    std::cout << FillArgs(Translate("Zentctl", "%1: %2 bytes"), {a.out, std::to_string(worker.GetOutputSize())})
              << "\n";
    return 0;
}

template <class Worker>
int runPipeline(const std::string& verb, const Args& args) {
    int status = 0;
    const auto a = parse(verb, args, status);
    if (!a) return status;
    // WaitFor blocks until the pipeline ends, so report reads a finished result.
    Worker worker(false, a->type, a->in, a->out);
    worker.WaitFor();
    return report(verb, *a, worker);
}

}  // namespace

// The two commands differ only in the worker class and the verb used in messages.
int cmdPack(const Args& args) { return runPipeline<encdec::EncCmpThread>("pack", args); }
int cmdUnpack(const Args& args) { return runPipeline<encdec::DecUncmpThread>("unpack", args); }

}  // namespace zentctl
