// The wizard's window: its controls, showing it for a job, the topmost rule,
// the default page, and closing it.
#include "wizard/tuserform.h"

#include "wizard/wizardservices.h"

#include "desktop/windowplacement.h"
#include "render/localnumbers.h"
#include "render/renderrequester.h"
#include "render/tzoomform.h"
#include "desktop/attention.h"

#include <zentcore/clientlog.h>
#include <zentcore/printeraddress.h>
#include <zentcore/jobcolour.h>
#include <zentcore/settings.h>
#include <zentcore/switchedoff.h>
#include <zplatform/registry.h>
#include <zplatform/translate.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace zentclient {

namespace {

// One entry of the Later menu: an untranslated caption, translated when the menu is built, and the
// delay in minutes that becomes the action's data.
struct LaterEntry {
    const char* caption;
    int minutes;
};
// LaterItemClick multiplies the minutes by 60 and adds them to the current time. "Tomorrow" is
// therefore 1440 minutes, exactly 24 hours from the click, not the start of the next calendar day.
constexpr LaterEntry kLaterEntries[] = {
    {QT_TRANSLATE_NOOP("zentclient::TUserForm", "After 5 minutes"), 5},
    {QT_TRANSLATE_NOOP("zentclient::TUserForm", "After 10 minutes"), 10},
    {QT_TRANSLATE_NOOP("zentclient::TUserForm", "After 20 minutes"), 20},
    {QT_TRANSLATE_NOOP("zentclient::TUserForm", "After 1 hour"), 60},
    {QT_TRANSLATE_NOOP("zentclient::TUserForm", "After 2 hours"), 120},
    {QT_TRANSLATE_NOOP("zentclient::TUserForm", "Tomorrow"), 1440},
};

// QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// Shared by the Later button's tooltip at creation and by tellSwitchedOff, which sets that tooltip
// again each time the window is shown.
constexpr const char* kLaterHint = QT_TRANSLATE_NOOP("zentclient::TUserForm", "Print document at a later time");

}  // namespace

TUserForm::TUserForm(WizardContext context, WizardServices* services)
    : QWidget(nullptr), context_(context), services_(services) {
    // With no services passed, the form creates and owns a QtWizardServices in ownServices_.
    // services_ points at whichever one is in use, so handlers can call through it without
    // checking for null.
    if (!services_) services_ = (ownServices_ = std::make_unique<QtWizardServices>()).get();
    setObjectName("UserForm");
    // No Close in the title bar: the job's fate is decided with the buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // Controls come before menus and before KeepPlacement, so the window has its layout and size
    // when its placement is applied.
    createControls();
    createMenus();
    KeepPlacement(*this);
    // Requests of the wizard name it as their owner; their end needs no action.
    handle_ = platform::registerWindow([](const platform::Message&) {});
}

TUserForm::~TUserForm() {
    // A rendering still running ends with its processor, before the window goes.
    render_.reset();
    zoom_.reset();
    platform::unregisterWindow(handle_);
}

// Creates a named push button on the given page. An empty hint leaves the tooltip unset.
QPushButton* TUserForm::button(QWidget* page, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, page);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

