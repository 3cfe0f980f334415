/*
 * Runs the authentication and charging dialog on top of an AuthDialogue, which holds the methods,
 * figures and server steps. Up to ten radio buttons show the offered methods, and choosing one
 * fills the charge figures. "Next >" fetches the method's icon and starts the server dialogue. The
 * server's pages then appear in the embedded browser on the second tab, and each form submitted
 * there arrives as a platform message that runs one more step. While the server is asked, the
 * shared busy_ flag, set by Busy, turns away every handler and holds the method controls. Once the
 * dialogue's result stops being kRunning, the dialog ends with that value as its modal result.
 */
#include "auth/tselauth.h"

#include "auth/chargetags.h"
#include "auth/pagefocus.h"
#include "auth/serverpagebase.h"
#include "desktop/windowplacement.h"
#include "render/localnumbers.h"

#include <orloqt/controls.h>
#include <orloqt/webwrapper.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <vector>

namespace zentclient {

namespace {

// createControls always builds this many radio buttons; methods past the tenth are never shown.
constexpr int kMaxMethods = 10;
constexpr const char* kMethodProperty = "method";

// "-DEBUG" or "/DEBUG", in any case, on the program's command line: the
// browser's own context menu stays, for looking into a server's pages.
bool debugSwitch() {
    const QStringList arguments = QCoreApplication::arguments();
    // Index 0 is the program itself. "/debug" matches, but "--DEBUG" does not, because mid(1)
    // leaves "-DEBUG".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if ((a.startsWith('-') || a.startsWith('/')) && a.mid(1).compare("DEBUG", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Waiting for the server: the flag, and the hourglass when asked for. The
// event loop runs meanwhile; the method and the page must stay what the
// request was made for, so their controls take no clicks until it is over
// (every handler also looks at the flag).
class Busy {
public:
    // Sets the flag and disables the held widgets for the whole scope; the destructor undoes both,
    // so every exit path (including an exception) clears the flag.
    Busy(bool& flag, bool hourglass, std::vector<QWidget*> held)
        : flag_(flag), hourglass_(hourglass), held_(std::move(held)) {
        flag_ = true;
        for (QWidget* w : held_) w->setEnabled(false);
        if (hourglass_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Busy() {
        if (hourglass_) QApplication::restoreOverrideCursor();
        for (QWidget* w : held_) w->setEnabled(true);
        flag_ = false;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
    bool hourglass_;
    std::vector<QWidget*> held_;
};

// Money as prices are written (zentcore::FormatMoney: two decimals, more
// where the figure has them), in the user's locale: "0,125" in German.
QString shownMoney(double value) {
    // Example: FormatMoney(0.125) gives "0.125", the point is at index 1 of 5 characters, so
    // decimals is 3 and a German locale shows "0,125". A figure without a point gets no decimals.
    const std::string figure = zentcore::FormatMoney(value);
    const auto point = figure.find('.');
    const int decimals = point == std::string::npos ? 0 : int(figure.size() - point - 1);
    return NumberLocale().toString(value, 'f', decimals);
}

}  // namespace

TSelAuth::TSelAuth(QWidget* owner, const encdec::StringList& printerData, std::int32_t copies, std::int32_t pages,
                   const std::string& printerName, const std::string& serverAddress, std::int32_t session)
    : QDialog(owner) {
    setObjectName("SelAuth");
    setWindowTitle(tr("Authentication"));
    KeepPlacement(*this);
    // The handle must exist before the wrapper and the dialogue receive it; messages sent to it
    // are routed to dispatch.
    handle_ = platform::registerWindow([this](const platform::Message& m) { dispatch(m); });
    createControls();
    // With the debug switch the wrapper's popup is turned off, which leaves the browser's own
    // context menu.
    WebWrap1->SetPopupEnabled(!debugSwitch());
    WebWrap1->SetOwner(handle_);
    // The server's pages come as text; they belong to the server's address.
    WebWrap1->SetBaseUrl(ServerPageBase(serverAddress));

    dialogue_ = std::make_unique<zentcore::AuthDialogue>(printerData, copies, pages, printerName, serverAddress,
                                                         session, handle_);
    // The captions come from createControls with "${CURRENCY}" in them, so this must follow both
    // createControls and the dialogue's currency query.
    for (QLabel* label : {LabelPricePerPage, LabelMinimumCharge}) {
        const std::string caption = label->text().toStdString();
        label->setText(QString::fromStdString(zentcore::WithCurrency(caption, dialogue_->currency())));
    }

    const auto& methods = dialogue_->methods();
    // Example: twelve methods give count 10, so buttons 1 to 10 are shown and the last two methods
    // cannot be chosen.
    const int count = std::min<int>(int(methods.size()), kMaxMethods);
    for (int i = 0; i < kMaxMethods; ++i) {
        auto* button = findChild<QRadioButton*>(QString("RadioButton%1").arg(i + 1));
        button->setVisible(i < count);
        if (i >= count) continue;
        const QString name = QString::fromStdString(methods[size_t(i)].name);
        // The property keeps the exact name for selectMethod; only the shown text doubles '&', so
        // "A&B" appears as written instead of underlining B.
        button->setProperty(kMethodProperty, name);
        button->setText(QString(name).replace('&', "&&"));  // shown as written, not as a shortcut
    }
    if (count > 0) {
        auto* first = findChild<QRadioButton*>("RadioButton1");
        first->setChecked(true);
        // setChecked does not emit clicked, so the figures are filled by calling the handler
        // directly.
        RadioButtonClick(first);
    }
    // Tab 1 is already current after addTab, so no currentChanged follows; the explicit call hides
    // the plug-in tab and enables Next.
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl1Change();
    // Without a method there is nothing to choose: only "OK", which cancels.
    orloqt::ShowControls(count > 0, {PageControl1, Panel1, BitBtnBack, BitBtnNext});
    orloqt::ShowControls(count == 0, {BitBtnOK});
}

TSelAuth::~TSelAuth() { platform::unregisterWindow(handle_); }

void TSelAuth::createControls() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, tr("Authentication"));
    PageControl1->addTab(TabSheet2, QString());

    RadioGroup1 = new QGroupBox(tr("Choose how to authenticate"), TabSheet1);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* radios = new QVBoxLayout(RadioGroup1);
    for (int i = 1; i <= kMaxMethods; ++i) {
        auto* button = new QRadioButton(RadioGroup1);
        button->setObjectName(QString("RadioButton%1").arg(i));
        connect(button, &QRadioButton::clicked, this, [this, button] { RadioButtonClick(button); });
        radios->addWidget(button);
    }
    radios->addStretch();
    (new QVBoxLayout(TabSheet1))->addWidget(RadioGroup1);

    WebBrowser1 = new QWebEngineView(TabSheet2);
    WebBrowser1->setObjectName("WebBrowser1");
    (new QVBoxLayout(TabSheet2))->addWidget(WebBrowser1);
    WebWrap1 = new TWebWrapper(this);
    WebWrap1->setObjectName("WebWrap1");
    WebWrap1->SetBrowser(WebBrowser1);
    // Each page of the server's takes what the user types.
    connect(WebBrowser1, &QWebEngineView::loadFinished, this, [this] {
        if (PageControl1->currentWidget() == TabSheet2) focusForPage();
    });

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* figures = new QGridLayout(Panel1);
    // Caption in row 0 and value in row 1 of the given column; the value's object name is name and
    // the caption's is "Label" plus name, e.g. "LabelPricePerPage".
    const auto figure = [this, figures](QLabel*& caption, QLabel*& value, const char* name, const QString& text,
                                        int column) {
        caption = new QLabel(text, Panel1);
        caption->setObjectName(QString("Label") + name);
        value = new QLabel(Panel1);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures->addWidget(caption, 0, column);
        figures->addWidget(value, 1, column);
    };
    //: ${CURRENCY} becomes the server's currency in parentheses, or nothing.
    figure(LabelPricePerPage, PricePerPage, "PricePerPage", tr("Price/Page ${CURRENCY}"), 0);
    //: ${CURRENCY} becomes the server's currency in parentheses, or nothing.
    figure(LabelMinimumCharge, MinimumCharge, "MinimumCharge", tr("Minimum charge ${CURRENCY}"), 1);
    figure(LabelTax, TaxPercentage, "TaxPercentage", tr("Tax (%)"), 2);

    BitBtnBack = new QPushButton(tr("< Back"), this);
    BitBtnBack->setObjectName("BitBtnBack");
    BitBtnNext = new QPushButton(tr("Next >"), this);
    BitBtnNext->setObjectName("BitBtnNext");
    BitBtnNext->setDefault(true);
    BitBtnOK = new QPushButton(tr("OK"), this);
    BitBtnOK->setObjectName("BitBtnOK");
    connect(BitBtnBack, &QPushButton::clicked, this, &TSelAuth::BitBtnBackClick);
    connect(BitBtnNext, &QPushButton::clicked, this, &TSelAuth::BitBtnNextClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &TSelAuth::BitBtnOKClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TSelAuth::PageControl1Change);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnBack);
    buttons->addWidget(BitBtnNext);
    buttons->addWidget(BitBtnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel1);
    layout->addLayout(buttons);
    resize(560, 480);
}

// The browser is not held; only the method choice and the tab switching are.
std::vector<QWidget*> TSelAuth::heldWhileBusy() const { return {RadioGroup1, PageControl1->tabBar()}; }

// Runs only for real clicks and the constructor's first selection; an unknown name clears the
// three figures instead of showing zeros.
void TSelAuth::RadioButtonClick(QRadioButton* button) {
    if (busy_) return;
    dialogue_->selectMethod(button->property(kMethodProperty).toString().toStdString());
    if (!dialogue_->methodKnown()) {
        orloqt::ClearControls({PricePerPage, MinimumCharge, TaxPercentage});
        return;
    }
    const zentcore::ChargeFigures& f = dialogue_->figures();
    PricePerPage->setText(shownMoney(f.pricePerPage));
    MinimumCharge->setText(shownMoney(f.minimumCharge));
    // A percentage, not money: as many decimals as it has ("19", "7.5").
    TaxPercentage->setText(NumberLocale().toString(f.taxPercentage, 'g', 15));
}

void TSelAuth::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show that the program itself asks for counts; spontaneous shows from the
    // window system are ignored.
    if (activated_ || event->spontaneous()) return;
    activated_ = true;
    // One method leaves nothing to choose.
    if (dialogue_->methods().size() == 1) QTimer::singleShot(0, this, &TSelAuth::BitBtnNextClick);
}

void TSelAuth::BitBtnNextClick() {
    // Also turns away a queued automatic Next once the dialog has moved on or ended.
    if (busy_ || result_ != zentcore::AuthDialogue::kRunning || PageControl1->currentWidget() != TabSheet1) return;
    // Re-enabled only by PageControl1Change on returning to the first tab, so a second click
    // cannot start the dialogue twice.
    BitBtnNext->setEnabled(false);
    const int plugin = PageControl1->indexOf(TabSheet2);
    PageControl1->setTabText(plugin, QString::fromStdString(dialogue_->chosenMethod()).replace('&', "&&"));
    // Clears the previous method's icon in case this one sends none.
    PageControl1->setTabIcon(plugin, QIcon());
    bool showPlugin = false;
    // stepDone compares against this to tell whether start produced a new page.
    const std::int32_t stepBefore = dialogue_->step();
    {
        // No hourglass for the icon and start; the held controls still block a change of method
        // meanwhile.
        Busy busy(busy_, false, heldWhileBusy());
        const std::string icon = dialogue_->fetchIcon();
        QPixmap image;
        // An icon the server sends that is not one is left out.
        if (!icon.empty() && image.loadFromData(reinterpret_cast<const uchar*>(icon.data()), uint(icon.size())))
            PageControl1->setTabIcon(plugin, QIcon(image));
        showPlugin = dialogue_->start();
    }
    // The Busy scope has closed by now, so the flag is clear and the controls are back before the
    // page loads or the dialog closes.
    stepDone(stepBefore);
    // The page is not shown if start already ended the dialogue.
    if (showPlugin && result_ == zentcore::AuthDialogue::kRunning) showPluginPage();
    focusForPage();
}

void TSelAuth::BitBtnBackClick() {
    // On the first tab Back cancels. Otherwise it returns to the first tab, and currentChanged
    // then resets the steps through PageControl1Change.
    if (busy_) return;
    if (PageControl1->currentWidget() == TabSheet1)
        setResult(zentcore::AuthDialogue::kCancelled);
    else
        PageControl1->setCurrentWidget(TabSheet1);
}

void TSelAuth::BitBtnOKClick() {
    if (!busy_) setResult(zentcore::AuthDialogue::kCancelled);
}

void TSelAuth::reject() {
    // A close or Escape during a server request is dropped, not deferred; the dialog stays open
    // and the answer is still handled.
    if (!busy_) setResult(zentcore::AuthDialogue::kCancelled);
}

void TSelAuth::PageControl1Change() {
    const int plugin = PageControl1->indexOf(TabSheet2);
    if (PageControl1->currentWidget() == TabSheet1) {
        // Going back to the methods restarts the server's steps at 1, so a later Next begins anew.
        dialogue_->restartSteps();
        PageControl1->setTabVisible(plugin, false);
        BitBtnNext->setEnabled(true);
    } else {
        PageControl1->setTabVisible(plugin, true);
        // On the plug-in tab, progress comes only from the forms submitted there.
        BitBtnNext->setEnabled(false);
    }
    focusForPage();
}

void TSelAuth::focusForPage() {
    // Typing goes where it means something, never to "< Back" (Enter there
    // would cancel): the server's first field, else "Next >", else the method.
    if (PageControl1->currentWidget() == TabSheet2) {
        FocusFirstField(*WebBrowser1);
    } else if (BitBtnNext->isEnabled()) {
        BitBtnNext->setFocus(Qt::OtherFocusReason);
    } else {
        // Falls back to the checked method when Next is disabled.
        for (auto* button : RadioGroup1->findChildren<QRadioButton*>())
            if (button->isChecked()) button->setFocus(Qt::OtherFocusReason);
    }
}

void TSelAuth::showPluginPage() {
    // A hidden tab cannot become the current one: show it first.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), true);
    PageControl1->setCurrentWidget(TabSheet2);
}

void TSelAuth::dispatch(const platform::Message& message) {
    // Only submission messages carrying this dialog's own wrapper address as wParam are acted on;
    // all other messages are ignored.
    if (message.msg == TWebWrapper::SubmissionMessage && message.wParam == reinterpret_cast<std::uintptr_t>(WebWrap1))
        WebWrap1Submitted();
}

void TSelAuth::WebWrap1Submitted() {
    // A page submitted again while the server is still answering waits for nothing.
    if (busy_ || result_ != zentcore::AuthDialogue::kRunning) return;
    const std::int32_t stepBefore = dialogue_->step();
    {
        // Unlike Next, a submitted step shows the hourglass while the server answers.
        Busy busy(busy_, true, heldWhileBusy());
        dialogue_->runStep(WebWrap1->CollectedText());
    }
    stepDone(stepBefore);
}

void TSelAuth::stepDone(std::int32_t stepBefore) {
    // The post switch is refreshed after every step, even one that brings no new page.
    WebWrap1->SetDoDefPost(dialogue_->doDefPost());
    // The browser's contents are replaced only when the step number grew; otherwise the current
    // page stays.
    if (dialogue_->step() > stepBefore)
        WebWrap1->SetContents(ProduceChargeTags(dialogue_->page(), dialogue_->figures()), false);
    // Any final result (authenticated, cancelled or locked out) closes the dialog.
    if (dialogue_->result() != zentcore::AuthDialogue::kRunning) setResult(dialogue_->result());
}

void TSelAuth::setResult(int result) {
    result_ = result;
    // done ends exec with the result as its return value; kRunning only records the value and
    // leaves the dialog open.
    if (result != zentcore::AuthDialogue::kRunning) done(result);
}

}  // namespace zentclient
