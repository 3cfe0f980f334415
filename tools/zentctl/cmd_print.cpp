// zentctl print FILE ADDRESS [options]: the road of one job without a window:
// hand-off into a working directory of its own, packing, printer check,
// session, authentication, PRFILE with its CONFIRM.
#include "commands.h"

#include <zcodec/handoff.h>
#include <zcodec/utilities.h>
#include <zentcore/authdialogue.h>
#include <zentcore/jobcolour.h>
#include <zentcore/jobfiles.h>
#include <zentcore/printercheck.h>
#include <zentcore/serverrequest.h>
#include <zentcore/transmission.h>
#include <zplatform/owneddir.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>

namespace zentctl {

namespace {

// Filled by parse. job holds the defaults and the numeric overrides, and yes answers the colour
// question.
struct PrintOptions {
    std::string file;
    std::string address;
    encdec::ZTP_JOBDATA job;
    encdec::JobChoices choices;   // --color states the colour; without it the pages tell
    std::string method;
    bool yes = false;
};

// Returns nullopt on success, or the usageError status. --yes is the only option without a value.
// Numeric options go through a pointer to the matching member, for example "--copies 2" sets
// Copies to 2. Negative numbers are not refused here.
std::optional<int> parse(const Args& args, PrintOptions& o) {
    o.job.Pages = 1;
    o.job.Copies = 1;
    o.job.Papersize = 9;   // A4, what the port side reports for most jobs here
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--yes") {
            o.yes = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        if (i + 1 == args.size())
            return usageError(FillArgs(Translate("Zentctl", "'%1': %2 needs a value"), {"print", a}));
        const std::string& value = args[++i];
        if (a == "--doc") {
            o.job.DocName = value;
        } else if (a == "--auth") {
            o.method = value;
        } else {
            encdec::ZINT encdec::ZTP_JOBDATA::*field = nullptr;
            if (a == "--pages") field = &encdec::ZTP_JOBDATA::Pages;
            if (a == "--copies") field = &encdec::ZTP_JOBDATA::Copies;
            if (a == "--papersize") field = &encdec::ZTP_JOBDATA::Papersize;
            if (a == "--color") field = &encdec::ZTP_JOBDATA::Color;
            // The flag only ever becomes true, so any --color on the line marks the colour as
            // chosen.
            o.choices.colourChosen |= a == "--color";
            if (!field) return usageError(FillArgs(Translate("Zentctl", "'%1': unknown option %2"), {"print", a}));
            const auto n = encdec::ParseInt(value);
            if (!n || encdec::Trim(value) != value)
                return usageError(
                    FillArgs(Translate("Zentctl", "'%1': %2 needs a whole number, not '%3'"), {"print", a, value}));
            o.job.*field = *n;
        }
    }
    if (positional.size() != 2)
        return usageError(Translate("Zentctl", "'print' needs a file and an address (printer@server[:port])"));
    o.file = positional[0];
    o.address = positional[1];
    // Without --doc, the name is the file name, so "/tmp/report.pdf" becomes "report.pdf".
    if (o.job.DocName.empty()) o.job.DocName = std::filesystem::path(o.file).filename().string();
    o.job.UserName = platform::userName();
    return std::nullopt;
}

// Messages go to stderr; the one question (colour) is answered by --yes.
class PrintPrompter : public platform::ConsolePrompter {
public:
    explicit PrintPrompter(bool yes) : yes_(yes) {}
    // The caption is ignored and the answer is fixed by --yes. The question goes to stderr, so
    // stdout carries only the outcome line.
    bool ask(std::string_view, std::string_view text) override {
        std::cerr << FillArgs(yes_ ? Translate("Zentctl", "%1 Yes (--yes)")
                                   : Translate("Zentctl", "%1 No (answer it with --yes)"),
                              {text})
                  << "\n";
        return yes_;
    }

private:
    bool yes_;
};

// Each run works in a directory of its own under $TMPDIR, which it removes
// at the end and keeps locked meanwhile; what a killed run left behind (the
// job twice, as handed off and packed) is swept by the next run.
const char kWorkDirPrefix[] = "zentprint-";

// Prints the reason, if there is one, on stderr and "not delivered" on stdout. The result is
// always 1.
int notDelivered(const std::string& why) {
    if (!why.empty()) printError(why);
    std::cout << Translate("Zentctl", "not delivered") << "\n";
    return 1;
}

// Why a transmission did not deliver the job, from its result.
std::string failureReason(const encdec::TCommResult& r, const std::string& server) {
    // The reason is chosen in this order: the server's message, then an unexpected return value
    // when there is no error code, else no answer. A nonzero error code is appended in every case.
    // For example, with an empty message, code 0 and return value 5, the text is "it answered 5
    // instead of the session".
    std::string reason;
    if (!r.ErrorMsg.empty())
        reason = r.ErrorMsg;
    else if (r.ErrorCode == 0 && r.ReturnValue != 0)
        reason =
            FillArgs(Translate("Zentctl", "it answered %1 instead of the session"), {std::to_string(r.ReturnValue)});
    else
        reason = FillArgs(Translate("Zentctl", "no answer from %1"), {server});
    if (r.ErrorCode != 0)
        reason = FillArgs(Translate("Zentctl", "%1 (error %2)"), {reason, std::to_string(r.ErrorCode)});
    return reason;
}

// The authentication the server asks for, where it needs no page of its own.
std::optional<std::string> authenticate(const PrintOptions& o, const zentcore::PrinterAddress& address,
                                        const encdec::StringList& printerLines, std::int32_t session) {
    // A printer that names no method needs no authentication.
    if (!zentcore::NamesAuthMethods(printerLines)) return std::nullopt;
    // Returns nullopt when the printer names no method or authentication succeeds, otherwise the
    // refusal text. Without --auth, the method is chosen only when exactly one is offered.
    zentcore::AuthDialogue auth(printerLines, o.job.Copies, o.job.Pages, address.printer, address.server, session);
    if (auth.methods().empty())
        return FillArgs(Translate("Zentctl", "printer %1 names authentication methods without their charges"),
                        {address.printer});
    std::string offered;
    // Joins the offered names, for example "card, voucher", for the error messages.
    for (const auto& m : auth.methods()) offered += (offered.empty() ? "" : ", ") + m.name;
    std::string method = o.method;
    if (method.empty()) {
        if (auth.methods().size() != 1)
            return FillArgs(Translate("Zentctl", "printer %1 offers %2: choose one with --auth"),
                            {address.printer, offered});
        method = auth.methods().front().name;
    }
    auth.selectMethod(method);
    if (!auth.methodKnown())
        return FillArgs(Translate("Zentctl", "printer %1 does not offer '%2' (it offers %3)"),
                        {address.printer, method, offered});
    // The charge goes to stderr before the attempt. start returning true means an interactive
    // step, which this command cannot carry out.
    std::cerr << FillArgs(Translate("Zentctl", "charge: %1 %2 + tax %3"),
                          {zentcore::FormatCharge(auth.figures().amount), auth.currency(),
                           zentcore::FormatCharge(auth.figures().taxAmount)})
              << "\n";
    auth.fetchIcon();
    if (auth.start())
        return FillArgs(Translate("Zentctl",
                                  "printer %1 asks for an interactive authentication step (method %2); "
                                  "send this job from the client"),
                        {address.printer, method});
    if (auth.result() != zentcore::AuthDialogue::kAuthenticated)
        return FillArgs(Translate("Zentctl", "printer %1 refused the authentication (method %2)"),
                        {address.printer, method});
    return std::nullopt;
}

}  // namespace