// The three pages are added in the order print, e-mail, HTML, giving tab indices 0, 1 and 2.
// showDefaultPage, tellSwitchedOff, PageControl1Change and pageShown all rely on these fixed
// indices.
void TUserForm::createControls() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    createPrintPage();
    createEmailPage();
    createHtmlPage();
    PageControl1->addTab(TabSheetPrint, tr("&Print !"));
    PageControl1->addTab(TabSheetEmail, tr("&Email"));
    PageControl1->addTab(TabSheetHtml, tr("&Html Export"));
    // Connected only after the tabs exist, so adding the first tab does not run PageControl1Change
    // during construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TUserForm::PageControl1Change);

    CheckBoxQA = new QCheckBox(tr("&Make this the default selection"), this);
    CheckBoxQA->setObjectName("CheckBoxQA");
    LabelSwitchedOff = new QLabel(this);
    LabelSwitchedOff->setObjectName("LabelSwitchedOff");
    LabelSwitchedOff->setWordWrap(true);
    LabelSwitchedOff->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until tellSwitchedOff finds at least one feature switched off.
    LabelSwitchedOff->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(CheckBoxQA);
    layout->addWidget(LabelSwitchedOff);
    resize(520, 220);

    // Clicks and keys anywhere in the window count as the user's action.
    installEventFilter(this);
    // This covers only the widgets that exist now. A line edit that ComboBox1 creates later, when
    // it becomes editable, is not covered, which is why FormShow installs the filter on it
    // separately.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TUserForm::createPrintPage() {
    TabSheetPrint = new QWidget;
    TabSheetPrint->setObjectName("TabSheetPrint");
    LabelPrTo = new QLabel(tr("Print to:"), TabSheetPrint);
    LabelPrTo->setObjectName("LabelPrTo");
    ComboBox1 = new QComboBox(TabSheetPrint);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMinimumWidth(260);
    // A typed address is not added to the list when Enter is pressed, so the entries stay as
    // fillAddressBox made them.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The small buttons' captions are symbols, the same in every language.
    BitBtnPrInfo = button(TabSheetPrint, "BitBtnPrInfo", "?", tr("Get Printer Information"));
    BitBtnPreview = button(TabSheetPrint, "BitBtnPreview", tr("Pre&view"));
    BitBtnDocInfo = button(TabSheetPrint, "BitBtnDocInfo", "i", tr("Get Information about the document"));
    BitBtnTitle = button(TabSheetPrint, "BitBtnTitle", "T", tr("Set document Title"));
    BitBtnHelp = button(TabSheetPrint, "BitBtnHelp", tr("Help"));
    BitBtnNext = button(TabSheetPrint, "BitBtnNext", tr("&GO !"), tr("Print now this document"));
    BitBtnLater = button(TabSheetPrint, "BitBtnLater", tr("&Later"), tr(kLaterHint));
    BitBtnCancel = button(TabSheetPrint, "BitBtnCancel", tr("&Cancel"), tr("Cancel this printout"));
    // This marks GO as the default only visually; actually pressing it with Enter is done by
    // dialogKey.
    BitBtnNext->setDefault(true);
    BitBtnNext->setAutoDefault(true);

    auto* address = new QHBoxLayout;
    address->addWidget(ComboBox1, 1);
    address->addWidget(BitBtnPrInfo);
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {BitBtnPreview, BitBtnDocInfo, BitBtnTitle, BitBtnHelp}) tools->addWidget(b);
    tools->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    for (QPushButton* b : {BitBtnNext, BitBtnLater, BitBtnCancel}) actions->addWidget(b);
    auto* layout = new QVBoxLayout(TabSheetPrint);
    layout->addWidget(LabelPrTo);
    layout->addLayout(address);
    layout->addLayout(tools);
    layout->addLayout(actions);

    connect(BitBtnNext, &QPushButton::clicked, this, &TUserForm::BitBtnNextClick);
    connect(BitBtnLater, &QPushButton::clicked, this, &TUserForm::BitBtnLaterClick);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TUserForm::BitBtnCancelClick);
    connect(BitBtnTitle, &QPushButton::clicked, this, &TUserForm::BitBtnTitleClick);
    connect(BitBtnHelp, &QPushButton::clicked, this, &TUserForm::BitBtnHelpClick);
    connect(BitBtnPreview, &QPushButton::clicked, this, &TUserForm::BitBtnPreviewClick);
    connect(BitBtnPrInfo, &QPushButton::clicked, this, &TUserForm::BitBtnPrInfoClick);
    connect(BitBtnDocInfo, &QPushButton::clicked, this, &TUserForm::BitBtnDocInfoClick);
}

