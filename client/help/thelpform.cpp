/*
 * Shows the client's help pages in a window of its own that the user can keep open beside the
 * others. The constructor builds only the Back and Close buttons. The browser is made by the first
 * ShowPage call and placed above them. Every main-frame navigation passes through HelpPage to
 * followLink, which judges the link against the directory of the page shown last and then shows
 * it, hands it to openOutside_, or refuses it. ShowHelp sends a page to the one HelpForm when it
 * exists and otherwise to the desktop.
 */
#include "help/thelpform.h"

#include "desktop/opendocument.h"

#include <zentcore/helplinks.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

namespace zentclient {

namespace {

// Translated where shown.
constexpr const char* kDefaultCaption = QT_TRANSLATE_NOOP("zentclient::THelpForm", "Zentrope Client - Help");

// The page asks its window about every navigation it makes.
class HelpPage : public QWebEnginePage {
public:
    // The view is the page's parent, so the page is destroyed with the view.
    HelpPage(std::function<bool(const std::string&)> follow, QObject* parent)
        : QWebEnginePage(parent), follow_(std::move(follow)) {}

protected:
    // Returning false stops the page from loading the address. The window stays on the page it
    // already shows.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        // Frames of a help page are its own business (there are none).
        if (!isMainFrame) return url.isLocalFile() || url.scheme() == QLatin1String("about");
        // The fully encoded address is what ClassifyHelpLink judges, and it is the same text
        // openOutside_ later receives.
        return follow_(url.toString(QUrl::FullyEncoded).toStdString());
    }
    // A link for a new window opens nothing: the window shows one page.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<bool(const std::string&)> follow_;
};

// Returns everything before the last '/', so "/opt/z/help/index.html" gives "/opt/z/help". A name
// with no slash gives ".".
std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

THelpForm::THelpForm(std::function<void(const std::string&)> openOutside, QWidget* parent)
    : QDialog(parent), openOutside_(std::move(openOutside)) {
    // With an empty function replaced here, followLink can call openOutside_ without checking it.
    if (!openOutside_) openOutside_ = OpenWithDesktop;
    setObjectName("HelpForm");
    setWindowTitle(tr(kDefaultCaption));
    // A window of its own, beside the others, with the title bar's buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    resize(760, 600);

    BitBtnBack = new QPushButton(tr("< Back"), this);
    BitBtnBack->setObjectName("BitBtnBack");
    // Back stays disabled until the history has a page to return to. The urlChanged handler
    // updates it.
    BitBtnBack->setEnabled(false);
    BitBtnClose = new QPushButton(tr("Close"), this);
    BitBtnClose->setObjectName("BitBtnClose");
    connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnBack);
    buttons->addStretch();
    buttons->addWidget(BitBtnClose);
    layout_ = new QVBoxLayout(this);
    layout_->addLayout(buttons);
}

THelpForm::~THelpForm() = default;

// Called once, from the first ShowPage. The view goes in at layout position 0 with stretch 1, so
// it sits above the buttons and takes all spare height.
void THelpForm::createBrowser() {
    WebBrowser1 = new QWebEngineView(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setPage(new HelpPage([this](const std::string& url) { return followLink(url); }, WebBrowser1));
    WebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
    layout_->insertWidget(0, WebBrowser1, 1);
    connect(BitBtnBack, &QPushButton::clicked, this, [this] { WebBrowser1->history()->back(); });
    connect(WebBrowser1, &QWebEngineView::titleChanged, this, [this](const QString& title) {
        // A page with no title, or whose title is its file: address, keeps the default caption.
        setWindowTitle(title.isEmpty() || title.startsWith("file:") ? tr(kDefaultCaption) : title);
    });
    // Runs after every change of address, including one made by Back itself.
    connect(WebBrowser1, &QWebEngineView::urlChanged, this,
            [this] { BitBtnBack->setEnabled(WebBrowser1->history()->canGoBack()); });
}

void THelpForm::ShowPage(const std::string& path, QWidget* from) {
    if (!WebBrowser1) createBrowser();
    // Set on every call, so links are judged against the directory of the page asked for last.
    helpDir_ = directoryOf(path);
    WebBrowser1->load(QUrl::fromLocalFile(QString::fromStdString(path)));
    // Above the window it was asked from, which may stay on top itself.
    if (from && from->window() != this && from->window()->isVisible()) {
        // Creates the native window now, so windowHandle() is not null when the transient parent
        // is set.
        winId();
        windowHandle()->setTransientParent(from->window()->windowHandle());
    }
    // A minimised window is restored first; otherwise raise and activate would leave it an icon.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

// Only Show lets the page follow the link. OpenOutside hands the address to the desktop and keeps
// the current page.
bool THelpForm::followLink(const std::string& url) {
    switch (zentcore::ClassifyHelpLink(url, helpDir_)) {
    case zentcore::HelpLink::Show: return true;
    case zentcore::HelpLink::OpenOutside: openOutside_(url); return false;
    case zentcore::HelpLink::Refuse: return false;
    }
    // Reached only by a value outside the listed cases, which is refused.
    return false;
}

// Without a help window, the desktop opens the page file itself.
void ShowHelp(QWidget* from, const std::string& path) {
    if (HelpForm)
        HelpForm->ShowPage(path, from);
    else
        OpenWithDesktop(path);
}

}  // namespace zentclient
