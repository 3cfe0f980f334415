// zentctl status PRINTER@SERVER[:PORT] JOBID: asks the print server what has
// become of a job sent earlier, as the status window does.
#include "commands.h"

#include <zentcore/jobstatus.h>
#include <zentcore/printeraddress.h>
#include <zcodec/utilities.h>
#include <zplatform/text.h>

#include <iostream>

namespace zentctl {

int cmdStatus(const Args& args) {
    if (args.size() != 2) return usageError(Translate("Zentctl", "'status' needs PRINTER@SERVER[:PORT] and JOBID"));
    const auto address = zentcore::SplitPrinterAddress(encdec::Trim(args[0]), false);
    if (!address) {
        printError(Translate("Messages", zentcore::kAddressSyntaxMessage));
        return 1;
    }
    const auto status = zentcore::QueryJobStatus(address->printer, address->server, zentcore::ParseJobId(args[1]), 0);
    switch (status.outcome) {
    case zentcore::JobStatus::Outcome::Known:
        std::cout << platform::visibleText(status.line) << "\n";   // from the server's answer
        return 0;
    case zentcore::JobStatus::Outcome::ResultError:
        printError(Translate("Messages", zentcore::kJobStatusResultError));
        return 1;
    case zentcore::JobStatus::Outcome::NoAnswer:
        break;
    }
    printError(Translate("Messages", zentcore::kJobStatusNoAnswer));
    std::cerr << status.cause << "\n";
    return 1;
}

}  // namespace zentctl