// The order matters: parse, address, working directory, hand-off, read-back, printer check,
// session, authentication, then rewriting and packing the job and transmitting it. Every failure
// leaves through notDelivered.
int cmdPrint(const Args& args) {
    PrintOptions o;
    if (const auto status = parse(args, o)) return *status;
    PrintPrompter prompter(o.yes);
    platform::ScopedPrompter scoped(prompter);

    const auto address = zentcore::SplitPrinterAddressOrWarn(encdec::Trim(o.address), false);
    if (!address) return notDelivered("");

    // Leftovers of killed runs are swept before this run makes its own directory.
    platform::sweepAbandonedDirectories(platform::tempDirectory(), kWorkDirPrefix);
    const platform::OwnedDirectory workDir(platform::tempDirectory(), kWorkDirPrefix);
    if (workDir.path().empty()) {
        // errno is read first, before any other call can change it.
        const std::string why = platform::errorText(errno);
        return notDelivered(FillArgs(Translate("Zentctl", "cannot make a working directory in %1: %2"),
                                     {platform::tempDirectory(), why}));
    }
    const std::string& work = workDir.path();
    std::string errorText, baseName;
    // The hand-off fills baseName, which names the job's files inside work, and fills errorText on
    // failure.
    if (!encdec::SubmitFileToDirectory(o.file, o.job, work, errorText, baseName, o.choices))
        return notDelivered(FillArgs(Translate("Zentctl", "cannot take %1: %2"), {o.file, errorText}));

    zentcore::TQueuedJob job;
    job.BaseName = baseName;
    // Reading the description back gives the job the values the hand-off stored. SettleJobColour
    // then settles the colour on it.
    if (!zentcore::ReadJobDescription(job, work, -1, true))
        return notDelivered(Translate("Zentctl", "cannot read the job back"));
    zentcore::SettleJobColour(job);

    // The printer check uses the read-back job, not the raw options.
    const zentcore::JobTraits traits{job.Pages, job.Copies, job.Papersize, job.Color};
    const auto check = zentcore::CheckPrinter(traits, *address, 0);
    if (!check.passed) return notDelivered("");

    const auto session = zentcore::AskServer("NEWSESSION", "", address->server, 0, encdec::ttEncrypt);
    // A zero id counts as no session, whether the server did not answer or answered 0.
    const std::int32_t sessionId = session.answered() ? session.result.ReturnValue : 0;
    if (sessionId == 0) return notDelivered(Translate("Zentctl", "Could not get Session Id!"));

    if (const auto refusal = authenticate(o, *address, check.answerLines, sessionId)) return notDelivered(*refusal);

    job.SessionId = sessionId;
    job.Printer = address->printer;
    job.Server = address->server;
    // Bit 1 is AtRequest and bit 2 is ArchiveJob, so both together give 3.
    job.ServerFlags = std::uint16_t((check.printer.AtRequest ? 1 : 0) + (check.printer.ArchiveJob ? 2 : 0));
    // The description is rewritten with the session and printer, and compression is finished,
    // before the transmission text is built from work.
    zentcore::WriteJobDescription(job, work);
    zentcore::FinishCompression(job, work);

    const auto text = zentcore::TransmissionText(job, work, &check.printer.Margins);
    if (!zentcore::StartTransmission(job, text, 0, 0))
        return notDelivered(Translate("Zentctl", "cannot start the transmission"));
    // The send thread is awaited and its result collected before Delivered inspects the job.
    job.SendThread->waitFor();
    zentcore::CollectTransmission(job);
    if (!zentcore::Delivered(job)) {
        return notDelivered(FillArgs(Translate("Zentctl", "the server did not take the job: %1"),
                                     {failureReason(job.Result, address->server)}));
    }
    // The only success output on stdout, with the session id and packed size.
    std::cout << FillArgs(Translate("Zentctl", "delivered %1 to %2@%3 (session %4, %5 bytes packed)"),
                          {job.DocName, address->printer, address->server, std::to_string(sessionId),
                           std::to_string(job.PackedSize)})
              << "\n";
    return 0;
}

}  // namespace zentctl
