/*
 * Makes sure at start-up, for an administrator, that the virtual port and the virtual printer
 * exist and that the printer uses that port. Each missing piece is installed once and checked
 * again. The outcome tells the caller whether to scan for jobs (Scan), go on without scanning
 * (NoScan) or end (End). Every failing spooler call is reported through GetErrorMessage, with the
 * call's name as caption.
 */
#include "shell/spoolercheck.h"

#include <zentcore/application.h>
#include "shell/spooler.h"

#include <zcodec/utilities.h>
#include <zentcore/printerinstall.h>
#include <zplatform/prompter.h>
#include <zplatform/text.h>
#include <zplatform/translate.h>

namespace zentclient {

namespace {

// An absent port, or one that cannot be listed (reported), counts as missing.
bool portPresent(Spooler& spooler, platform::WindowHandle owner) {
    // An empty optional means the ports could not be listed; only then is "EnumPorts" reported.
    const auto present = spooler.hasPort(zentcore::kVirtualPortName);
    if (!present) {
        encdec::GetErrorMessage(owner, "EnumPorts", -1);
        return false;
    }
    return *present;
}

PrinterCheckOutcome fail(platform::WindowHandle owner, const char* caption) {
    encdec::GetErrorMessage(owner, caption, -1);
    return PrinterCheckOutcome::End;
}

}  // namespace

// Without a spooler, or for a non-administrator, nothing is checked and the scan goes ahead.
PrinterCheckOutcome RunPrinterCheck(Spooler* spooler, bool isAdmin, platform::WindowHandle owner) {
    if (!spooler || !isAdmin) return PrinterCheckOutcome::Scan;

    // One install attempt, then a second look. If the port is still missing, the user decides: yes
    // goes on without a scan, no ends the program.
    if (!portPresent(*spooler, owner)) {
        spooler->addPortMonitor();
        if (!portPresent(*spooler, owner)) {
            const std::string question = platform::FillArgs(
                platform::Translate("StartupCheck",
                                    "Port [%1] not found. Need to install it!\r\nContinue application loading ?"),
                {zentcore::kVirtualPortName});
            return platform::prompter().ask(zentcore::kApplicationTitle, question) ? PrinterCheckOutcome::NoScan
                                                                 : PrinterCheckOutcome::End;
        }
    }

    // The printer gets the same single retry, but a second failure ends without asking.
    if (!spooler->openPrinter(zentcore::kVirtualPrinterName)) {
        spooler->addPrinter();
        if (!spooler->openPrinter(zentcore::kVirtualPrinterName)) return fail(owner, "OpenPrinter");
    }
    const auto port = spooler->printerPort(zentcore::kVirtualPrinterName);
    if (!port) return fail(owner, "GetPrinter");
    // The port name is compared case-insensitively. The printer is only reassigned when its port
    // differs, and a failed reassignment ends the program.
    if (!platform::equalsNoCase(*port, zentcore::kVirtualPortName) && !spooler->setPrinterPort(zentcore::kVirtualPrinterName, zentcore::kVirtualPortName))
        return fail(owner, "SetPrinter");
    return PrinterCheckOutcome::Scan;
}

}  // namespace zentclient
