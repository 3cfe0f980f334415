/*
 * Edits a list of address strings in a two-column grid. Row 0 is a fixed title, rows 1 to n show
 * Addresses[0..n-1], and rows past the list are blank editable slots. Addresses is the only data:
 * each button changes it or the cursor, then RedrawGrid rebuilds every item from it, with
 * redrawing_ set so the item and cursor signals fired during the rebuild do not write back. Typing
 * into a cell writes straight into Addresses and grows it when the row lies past its end. Showing
 * the dialog reloads the saved list and puts the cursor and arrow on row 1; OK and Cancel only
 * close it.
 */
#include "address/taddressform.h"

#include "desktop/windowplacement.h"

#include <zentcore/settings.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zentclient {

TAddressForm::TAddressForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AddressForm");
    setWindowTitle(tr("Request Addresses"));
    KeepPlacement(*this);
    setModal(true);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColumnCount(2);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 24);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key starts editing the current cell, so typing on a row replaces its address without a
    // double-click first.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Every cursor move, by the buttons, mouse or keys, goes through StringGrid1SelectCell, which
    // keeps the cursor in column 1 and the arrow on its row.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { StringGrid1SelectCell(row, column); });
    // Fires for the user's edits and also for each setItem in RedrawGrid; the latter are ignored
    // through redrawing_.
    connect(StringGrid1, &QTableWidget::itemChanged, this, &TAddressForm::StringGrid1SetEditText);

    BitBtnTop = button("BitBtnTop", QStringLiteral("|<"), tr("Move to Top"));
    BitBtnPrior = button("BitBtnPrior", QStringLiteral("<"), tr("Move to previous selection (upper)"));
    BitBtnNextRow = button("BitBtnNextRow", QStringLiteral(">"), tr("Move to next selection (down)"));
    BitBtnBottom = button("BitBtnBottom", QStringLiteral(">|"), tr("Move to Bottom"));
    BitBtnAdd = button("BitBtnAdd", QStringLiteral("+"), tr("Add new entry"));
    BitBtnDelete = button("BitBtnDelete", QStringLiteral("-"), tr("Delete current entry"));
    BitBtnMoveUp = button("BitBtnMoveUp", QStringLiteral("^"), tr("Move this entry up"));
    BitBtnDone = button("BitBtnDone", tr("OK"), tr("Done"));
    BitBtnCancel = button("BitBtnCancel", tr("Cancel"), tr("Cancel"));
    BitBtnRefresh = button("BitBtnRefresh", tr("Refresh"), tr("Refresh"));
    connect(BitBtnTop, &QPushButton::clicked, this, &TAddressForm::BitBtnTopClick);
    connect(BitBtnPrior, &QPushButton::clicked, this, &TAddressForm::BitBtnPriorClick);
    connect(BitBtnNextRow, &QPushButton::clicked, this, &TAddressForm::BitBtnNextRowClick);
    connect(BitBtnBottom, &QPushButton::clicked, this, &TAddressForm::BitBtnBottomClick);
    connect(BitBtnAdd, &QPushButton::clicked, this, &TAddressForm::BitBtnAddClick);
    connect(BitBtnDelete, &QPushButton::clicked, this, &TAddressForm::BitBtnDeleteClick);
    connect(BitBtnMoveUp, &QPushButton::clicked, this, &TAddressForm::BitBtnMoveUpClick);
    // OK and Cancel only close the dialog; the caller reads Addresses after it was accepted.
    connect(BitBtnDone, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnRefresh, &QPushButton::clicked, this, &TAddressForm::BitBtnRefreshClick);

    auto* navigation = new QHBoxLayout;
    for (QPushButton* b : {BitBtnTop, BitBtnPrior, BitBtnNextRow, BitBtnBottom, BitBtnAdd, BitBtnDelete, BitBtnMoveUp,
                           BitBtnRefresh})
        navigation->addWidget(b);
    navigation->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(BitBtnDone);
    closing->addWidget(BitBtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(closing);
    resize(460, 320);
}

QPushButton* TAddressForm::button(const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(hint);
    // Return does not press a focused button that is not auto-default, so finishing an edit with
    // Return clicks nothing.
    b->setAutoDefault(false);
    return b;
}

void TAddressForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as the window system restoring the window, keep the edits; only a
    // show by the program reloads.
    if (event->spontaneous()) return;
    Refresh();
    // Row 1 always exists here, since Refresh leaves at least the title row and one blank row.
    moveCursorTo(1);
    SelectedRow = 1;
    RedrawGrid();
}

void TAddressForm::Refresh() {
    Addresses = zentcore::LoadRequestAddresses();
    // The title row plus one blank row: three addresses give five rows, with rows 1 to 3 holding
    // them and row 4 blank.
    StringGrid1->setRowCount(int(Addresses.size()) + 2);
    RedrawGrid();
}

