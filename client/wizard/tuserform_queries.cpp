// The print page's questions to the server and about the document: printer
// information, the printer list with its details view, document information.
#include "wizard/tuserform.h"

#include "htmlpage/thtmlpage.h"
#include "wizard/wizardservices.h"

#include <zentcore/application.h>
#include <zentcore/datafiles.h>
#include <zentcore/htmlpage.h>
#include <zentcore/printercheck.h>
#include <zentcore/transmission.h>
#include <zentcore/serverrequest.h>
#include <zplatform/prompter.h>
#include <zplatform/translate.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>


namespace zentclient {

namespace {

// The description a printer's ASKPRN answer gives, named as asked for;
// nullopt when the server did not answer, answered nothing or the answer does
// not parse.
std::optional<encdec::TPrinterData> askPrinter(const std::string& printer, const std::string& server,
                                               platform::WindowHandle owner) {
    // Unreadable and empty answers both become nullopt, so the details list shows such printers
    // alike, without details.
    zentcore::PrinterDescription d = zentcore::AskPrinterDescription({printer, server}, owner);
    if (d.unreadable || d.empty) return std::nullopt;
    return std::move(d.printer);
}

}  // namespace

std::string TUserForm::templatePath(const char* name) const {
    return zentcore::DataFile(context_.settings.AppDir, name);
}

void TUserForm::BitBtnPrInfoClick() {
    leaveTopmost();
    if (actionRuns()) return;
    const auto typed = selectedAddress();
    if (!typed) return;
    if (*typed == zentcore::kLocalExportEntry) {
        platform::prompter().info(zentcore::kApplicationTitle,
                                  tr("There is nothing to display about this.").toStdString());
        return;
    }
    const auto address = zentcore::SplitPrinterAddressOrWarn(*typed, true);
    if (!address) return;
    // The printer-information item needs a printer in the address; the printer list is always
    // offered. The menu opens at the button's lower-left corner.
    GetPrInfo->setEnabled(!address->printer.empty());
    GetPrList->setEnabled(true);
    services_->popup(*PrInfoPopupMenu, BitBtnPrInfo->mapToGlobal(QPoint(0, BitBtnPrInfo->height())));
}

void TUserForm::GetPrInfoClick() {
    leaveTopmost();
    if (actionRuns()) return;
    // Held through the server's answer and the page, so no other action or job change runs
    // meanwhile.
    const RunningAction running(*this);
    const auto typed = selectedAddress();
    if (!typed) return;
    const auto address = zentcore::SplitPrinterAddressOrWarn(*typed, false);
    if (!address) return;
    // Without a description the user hears why, as from the printer check.
    const zentcore::PrinterDescription printer = zentcore::AskPrinterDescription(*address, handle_);
    // After Exit nothing more is shown, not even a warning.
    if (ending()) return;
    // An unreadable description gets its message alone; a missing one gets the no-answer message
    // with its cause on a second line.
    if (printer.unreadable || printer.empty) {
        // The message, and on a line of its own, why.
        platform::prompter().warn(zentcore::kApplicationTitle,
                                  printer.unreadable
                                      ? platform::Translate("Messages", zentcore::kUnreadableDescriptionMessage)
                                      : platform::Translate("Messages", zentcore::kPrinterNoAnswerMessage) + "\n" +
                                            zentcore::NoDescriptionCause(printer, *address));
        return;
    }
    THTMLPage page(this);
    page.setWindowTitle(tr("Printer Information"));
    // The page points at a local description; showModal blocks until the page closes, so the
    // pointer stays valid while it is used.
    page.Printer = &printer.printer;
    page.PageProducer1.HTMLFile = templatePath(zentcore::kPrinterInfoTemplate);
    services_->showModal(page);
}

void TUserForm::GetPrListClick() {
    leaveTopmost();
    if (actionRuns()) return;
    const RunningAction running(*this);
    const auto typed = selectedAddress();
    if (!typed) return;
    const auto address = zentcore::SplitPrinterAddressOrWarn(*typed, true);
    if (!address) return;
    // Each answer line is taken as one printer name.
    const auto answer = zentcore::AskServer("GETPRNAMES", "1", address->server, handle_, encdec::ttNone);
    if (ending()) return;
    if (!answer.answered()) {
        platform::prompter().warn(zentcore::kApplicationTitle,
                                  tr("Could not communicate with server.").toStdString() + "\n" +
                                      zentcore::NoAnswerCause(answer, {}));
        return;
    }
    const encdec::StringList names = answer.lines();
    if (names.empty()) {
        platform::prompter().warn(zentcore::kApplicationTitle, tr("No printers listed on server.").toStdString());
        return;
    }

    std::vector<zentcore::PrinterListEntry> list;
    // The first page lists names only, without asking any printer for its details.
    for (const auto& name : names) list.push_back({name, std::nullopt});
    int result = 0;
    std::string picked;
    {
        THTMLPage page(this);
        page.setWindowTitle(tr("Zentrope: Printers on %1").arg(QString::fromStdString(address->server)));
        page.PrinterList = &list;
        page.AddrReadOnly = context_.settings.AddrReadOnly;
        page.PageProducer1.HTMLFile = templatePath(zentcore::kPrinterListTemplate);
        result = services_->showModal(page);
        picked = page.PickedPrinter;
    }
    // The details page's result replaces the list's, so a printer picked there is handled like one
    // picked from the list; for example, "laser" picked on server "srv" puts "laser@srv" into the
    // address box.
    if (result == zentcore::kModalMoreData && !ending()) result = showPrinterDetails(names, address->server, picked);
    if (result == zentcore::kModalPrinterPicked && !ending()) pickIntoAddressBox(picked + "@" + address->server);
}

// Sends one request per name, in order; after Exit it stops and returns 0 at once, and the
// caller's own ending() check then leaves the address box unchanged.
int TUserForm::showPrinterDetails(const encdec::StringList& names, const std::string& server, std::string& picked) {
    // A printer that does not answer is listed without details.
    std::vector<zentcore::PrinterListEntry> list;
    for (const auto& name : names) {
        if (ending()) return 0;
        list.push_back({name, askPrinter(name, server, handle_)});
    }
    THTMLPage page(this);
    page.setWindowTitle(tr("Zentrope: Printer details on %1").arg(QString::fromStdString(server)));
    page.PrinterList = &list;
    page.AddrReadOnly = context_.settings.AddrReadOnly;
    page.PageProducer1.HTMLFile = templatePath(zentcore::kPrinterDetailsTemplate);
    const int result = services_->showModal(page);
    // Copied out whatever the result; the caller uses it only on kModalPrinterPicked.
    picked = page.PickedPrinter;
    return result;
}

void TUserForm::BitBtnDocInfoClick() {
    leaveTopmost();
    if (actionRuns() || !job_) return;
    // The page shows the job: it must not go while the page is open.
    const RunningAction running(*this);
    // Done before the page reads the job, so the page shows it after a finished compression has
    // been taken up.
    zentcore::TakeFinishedCompression(*job_, context_.settings.JobDir);
    THTMLPage page(this);
    page.setWindowTitle(tr("Document Information"));
    page.Job = job_;
    page.PageProducer1.HTMLFile = templatePath(zentcore::kDocInfoTemplate);
    services_->showModal(page);
}

}  // namespace zentclient
