/*
 * A non-modal dialog that asks a server for the status of one job, given as a printer@server
 * address and a job id, typed by the user or filled in through QueryJob. BitBtnQueryClick makes
 * the query with QueryJobStatus, passing the window handle registered in the constructor and
 * released in the destructor. The querying_ flag is set only around that call, so a click that
 * arrives while it runs starts no second query. A known status goes to the read-only Status field,
 * a result error to the status bar, and no answer to a warning box.
 */
#include "status/tstatusform.h"

#include "desktop/windowplacement.h"

#include <zcodec/utilities.h>
#include <zentcore/application.h>
#include <zentcore/jobstatus.h>
#include <zentcore/printeraddress.h>
#include <zplatform/prompter.h>
#include <zplatform/translate.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace zentclient {

namespace {

// Each of the three fields gets the same minimum width of 260 pixels.
QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumWidth(260);
    return e;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

TStatusForm::TStatusForm(QWidget* parent) : QDialog(parent) {
    setObjectName("StatusForm");
    setWindowTitle(tr("Job Status Information"));
    KeepPlacement(*this);
    setModal(false);
    // The handler ignores every message; the handle exists to be passed to QueryJobStatus.
    handle_ = platform::registerWindow([](const platform::Message&) {});

    Edit1 = edit(this, "Edit1");
    Edit2 = edit(this, "Edit2");
    Edit3 = edit(this, "Edit3");
    // Only Status is read-only; the address and the id are for the user to type.
    Edit3->setReadOnly(true);
    Label1 = label(this, "Label1", tr("Job printer@server:"), Edit1);
    Label2 = label(this, "Label2", tr("Job Id:"), Edit2);
    Label3 = label(this, "Label3", tr("Status"), Edit3);

    BitBtnQuery = new QPushButton(tr("Query"), this);
    BitBtnQuery->setObjectName("BitBtnQuery");
    // As the default button, Query is what Enter in either field presses.
    BitBtnQuery->setDefault(true);
    connect(BitBtnQuery, &QPushButton::clicked, this, [this] { BitBtnQueryClick(); });
    BitBtnClose = new QPushButton(tr("Cancel"), this);
    BitBtnClose->setObjectName("BitBtnClose");
    // Cancel only rejects, which hides the dialog; nothing clears the fields, so they keep their
    // text when it opens again.
    connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::reject);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto* fields = new QFormLayout;
    fields->addRow(Label1, Edit1);
    fields->addRow(Label2, Edit2);
    fields->addRow(Label3, Edit3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnQuery);
    buttons->addWidget(BitBtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    // With a fixed size constraint the dialog takes the size its layout asks for, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TStatusForm::~TStatusForm() { platform::unregisterWindow(handle_); }

// Runs the same path as a click, so the address and id still pass through trimming, splitting and
// ParseJobId.
void TStatusForm::QueryJob(const std::string& address, std::int32_t jobId) {
    Edit1->setText(QString::fromStdString(address));
    Edit2->setText(QString::number(jobId));
    BitBtnQueryClick();
}

void TStatusForm::BitBtnQueryClick() {
    if (querying_) return;
    // When the address does not split, the method ends here, leaving the fields and status bar as
    // they were.
    const auto address = zentcore::SplitPrinterAddressOrWarn(encdec::Trim(Edit1->text().toStdString()), false);
    if (!address) return;
    const std::int32_t jobId = zentcore::ParseJobId(Edit2->text().toStdString());
    // The field is rewritten with the parsed id, so it shows the number actually queried.
    Edit2->setText(QString::number(jobId));

    // What the previous query found is not this job's status.
    Edit3->clear();
    StatusBar1->showMessage(tr("Communicating. Please wait..."));
    querying_ = true;
    const zentcore::JobStatus status = zentcore::QueryJobStatus(address->printer, address->server, jobId, handle_);
    querying_ = false;
    StatusBar1->clearMessage();

    switch (status.outcome) {
    case zentcore::JobStatus::Outcome::Known:
        Edit3->setText(QString::fromStdString(status.line));
        break;
    case zentcore::JobStatus::Outcome::ResultError:
        StatusBar1->showMessage(
            QString::fromStdString(platform::Translate("Messages", zentcore::kJobStatusResultError)));
        break;
    case zentcore::JobStatus::Outcome::NoAnswer:
        // The cause, on a line of its own, is the transport's.
        platform::prompter().warn(zentcore::kApplicationTitle,
                                  platform::Translate("Messages", zentcore::kJobStatusNoAnswer) + "\n" + status.cause);
        break;
    }
}

}  // namespace zentclient
