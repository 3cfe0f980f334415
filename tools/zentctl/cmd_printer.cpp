// zentctl printer install|remove|remove-port|status: the client's Tools
// commands "Add Port Monitor" and "Add Printer", or "Remove Printer" and
// "Remove Port Monitor" (or that one alone), without a window, for an administrator or a package script; and
// what the print system has of the virtual printer now.
#include "commands.h"

#include <zentcore/printerinstall.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>
#include <zplatform/text.h>

#include <iostream>

namespace zentctl {

namespace {

// Runs one action on the virtual printer and its port, then reports and judges what the print
// system actually has afterwards. cmdPrinter accepts exactly one action word and stops before
// changing anything if the print system does not answer. It then hands the steps to
// PrinterInstallation, whose return values are not used. Instead, stateOf queries the port and
// printer afresh, print writes two lines from that State, and the exit status comes from the same
// State, so the report and the status cannot disagree.
struct State {
    bool port = false;
    bool printer = false;
    std::string printerPort;
    // Complete means the port exists, the printer exists, and the printer sits on the virtual
    // port, compared ignoring case. A printer on any other port is incomplete, so install and
    // status then exit 1.
    bool complete() const { return port && printer && platform::equalsNoCase(printerPort, zentcore::kVirtualPortName); }
};

State stateOf(zentcore::PrintSystem& system) {
    State s;
    // A failed query (an empty optional) counts as no port, so the report still goes on.
    s.port = system.hasPort(zentcore::kVirtualPortName).value_or(false);
    s.printer = system.openPrinter(zentcore::kVirtualPrinterName);
    // The port is asked for only once the printer opened; a failed query leaves it empty, which
    // print shows as "on no port".
    if (s.printer) s.printerPort = system.printerPort(zentcore::kVirtualPrinterName).value_or("");
    return s;
}

void print(const State& s) {
    const std::string_view port = zentcore::kVirtualPortName, printer = zentcore::kVirtualPrinterName;
    std::cout << FillArgs(s.port ? Translate("Zentctl", "port %1 present") : Translate("Zentctl", "port %1 missing"),
                          {port})
              << "\n";
    // None of the three branches ends its line; the newline below finishes whichever one ran.
    if (!s.printer)
        std::cout << FillArgs(Translate("Zentctl", "printer %1 missing"), {printer});
    else if (s.printerPort.empty())
        std::cout << FillArgs(Translate("Zentctl", "printer %1 present, on no port"), {printer});
    else
        std::cout << FillArgs(Translate("Zentctl", "printer %1 present, on %2"), {printer, s.printerPort});
    std::cout << "\n";
}

}  // namespace

int cmdPrinter(const Args& args) {
    // Any argument count other than one leaves action empty, which the check below refuses; for
    // example "printer install extra".
    const std::string action = args.size() == 1 ? args[0] : "";
    if (action != "install" && action != "remove" && action != "remove-port" && action != "status")
        return usageError(Translate("Zentctl", "'printer' needs install, remove, remove-port or status"));
    const auto system = zentcore::MakeCupsPrintSystem();
    if (!system->reachable()) {
        printError(Translate("Zentctl", "the print system (CUPS) does not answer; is cupsd running?"));
        return 1;
    }
    zentcore::PrinterInstallation installation(
        *system, {zentcore::ApplicationDirectory(), platform::hiveWritable(platform::Hive::LocalMachine),
                  unsigned(platform::systemVersion().platformId), 0});
    if (action == "install") {
        installation.AddPortMonActionExecute();
        installation.AddPrinterExecute();
    } else if (action == "remove") {
        // The printer is removed only if it opens, but the port removal runs either way, so remove
        // also clears a port left behind without its printer.
        if (system->openPrinter(zentcore::kVirtualPrinterName)) installation.RemovePrinter1Click();
        installation.DelPortMonActionExecute();
    } else if (action == "remove-port") {
        installation.DelPortMonActionExecute();
    }
    const State state = stateOf(*system);
    print(state);
    // remove succeeds only when neither is left; remove-port looks at the port alone; install and
    // status need the complete state.
    if (action == "remove") return !state.port && !state.printer ? 0 : 1;
    if (action == "remove-port") return !state.port ? 0 : 1;
    return state.complete() ? 0 : 1;
}

}  // namespace zentctl