void TUserForm::createEmailPage() {
    TabSheetEmail = new QWidget;
    TabSheetEmail->setObjectName("TabSheetEmail");
    auto* label = new QLabel(tr("Email as:"), TabSheetEmail);
    ComboBoxEx1 = new QComboBox(TabSheetEmail);
    ComboBoxEx1->setObjectName("ComboBoxEx1");
    ComboBoxEx1->addItems(
        {tr("PNG image(s): absolute quality - varying size"), tr("JPG image(s): smaller size - loose quality")});
    // Index 0 is PNG and 1 is JPG. Starting at -1 leaves nothing chosen until the e-mail page is
    // first shown, when pageShown picks PNG.
    ComboBoxEx1->setCurrentIndex(-1);
    BitBtnGoE = button(TabSheetEmail, "BitBtnGoE", tr("&GO !"));
    BitBtnCancelE = button(TabSheetEmail, "BitBtnCancelE", tr("&Cancel"));
    BitBtnHelpE = button(TabSheetEmail, "BitBtnHelpE", tr("Help"));
    BitBtnMore = button(TabSheetEmail, "BitBtnMore", tr("More..."));
    CheckBoxPrAfter = new QCheckBox(tr("Co&ntinue processing after email"), TabSheetEmail);
    CheckBoxPrAfter->setObjectName("CheckBoxPrAfter");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnMore);
    buttons->addWidget(BitBtnHelpE);
    buttons->addStretch();
    buttons->addWidget(BitBtnGoE);
    buttons->addWidget(BitBtnCancelE);
    auto* layout = new QVBoxLayout(TabSheetEmail);
    layout->addWidget(label);
    layout->addWidget(ComboBoxEx1);
    layout->addWidget(CheckBoxPrAfter);
    layout->addLayout(buttons);

    connect(BitBtnGoE, &QPushButton::clicked, this, &TUserForm::BitBtnGoEClick);
    // All three pages' Cancel buttons share one handler, so each of them discards the job the same
    // way.
    connect(BitBtnCancelE, &QPushButton::clicked, this, &TUserForm::BitBtnCancelClick);
    connect(BitBtnHelpE, &QPushButton::clicked, this, &TUserForm::BitBtnHelpClick);
    connect(BitBtnMore, &QPushButton::clicked, this, &TUserForm::BitBtnMoreClick);
}

void TUserForm::createHtmlPage() {
    TabSheetHtml = new QWidget;
    TabSheetHtml->setObjectName("TabSheetHtml");
    auto* label = new QLabel(tr("Save as:"), TabSheetHtml);
    EditFname = new QLineEdit(TabSheetHtml);
    EditFname->setObjectName("EditFname");
    // Read-only, so the file name changes only through ButtonOpnFile or proposeHtmlFile.
    EditFname->setReadOnly(true);
    ButtonOpnFile = button(TabSheetHtml, "ButtonOpnFile", "...");
    BitBtnGoH = button(TabSheetHtml, "BitBtnGoH", tr("&GO !"));
    BitBtnCancelH = button(TabSheetHtml, "BitBtnCancelH", tr("&Cancel"));
    BitBtnHelpH = button(TabSheetHtml, "BitBtnHelpH", tr("Help"));
    BitBtnMoreH = button(TabSheetHtml, "BitBtnMoreH", tr("More..."));
    CheckBoxPrAfterH = new QCheckBox(tr("Co&ntinue processing after save"), TabSheetHtml);
    CheckBoxPrAfterH->setObjectName("CheckBoxPrAfterH");

    auto* file = new QHBoxLayout;
    file->addWidget(EditFname, 1);
    file->addWidget(ButtonOpnFile);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnMoreH);
    buttons->addWidget(BitBtnHelpH);
    buttons->addStretch();
    buttons->addWidget(BitBtnGoH);
    buttons->addWidget(BitBtnCancelH);
    auto* layout = new QVBoxLayout(TabSheetHtml);
    layout->addWidget(label);
    layout->addLayout(file);
    layout->addWidget(CheckBoxPrAfterH);
    layout->addLayout(buttons);

    connect(BitBtnGoH, &QPushButton::clicked, this, &TUserForm::BitBtnGoHClick);
    connect(BitBtnCancelH, &QPushButton::clicked, this, &TUserForm::BitBtnCancelClick);
    connect(BitBtnHelpH, &QPushButton::clicked, this, &TUserForm::BitBtnHelpClick);
    connect(BitBtnMoreH, &QPushButton::clicked, this, &TUserForm::BitBtnMoreClick);
    connect(ButtonOpnFile, &QPushButton::clicked, this, &TUserForm::ButtonOpnFileClick);
}