void TAddressForm::RedrawGrid() {
    redrawing_ = true;
    const QIcon arrow = QApplication::style()->standardIcon(QStyle::SP_ArrowRight);
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        // Every item is replaced, so the grid's old text is dropped; edits already reached
        // Addresses through StringGrid1SetEditText.
        auto* marker = new QTableWidgetItem;
        // The marker column cannot be selected; the title row cannot be edited.
        marker->setFlags(Qt::NoItemFlags);
        // Row 0 never gets the arrow, even while SelectedRow is still 0 before the first show.
        if (row != 0 && row == SelectedRow) marker->setIcon(arrow);
        StringGrid1->setItem(row, 0, marker);

        auto* cell = new QTableWidgetItem;
        if (row == 0) {
            cell->setText(tr("Printer address"));
            cell->setFlags(Qt::ItemIsEnabled);
        } else {
            // Rows past the list stay blank but editable, ready for a new entry.
            if (std::size_t(row) <= Addresses.size())
                cell->setText(QString::fromStdString(Addresses[std::size_t(row) - 1]));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
        StringGrid1->setItem(row, 1, cell);
    }
    redrawing_ = false;
}

void TAddressForm::moveCursorTo(int row) {
    // The title row and rows outside the grid are ignored, and the cursor always lands in the
    // address column.
    if (row < 1 || row >= StringGrid1->rowCount()) return;
    StringGrid1->setCurrentCell(row, 1);
}

void TAddressForm::StringGrid1SelectCell(int row, int column) {
    // A row of -1 comes when the cursor is cleared and 0 is the title row; neither moves the
    // arrow.
    if (redrawing_ || row < 1) return;
    if (column != 1) {
        // A click in the marker column moves the cursor to the address column, and that move calls
        // this method again with column 1.
        StringGrid1->setCurrentCell(row, 1);
        return;
    }
    if (row == SelectedRow) return;
    SelectedRow = row;
    // RedrawGrid replaces every item, so the cursor is put back on the same row afterwards.
    RedrawGrid();
    StringGrid1->setCurrentCell(row, 1);
}

void TAddressForm::extendTo(std::size_t entries) {
    // Never shrinks the list; new entries are empty strings.
    if (Addresses.size() < entries) Addresses.resize(entries);
}

void TAddressForm::StringGrid1SetEditText(QTableWidgetItem* item) {
    if (redrawing_ || item->column() != 1 || item->row() < 1) return;
    const auto r = std::size_t(item->row());
    // Editing a row past the list first fills the gap: with three addresses and row 5 typed into,
    // the list gets an empty entry 4 and the text as entry 5.
    extendTo(r);
    Addresses[r - 1] = item->text().toStdString();
}

void TAddressForm::BitBtnTopClick() { moveCursorTo(1); }

// From row 1 the cursor stays on row 1; with no current row (-1) it goes to row 1.
void TAddressForm::BitBtnPriorClick() { moveCursorTo(std::max(1, StringGrid1->currentRow() - 1)); }

void TAddressForm::BitBtnNextRowClick() {
    // Stops at the last row; with no current row the target is 0 and nothing moves.
    moveCursorTo(std::min(StringGrid1->rowCount() - 1, StringGrid1->currentRow() + 1));
}

void TAddressForm::BitBtnBottomClick() { moveCursorTo(StringGrid1->rowCount() - 1); }

void TAddressForm::BitBtnAddClick() {
    // Only a blank row is added; the list grows when that row is typed into.
    StringGrid1->setRowCount(StringGrid1->rowCount() + 1);
    RedrawGrid();
}

void TAddressForm::BitBtnDeleteClick() {
    const int r = StringGrid1->currentRow();
    // Blank rows past the list hold no entry to delete.
    if (r < 1 || std::size_t(r) > Addresses.size()) return;
    // Later entries move up one row while the row count stays, so one more blank row shows at the
    // end.
    Addresses.erase(Addresses.begin() + (r - 1));
    RedrawGrid();
}

void TAddressForm::BitBtnMoveUpClick() {
    const int r = StringGrid1->currentRow();
    // Row 1 has nothing above it, and -1 means no current row.
    if (r <= 1) return;
    // A blank row past the list first becomes an empty entry so both swap positions exist; moving
    // row 3 up swaps Addresses[2] and Addresses[1].
    extendTo(std::size_t(r));
    std::swap(Addresses[std::size_t(r) - 1], Addresses[std::size_t(r) - 2]);
    RedrawGrid();
}

void TAddressForm::BitBtnRefreshClick() {
    // The saved addresses replace the working list, so unsaved edits are dropped and the row count
    // goes back to the list plus two.
    Refresh();
    RedrawGrid();
}

}  // namespace zentclient
