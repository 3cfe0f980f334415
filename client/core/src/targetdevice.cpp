/*
 * Decides whether a job can use a printer's own page geometry: it asks for the printer's
 * description and takes its margins only when the printer's paper matches the document's. Each
 * refusal returns early with only a translated reason in why.
 */
#include <zentcore/targetdevice.h>

#include <zentcore/jobfiles.h>
#include <zentcore/printercheck.h>
#include <zplatform/translate.h>

namespace zentcore {

TargetDevice FindTargetDevice(const PrinterAddress& address, std::int32_t papersize, platform::WindowHandle owner) {
    TargetDevice target;
    // A document without a paper size gets a reason at once, without the printer being asked.
    if (papersize == kNoPaperSize) {
        target.why = platform::Translate("TargetDevice", "the document does not say which paper it is for");
        return target;
    }
    const PrinterDescription d = AskPrinterDescription(address, owner);
    if (d.unreadable) {
        target.why = platform::FillArgs(
            platform::Translate("TargetDevice", "%1 sent a description of printer %2 that cannot be read"),
            {address.server, address.printer});
        return target;
    }
    // A readable but empty description takes its reason from NoDescriptionCause.
    if (d.empty) {
        target.why = NoDescriptionCause(d, address);
        return target;
    }
    const encdec::TPrinterData& printer = d.printer;
    // A paper mismatch names both sizes, the printer's first and the document's second.
    if (printer.PrPage != papersize) {
        target.why =
            platform::FillArgs(platform::Translate("TargetDevice", "the printer prints on %1, the document is on %2"),
                               {PaperSizeName(printer.PrPage), PaperSizeName(papersize)});
        return target;
    }
    target.geometry = printer.Margins;
    return target;
}

}  // namespace zentcore
