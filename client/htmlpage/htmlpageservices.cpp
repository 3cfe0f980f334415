#include "htmlpage/htmlpageservices.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace zentclient {

namespace {

constexpr const char* kAddPrinterTool = "system-config-printer";

}  // namespace

bool QtHtmlPageServices::choosePrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

bool QtHtmlPageServices::startAddPrinter(std::string& error) {
    // Detached: the tool outlives the window and the client never waits for it.
    if (QProcess::startDetached(kAddPrinterTool, {})) return true;
    error = QCoreApplication::translate("zentclient::THTMLPage", "The printer tool %1 could not be started.")
                .arg(QLatin1String(kAddPrinterTool))
                .toStdString();
    return false;
}

}  // namespace zentclient
