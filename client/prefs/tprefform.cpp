/*
 * Runs the preferences dialog, which has two tabs. Only Identification shows until the
 * administrator password is accepted. Then Properties replaces it. On every show the values are
 * read from form1's settings and menu switches into rows_, which is indexed from 1 like the core's
 * rows, and written to the table. Edits flow back into rows_ through cellEdited, and showing_
 * keeps the dialog's own writes to the table from counting as edits. Save hands rows_ to
 * zentcore::SavePreferences and reports the result back to form1.
 */
#include "prefs/tprefform.h"

#include "desktop/windowplacement.h"
#include "prefs/prefservices.h"
#include "prefs/rowdelegate.h"
#include "shell/tform1.h"

#include <zcodec/utilities.h>
#include <zentcore/application.h>
#include <zplatform/prompter.h>
#include <zplatform/registry.h>
#include <zplatform/translate.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentclient {

namespace {

using zentcore::RowEditing;

// The value column is the only one the user edits. The browse column holds a "..." button for rows
// that have one.
constexpr int kKeyColumn = 0, kValueColumn = 1, kBrowseColumn = 2;
const QColor kValueColour(0, 0, 128);   // navy

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// BrowseOnly rows also get a button. Their value cell is never editable (see applyAccess), so the
// button is the only way to change them.
bool hasBrowseButton(RowEditing editing) { return editing == RowEditing::Browse || editing == RowEditing::BrowseOnly; }

// Trims each address, drops blank ones and joins the rest with "; ". For example {" a@x ", "",
// "b@y"} gives "a@x; b@y".
std::string joined(const std::vector<std::string>& addresses) {
    std::string text;
    for (const std::string& a : addresses)
        if (!encdec::Trim(a).empty()) text += (text.empty() ? "" : "; ") + encdec::Trim(a);
    return text;
}

}  // namespace

TPrefForm::TPrefForm(TForm1& form1, QWidget* parent) : QDialog(parent), form1_(form1) {
    setObjectName("PrefForm");
    setWindowTitle(tr("Preferences"));
    KeepPlacement(*this);
    // The dialog owns its services. services points at them.
    ownServices_ = std::make_unique<QtPrefServices>(form1.settings().AppDir);
    services = ownServices_.get();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    createIdentificationPage();
    createPropertiesPage();
    LabelAdminOnly = new QLabel(this);
    LabelAdminOnly->setObjectName("LabelAdminOnly");
    LabelAdminOnly->setWordWrap(true);
    LabelAdminOnly->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelAdminOnly);
    layout->addWidget(PageControl1);
    resize(660, 636);
}

TPrefForm::~TPrefForm() = default;

void TPrefForm::createIdentificationPage() {
    // Made without a parent; addTab makes the tab widget its parent.
    TabSheetIdent = new QWidget;
    TabSheetIdent->setObjectName("TabSheetIdent");
    EditPassword = new QLineEdit(TabSheetIdent);
    EditPassword->setObjectName("EditPassword");
    EditPassword->setEchoMode(QLineEdit::Password);
    auto* label = new QLabel(tr("Administrator password:"), TabSheetIdent);
    label->setBuddy(EditPassword);
    BitBtnLogin = button(TabSheetIdent, "BitBtnLogin", tr("Login"));
    BitBtnLogin->setDefault(true);
    BitBtnCancel1 = button(TabSheetIdent, "BitBtnCancel1", tr("Cancel"));
    connect(BitBtnLogin, &QPushButton::clicked, this, &TPrefForm::BitBtnLoginClick);
    connect(BitBtnCancel1, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnLogin);
    buttons->addWidget(BitBtnCancel1);
    auto* layout = new QVBoxLayout(TabSheetIdent);
    layout->addStretch();
    layout->addWidget(label);
    layout->addWidget(EditPassword);
    layout->addLayout(buttons);
    layout->addStretch();
    PageControl1->addTab(TabSheetIdent, tr("Identification"));
}

