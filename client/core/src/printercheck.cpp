#include <zentcore/printercheck.h>

#include <zentcore/application.h>
#include <zentcore/jobfiles.h>
#include <zplatform/prompter.h>
#include <zplatform/translate.h>

#include <exception>

namespace zentcore {

namespace {

constexpr std::int32_t kErrClientTooOld = 923;

bool refuse(std::string_view text) {
    platform::prompter().warn(kApplicationTitle, text);
    return false;
}

}  // namespace

bool CheckPrinterData(const JobTraits& job, const encdec::TPrinterData& printer) {
    if (!printer.Available) return refuse(platform::Translate("PrinterCheck", "Printer is not available!"));
    // Widened: pages x copies of two 32-bit numbers must not wrap past the limit.
    if (printer.MaxPages != 0 && std::int64_t(job.pages) * job.copies > printer.MaxPages)
        return refuse(platform::Translate("PrinterCheck", "Requested job pages exceed printer's maximum."));
    if (printer.PrPage != job.papersize)
        return refuse(platform::FillArgs(
            platform::Translate("PrinterCheck", "Requested paper size (%1) does not match printer's (%2)!"),
            {PaperSizeName(job.papersize), PaperSizeName(printer.PrPage)}));
    if (job.color != 0 && !printer.Color &&
        !platform::prompter().ask(kApplicationTitle,
                                  platform::Translate("PrinterCheck", "Printer does not support colour! Continue?")))
        return false;
    return true;
}

PrinterDescription AskPrinterDescription(const PrinterAddress& address, platform::WindowHandle owner) {
    PrinterDescription d;
    d.answer = AskServer("ASKPRN", address.printer, address.server, owner, encdec::ttNone);
    // Read where the answer lies: a description may be as large as any
    // answer, and only the record and the lines of its keys are kept.
    try {
        if (d.answer.answered())
            d.empty = encdec::ParsePrinterAnswer(d.answer.text(), d.printer, true, d.keyLines) == 0;
    } catch (const std::exception&) {
        d.unreadable = true;
    }
    d.printer.PrinterName = address.printer;
    return d;
}

std::string NoDescriptionCause(const PrinterDescription& description, const PrinterAddress& address) {
    return NoAnswerCause(description.answer,
                         platform::FillArgs(platform::Translate("PrinterCheck", "%1 sent no description of printer %2"),
                                            {address.server, address.printer}));
}

PrinterCheck CheckPrinter(const JobTraits& job, const PrinterAddress& address, platform::WindowHandle owner) {
    PrinterCheck check;
    PrinterDescription d = AskPrinterDescription(address, owner);
    if (d.unreadable) {
        refuse(platform::Translate("Messages", kUnreadableDescriptionMessage));
        return check;
    }
    // Without a description there is no printer to check against: the job
    // must not go out on defaults.
    if (d.empty) {
        if (d.answer.result.ErrorCode == kErrClientTooOld)
            refuse(platform::Translate("PrinterCheck",
                                       "Server - Client version number mismatch!\r\nPlease get newer version."));
        else
            refuse(platform::Translate("Messages", kPrinterNoAnswerMessage) + "\n" + NoDescriptionCause(d, address));
        return check;
    }
    check.printer = std::move(d.printer);
    check.answerLines = std::move(d.keyLines);
    check.passed = CheckPrinterData(job, check.printer);
    return check;
}

}  // namespace zentcore