void TUserForm::createMenus() {
    LaterPopupMenu = new QMenu(this);
    LaterPopupMenu->setObjectName("LaterPopupMenu");
    for (const auto& entry : kLaterEntries) {
        QAction* item = LaterPopupMenu->addAction(tr(entry.caption));
        // LaterItemClick reads the minutes back from this data with toInt.
        item->setData(entry.minutes);
    }
    // A single connection serves the whole menu; the triggered action tells which delay was
    // chosen.
    connect(LaterPopupMenu, &QMenu::triggered, this, &TUserForm::LaterItemClick);

    PrInfoPopupMenu = new QMenu(this);
    PrInfoPopupMenu->setObjectName("PrInfoPopupMenu");
    GetPrInfo = PrInfoPopupMenu->addAction(tr("Get Printer information"));
    GetPrInfo->setObjectName("GetPrInfo");
    GetPrList = PrInfoPopupMenu->addAction(tr("Get list of Printers on server"));
    GetPrList->setObjectName("GetPrList");
    connect(GetPrInfo, &QAction::triggered, this, &TUserForm::GetPrInfoClick);
    connect(GetPrList, &QAction::triggered, this, &TUserForm::GetPrListClick);
}

// --- the queue's side, showing and closing ---------------------------------

void TUserForm::takeJob(zentcore::TQueuedJob& job) {
    // A new job must not go unnoticed behind other windows; the first action
    // of the user ends that.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    zentcore::ClientLog("wizard shows " + job.BaseName);
    // showFor comes before BringToAttention, so the window is already shown and filled when
    // attention is drawn to it.
    showFor(&job);
    BringToAttention(*this);
    // Its colour is found out while the user looks at it, if its arrival
    // did not start that already.
    zentcore::StartColourDetection(job, context_.settings.JobDir, zentcore::DetectionStart::Now);
}

// job_ is set first because FormShow reads it. pageShown is called directly because
// showDefaultPage may leave the tab index unchanged, which emits no currentChanged. When the index
// did change, pageShown has already run once through PageControl1Change.
void TUserForm::showFor(zentcore::TQueuedJob* job) {
    job_ = job;
    FormShow();
    show();
    pageShown(PageControl1->currentIndex());
}

bool TUserForm::staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TUserForm::leaveTopmost() {
    // Every click and key press calls this, so the early return makes repeated calls cost nothing
    // once the window has left the topmost band.
    if (!staysOnTop()) return;
    const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowStaysOnTopHint;
    // Told to the window system in place: changing the widget's flags would
    // hide the window and show it again, under the user's pointer.
    overrideWindowFlags(flags);
    // windowHandle is null before the window is first shown. In that case only the widget's
    // recorded flags change, and they take effect when it is shown.
    if (QWindow* window = windowHandle()) window->setFlags(flags);
}