void TPrefForm::createPropertiesPage() {
    TabSheetProps = new QWidget;
    TabSheetProps->setObjectName("TabSheetProps");
    ValueListEditor1 = new QTableWidget(zentcore::kPreferenceRowCount, 3, TabSheetProps);
    ValueListEditor1->setObjectName("ValueListEditor1");
    ValueListEditor1->setHorizontalHeaderLabels({tr("Setting"), tr("Value"), QString()});
    ValueListEditor1->verticalHeader()->hide();
    // The row height is the font's height plus 8 pixels.
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(ValueListEditor1->fontMetrics().height() + 8);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(kKeyColumn, QHeaderView::ResizeToContents);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(kBrowseColumn, QHeaderView::Fixed);
    ValueListEditor1->setColumnWidth(kBrowseColumn, 28);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    ValueListEditor1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                      QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The delegate serves only the value column.
    ValueListEditor1->setItemDelegateForColumn(kValueColumn, new PrefRowDelegate(ValueListEditor1));
    // Core rows run from 1 to kPreferenceRowCount; table rows run from 0, hence row - 1.
    for (int row = 1; row <= zentcore::kPreferenceRowCount; ++row) {
        const auto& info = zentcore::PreferenceRowOf(row);
        // The row captions are the settings' names as the core declares them.
        const QString caption = QString::fromStdString(platform::Translate("Messages", info.caption));
        auto* key = new QTableWidgetItem(caption);
        // Captions can be neither selected nor edited.
        key->setFlags(Qt::ItemIsEnabled);
        ValueListEditor1->setItem(row - 1, kKeyColumn, key);
        auto* value = new QTableWidgetItem;
        value->setForeground(kValueColour);
        ValueListEditor1->setItem(row - 1, kValueColumn, value);
        auto* filler = new QTableWidgetItem;
        // An item that is only enabled keeps the browse cell itself from being edited or selected.
        filler->setFlags(Qt::ItemIsEnabled);
        ValueListEditor1->setItem(row - 1, kBrowseColumn, filler);
        if (hasBrowseButton(info.editing)) {
            auto* browse = new QToolButton(ValueListEditor1);
            browse->setObjectName(QString("Browse%1").arg(row));
            browse->setText("...");
            browse->setToolTip(tr("Choose the %1").arg(caption));
            connect(browse, &QToolButton::clicked, this, [this, row] { BrowseClick(row); });
            ValueListEditor1->setCellWidget(row - 1, kBrowseColumn, browse);
        }
    }
    // itemChanged also fires on setText and setFlags made by the dialog itself. cellEdited ignores
    // these while showing_ is set.
    connect(ValueListEditor1, &QTableWidget::itemChanged, this, &TPrefForm::cellEdited);

    BitBtnSave = button(TabSheetProps, "BitBtnSave", tr("Save"));
    BitBtnDefault = button(TabSheetProps, "BitBtnDefault", tr("Default"));
    BitBtnCancel2 = button(TabSheetProps, "BitBtnCancel2", tr("Cancel"));
    connect(BitBtnSave, &QPushButton::clicked, this, &TPrefForm::BitBtnSaveClick);
    connect(BitBtnDefault, &QPushButton::clicked, this, &TPrefForm::BitBtnDefaultClick);
    connect(BitBtnCancel2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnDefault);
    buttons->addStretch();
    buttons->addWidget(BitBtnSave);
    buttons->addWidget(BitBtnCancel2);
    auto* layout = new QVBoxLayout(TabSheetProps);
    layout->addWidget(ValueListEditor1);
    layout->addLayout(buttons);
    PageControl1->addTab(TabSheetProps, tr("Properties"));
}

// Every show returns to the login page with an empty password and reloads the rows from the
// current settings, discarding edits from an earlier showing that were not saved.
void TPrefForm::showEvent(QShowEvent* event) {
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetIdent), true);
    PageControl1->setCurrentWidget(TabSheetIdent);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetProps), false);
    EditPassword->clear();
    EditPassword->setFocus();
    zentcore::FillPreferenceRows(form1_.settings(), form1_.menuSwitches(), rows_);
    showRows();
    // Without write access, the values are shown but cannot be changed and the reason is stated.
    applyAccess(form1_.settings().IsAdmin);
    QDialog::showEvent(event);
}

void TPrefForm::applyAccess(bool admin) {
    BitBtnSave->setEnabled(admin);
    BitBtnDefault->setEnabled(admin);
    LabelAdminOnly->setVisible(!admin);
    if (!admin)
        LabelAdminOnly->setText(tr("Only an administrator can change these settings: saving them takes write "
                                   "access to %1. You can look at them here.")
                                    .arg(QString::fromStdString(platform::hiveFile(platform::Hive::LocalMachine))));
    // Changing flags emits itemChanged, which must not be taken for an edit.
    showing_ = true;   // the flags change, not the values
    for (int row = 1; row <= zentcore::kPreferenceRowCount; ++row) {
        const RowEditing editing = zentcore::PreferenceRowOf(row).editing;
        // A value cell is editable only for an administrator, and only for rows that are neither
        // ReadOnly nor BrowseOnly.
        const bool editable = admin && editing != RowEditing::ReadOnly && editing != RowEditing::BrowseOnly;
        ValueListEditor1->item(row - 1, kValueColumn)
            ->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
        if (QWidget* browse = ValueListEditor1->cellWidget(row - 1, kBrowseColumn)) browse->setEnabled(admin);
    }
    showing_ = false;
}

