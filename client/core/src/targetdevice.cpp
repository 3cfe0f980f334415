#include <zentcore/targetdevice.h>

#include <zentcore/jobfiles.h>
#include <zentcore/printercheck.h>

namespace zentcore {

TargetDevice FindTargetDevice(const PrinterAddress& address, std::int32_t papersize, platform::WindowHandle owner) {
    TargetDevice target;
    if (papersize == kNoPaperSize) {
        target.why = "the document does not say which paper it is for";
        return target;
    }
    const PrinterDescription d = AskPrinterDescription(address, owner);
    if (d.unreadable) {
        target.why = address.server + " sent a description of printer " + address.printer + " that cannot be read";
        return target;
    }
    if (d.empty) {
        target.why = NoDescriptionCause(d, address);
        return target;
    }
    const encdec::TPrinterData& printer = d.printer;
    if (printer.PrPage != papersize) {
        target.why = "the printer prints on " + PaperSizeName(printer.PrPage) + ", the document is on " +
                     PaperSizeName(papersize);
        return target;
    }
    target.geometry = printer.Margins;
    return target;
}

}  // namespace zentcore
