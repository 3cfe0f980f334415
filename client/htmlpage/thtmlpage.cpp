/*
 * Shows an HTML form built from the template file PageProducer1.HTMLFile, filled with the job,
 * printer and address data held in this dialog's fields. The page is built again on every show the
 * program asks for. The page's navigations reach WebBrowser1BeforeNavigate2 through TWebWrapper.
 * There, zentcore::InterceptPageLink decides whether to follow the link, start the add-printer
 * tool, record a picked printer, or close the dialog with a result. Printing asks the services for
 * a printer and then prints the view. printer_ stays alive until printFinished arrives.
 */
#include "htmlpage/thtmlpage.h"

#include "desktop/windowplacement.h"
#include "htmlpage/htmlpageservices.h"
#include <zentcore/application.h>

#include <orloqt/webwrapper.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace zentclient {

namespace {

// Returns everything before the last '/', or "." when the path has no slash.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

// For an executable at "/opt/zentrope/bin/zentclient", AppPath is "/opt/zentrope/bin/data".
THTMLPage::THTMLPage(QWidget* parent, HtmlPageServices* services)
    : QDialog(parent),
      AppPath(directoryOf(platform::executablePath()) + "/data"),
      services_(services) {
    // The dialog owns a services object only when none was passed in. After this line services_ is
    // never null.
    if (!services_) services_ = (ownServices_ = std::make_unique<QtHtmlPageServices>()).get();
    setObjectName("HTMLPage");
    setWindowTitle(tr("HTML Form"));
    KeepPlacement(*this);
    resize(640, 520);

    WebBrowser1 = new QWebEngineView(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebWrap1 = new TWebWrapper(this);
    WebWrap1->setObjectName("WebWrap1");
    WebWrap1->SetBrowser(WebBrowser1);
    WebWrap1->SetPopupEnabled(true);
    // The templates are the program's own files: their ordinary links may
    // open local pages.
    WebWrap1->SetLocalPagesAllowed(true);
    // Whatever the callback returns is decision.Cancel(), that is, whether this navigation is
    // stopped.
    WebWrap1->SetBeforeNavigate([this](const std::string& url) { return WebBrowser1BeforeNavigate2(url); });
    // The printer is released and the Print button enabled again only when printing ends.
    connect(WebBrowser1, &QWebEngineView::printFinished, this, &THTMLPage::WebBrowser1PrintFinished);

    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    // The Enter key presses OK.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &THTMLPage::BitBtn1Click);
    BitBtnPrint = new QPushButton(tr("Print"), this);
    BitBtnPrint->setObjectName("BitBtnPrint");
    connect(BitBtnPrint, &QPushButton::clicked, this, &THTMLPage::BitBtnPrintClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnPrint);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WebBrowser1, 1);
    layout->addLayout(buttons);
}

THTMLPage::~THTMLPage() = default;

void THTMLPage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows the window system makes on its own, such as a restore, do not rebuild the page.
    if (!event->spontaneous()) FormShow();
}

void THTMLPage::FormShow() {
    // Cleared on each show, so a printer picked during an earlier showing does not carry over.
    PickedPrinter.clear();
    zentcore::HtmlPageData data;
    data.AppPath = AppPath;
    data.Job = Job;
    data.Printer = Printer;
    data.PrinterList = PrinterList;
    data.AddrReadOnly = AddrReadOnly;
    std::string html, error;
    if (!zentcore::ProduceHtmlPageFile(PageProducer1.HTMLFile, data, html, error)) {
        platform::prompter().warn(zentcore::kApplicationTitle, error);
        // When the template cannot be produced, the user is warned and the view gets an empty page
        // instead of partial text.
        html.clear();
    }
    // The base is the template's directory with a trailing '/'. Relative links and images then
    // resolve inside it; without the slash, the directory's last segment would be dropped.
    WebWrap1->SetBaseUrl(QUrl::fromLocalFile(QString::fromStdString(directoryOf(PageProducer1.HTMLFile) + "/")));
    WebWrap1->SetContents(html, false);
}

bool THTMLPage::WebBrowser1BeforeNavigate2(const std::string& url) {
    const zentcore::PageLinkDecision decision = zentcore::InterceptPageLink(url);
    switch (decision.Action) {
    case zentcore::PageLinkAction::Follow: break;
    // If the tool cannot start, an error box appears and the dialog stays open.
    case zentcore::PageLinkAction::AddPrinter: {
        std::string error;
        if (!services_->startAddPrinter(error)) platform::prompter().error(zentcore::kApplicationTitle, error);
        break;
    }
    case zentcore::PageLinkAction::PickPrinter:
        // A picked printer is recorded and then closes the dialog just as MoreData does.
        PickedPrinter = decision.PickedPrinter;
        [[fallthrough]];
    case zentcore::PageLinkAction::MoreData:
        // Closed once the browser's call has returned.
        QMetaObject::invokeMethod(this, [this, result = decision.ModalResult()] { done(result); },
                                  Qt::QueuedConnection);
        break;
    }
    return decision.Cancel();
}

void THTMLPage::BitBtn1Click() { accept(); }

void THTMLPage::BitBtnPrintClick() {
    // printer_ is non-null while a print is running. A second request is ignored until
    // printFinished.
    if (printer_) return;  // one print at a time
    // The printer exists before the dialog because choosePrinter fills it in. A cancelled choice
    // releases it again.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!services_->choosePrinter(this, *printer_)) {
        printer_.reset();
        return;
    }
    BitBtnPrint->setEnabled(false);
    // Printing runs asynchronously. printer_ must outlive this call until WebBrowser1PrintFinished
    // resets it.
    WebBrowser1->print(printer_.get());
}

void THTMLPage::WebBrowser1PrintFinished(bool ok) {
    printer_.reset();
    BitBtnPrint->setEnabled(true);
    if (!ok) platform::prompter().warn(zentcore::kApplicationTitle, tr("The page could not be printed.").toStdString());
}

}  // namespace zentclient