bool TUserForm::eventFilter(QObject* watched, QEvent* event) {
    // Runs for every filtered widget, so a press on any control drops the topmost flag before the
    // control handles the event.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) leaveTopmost();
    // Returning true keeps a consumed Enter from reaching the focused control.
    if (event->type() == QEvent::KeyPress && dialogKey(watched, *static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

bool TUserForm::dialogKey(QObject* watched, const QKeyEvent& key) {
    // Qt honours default buttons in dialogs only; the wizard is a window of
    // its own, so Enter is looked at here, before the focused control.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Only a plain Enter counts. The keypad Enter carries KeypadModifier, which is masked out, but
    // Shift+Enter or Ctrl+Enter go on to the control.
    if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Popups (the address list, the menus) take their own Enter.
    if (!widget || widget->window() != this) return false;
    // A button with the focus is the one Enter presses; else the print
    // page's default button, GO.
    QPushButton* target = qobject_cast<QPushButton*>(widget);
    // On the e-mail and HTML pages there is no fallback, so Enter on a non-button control is left
    // to that control.
    if (!target && PageControl1->currentWidget() == TabSheetPrint) target = BitBtnNext;
    if (!target) return false;
    // Enter is still consumed when the target is disabled or hidden; it presses nothing and does
    // not fall through to the focused control.
    if (target->isEnabled() && target->isVisible()) target->click();
    return true;
}

// Enabled states and tooltips are set first, then the title, label and address box.
// showDefaultPage runs last because it may switch the tab, which triggers pageShown.
void TUserForm::FormShow() {
    const auto& s = context_.settings;
    BitBtnPreview->setEnabled(s.Preview_En);
    BitBtnLater->setEnabled(s.Later_En);
    tellSwitchedOff();
    showDocumentTitle();
    if (job_) {
        const QLocale numbers = NumberLocale();
        const QString pages = numbers.toString(job_->Pages);
        // Zero, one or a negative copy count all take the single-copy text. The page count is
        // passed to tr as n so a plural form can be chosen.
        if (job_->Copies <= 1) {
            //: %1 is the number of pages.
            LabelPrTo->setText(tr("Print %1 pages to:", nullptr, job_->Pages).arg(pages));
        } else {
            //: %1 is the number of pages, %2 the number of copies (2 or more).
            LabelPrTo->setText(
                tr("Print %1 pages x %2 copies to:", nullptr, job_->Pages).arg(pages, numbers.toString(job_->Copies)));
        }
    } else {
        LabelPrTo->setText(tr("Print to:"));
    }
    // lineEdit() is null for a non-editable combo box, so the following branch runs only when
    // addresses may be typed.
    ComboBox1->setEditable(!s.AddrReadOnly);
    // An empty box shows the form of an address; a pick-only one before
    // anything is picked.
    const QString form = qs(platform::Translate("Messages", zentcore::kAddressForm));
    ComboBox1->setPlaceholderText(form);
    if (ComboBox1->lineEdit()) {
        ComboBox1->lineEdit()->setPlaceholderText(form);
        // Typing an address is a user action too.
        ComboBox1->lineEdit()->installEventFilter(this);
    }
    fillAddressBox();
    showDefaultPage();
}

void TUserForm::showDocumentTitle() {
    if (job_)
        setWindowTitle(tr("Zentrope: %1").arg(qs(job_->DocName)));
    else
        setWindowTitle(tr("Zentrope: (no documents)"));
}

void TUserForm::tellSwitchedOff() {
    const auto& s = context_.settings;
    BitBtnPreview->setToolTip(qs(zentcore::HintUnlessSwitchedOff("", "Preview_En", s.Preview_En)));
    BitBtnLater->setToolTip(qs(zentcore::HintUnlessSwitchedOff(tr(kLaterHint).toStdString(), "Later_En", s.Later_En)));
    // Tab indices 1 and 2 are the e-mail and HTML pages, and both are governed by the single
    // Email_En setting.
    for (int page : {1, 2})
        PageControl1->setTabToolTip(page, qs(zentcore::HintUnlessSwitchedOff("", "Email_En", s.Email_En)));
    const std::pair<bool, zentcore::SwitchedOff> features[] = {
        {s.Preview_En, {tr("Preview").toStdString(), "Preview_En"}},
        {s.Later_En, {tr("Later").toStdString(), "Later_En"}},
        {s.Email_En, {tr("E-mail and HTML export").toStdString(), "Email_En"}},
        {s.LocalExport, {tr("local export").toStdString(), "LocalExport"}},
        {s.WantsReceipt, {tr("receipts").toStdString(), "WantsReceipt"}},
        {s.SaveRqAddr, {tr("remembering addresses").toStdString(), "SaveRqAddr"}},
    };
    std::vector<zentcore::SwitchedOff> off;
    // Switched-off features are collected in table order. The label is shown only when at least
    // one is off.
    for (const auto& [on, feature] : features)
        if (!on) off.push_back(feature);
    LabelSwitchedOff->setText(qs(zentcore::SwitchedOffLine(off)));
    LabelSwitchedOff->setVisible(!off.empty());
}

// Stores and reads pages by number (index + 1). For example, a stored StartupQA of 3 opens the
// HTML tab at index 2.
void TUserForm::showDefaultPage() {
    const bool pagesAllowed = context_.settings.Email_En;
    PageControl1->setTabEnabled(1, pagesAllowed);
    PageControl1->setTabEnabled(2, pagesAllowed);
    startupQA_ = 0;
    // With e-mail and HTML switched off, the registry is not read and startupQA_ stays 0, so
    // pageShown leaves the default checkbox unchecked.
    if (!pagesAllowed) {
        PageControl1->setCurrentIndex(0);
        return;
    }
    if (auto key = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, zentcore::kClientKey))
        startupQA_ = int(key->readDword("StartupQA").value_or(0));
    CheckBoxQA->setChecked(startupQA_ != 0);
    // A nonzero value outside 1 to 3 checks the box but leaves the current tab as it is.
    if (startupQA_ >= 1 && startupQA_ <= 3) PageControl1->setCurrentIndex(startupQA_ - 1);
}

// Converts a tab index to the number stored as StartupQA: index 0 is page 1.
int TUserForm::pageNumber(int index) const { return index + 1; }

void TUserForm::PageControl1Change(int index) {
    // A second guard besides the disabled tabs. Resetting to index 0 emits currentChanged again,
    // so this runs once more with index 0 and reaches pageShown that way.
    if (index != 0 && !context_.settings.Email_En) {
        PageControl1->setCurrentIndex(0);
        return;
    }
    pageShown(index);
}

void TUserForm::pageShown(int index) {
    // The checkbox shows whether the page now shown is the remembered default. For example, with
    // StartupQA 2 it is checked on the e-mail tab and unchecked on the print tab.
    CheckBoxQA->setChecked(startupQA_ == pageNumber(index));
    if (index == 0) {
        ComboBox1->setFocus();
    } else if (index == 1 && ComboBoxEx1->currentIndex() < 0) {
        ComboBoxEx1->setCurrentIndex(0);
    } else if (index == 2) {
        proposeHtmlFile();
    }
}

void TUserForm::saveDefaultPage(int page) {
    // Only a checked box writes a value; an unchecked box never clears the stored one here.
    if (!CheckBoxQA->isChecked()) return;
    // Not being able to remember the choice is no reason to bother the user.
    if (auto key = platform::RegKey::openOrCreate(platform::Hive::CurrentUser, zentcore::kClientKey))
        key->writeDword("StartupQA", std::uint32_t(page));
}

// The job is not deleted; only the reference is dropped, so currentJob reports none. ListChanged
// is set so the queue's list is redrawn.
void TUserForm::closeWizard() {
    job_ = nullptr;
    context_.queue.ListChanged = true;
    closing_ = true;
    hide();
    closing_ = false;
}

void TUserForm::closeEvent(QCloseEvent* event) {
    // The title bar has no Close; a window manager's close request is refused.
    if (!closing_) event->ignore();
}

// An entry without data reads as 0, which is kImageAddress.
int TUserForm::addressImage(int index) const { return ComboBox1->itemData(index).toInt(); }

}  // namespace zentclient