// True once the password has been accepted during this showing.
bool TPrefForm::propertiesShown() const {
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetProps));
}

// Keeps rows_ and the cell in step. showing_ stops cellEdited from handling the change a second
// time.
void TPrefForm::setValue(int row, const std::string& text) {
    rows_[row] = text;
    showing_ = true;
    ValueListEditor1->item(row - 1, kValueColumn)->setText(QString::fromStdString(text));
    showing_ = false;
}

void TPrefForm::showRows() {
    for (int row = 1; row <= zentcore::kPreferenceRowCount; ++row) setValue(row, rows_[row]);
}

void TPrefForm::cellEdited(QTableWidgetItem* item) {
    if (showing_ || item->column() != kValueColumn) return;
    const int row = item->row() + 1;
    rows_[row] = item->text().toStdString();
    // A new base save directory also recomputes the user save directory from it and the user's
    // name.
    if (row == zentcore::kRowBaseSaveDir)
        setValue(zentcore::kRowUserSaveDir, zentcore::UserSaveDirFor(rows_[row], form1_.settings().UserName));
}

void TPrefForm::BitBtnLoginClick() {
    // The password is trimmed before it is checked.
    switch (zentcore::CheckAdministratorLogin(encdec::Trim(EditPassword->text().toStdString()))) {
    case zentcore::LoginResult::Accepted:
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetProps), true);
        PageControl1->setCurrentWidget(TabSheetProps);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetIdent), false);
        break;
    case zentcore::LoginResult::Refused:
        platform::prompter().warn(zentcore::kApplicationTitle, tr("Login failed!").toStdString());
        break;
    case zentcore::LoginResult::ReadFailed:
        platform::prompter().warn(zentcore::kApplicationTitle, tr("Failed to read registry.").toStdString());
        break;
    case zentcore::LoginResult::NoSettings:
        // No message is shown for this case.
        break;
    }
}

void TPrefForm::BitBtnDefaultClick() {
    // Defaults go into rows_ and the table only. Nothing is stored until Save.
    zentcore::ProposeDefaultPreferences(form1_.settings().AppDir, rows_);
    showRows();
}

void TPrefForm::BitBtnSaveClick() {
    // A cell still being edited counts as confirmed.
    ValueListEditor1->setCurrentIndex(QModelIndex());
    // A copy that SavePreferences updates and preferencesChanged then receives.
    zentcore::MenuSwitches switches = form1_.menuSwitches();
    const zentcore::SaveResult result = zentcore::SavePreferences(rows_, form1_.editableSettings(), switches);
    // On a refused row nothing reaches form1.
    if (result.outcome == zentcore::SaveOutcome::RowRefused) {
        // The window stays, on the row to mend.
        ValueListEditor1->setCurrentCell(result.problem.row - 1, kValueColumn);
        platform::prompter().warn(zentcore::kApplicationTitle, zentcore::RowProblemText(result.problem, rows_));
        return;
    }
    form1_.preferencesChanged(switches);
    // A registry that could not be written still applies the switches and closes the dialog, after
    // a warning.
    if (result.outcome == zentcore::SaveOutcome::NotWritten)
        platform::prompter().warn(zentcore::kApplicationTitle, tr("Failed to update registry.").toStdString());
    accept();
}

// A cancelled chooser, which returns no value, leaves the row unchanged.
void TPrefForm::BrowseClick(int row) {
    switch (row) {
    case zentcore::kRowWorkDir:
        if (auto dir = services->chooseDirectory(this, tr("Select Working directory").toStdString(), rows_[row]))
            setValue(row, *dir);
        break;
    case zentcore::kRowBaseSaveDir:
        if (auto dir = services->chooseDirectory(this, tr("Select Base save directory").toStdString(), rows_[row])) {
            setValue(row, *dir);
            // Recomputed here as in cellEdited, because setValue holds showing_ and so cellEdited
            // never sees this change.
            setValue(zentcore::kRowUserSaveDir, zentcore::UserSaveDirFor(*dir, form1_.settings().UserName));
        }
        break;
    case zentcore::kRowProcessor:
        if (auto program = services->locateProcessor(this, rows_[row])) setValue(row, *program);
        break;
    case zentcore::kRowAddresses:
        if (auto addresses = services->editAddresses(this)) setValue(row, joined(*addresses));
        break;
    default:
        // Rows that are not listed above do nothing on Browse.
        break;
    }
}

}  // namespace zentclient
