/*
 * Shows one queued job's details as a non-modal "Job Information" window that deletes itself when
 * closed. The constructor copies the job's displayed fields into the page's own copy_, points the
 * inherited Job at that copy, and gives PageProducer1 the template file to fill. Because the page
 * reads only copy_, it goes on showing the same values whatever later happens to the queued
 * record.
 */
#include "wizard/receiptpage.h"

#include <QCoreApplication>

namespace zentclient {

namespace {

// The fields a page shows; the threads stay with the queued record.
void copyFields(const zentcore::TQueuedJob& from, zentcore::TQueuedJob& to) {
    // Each field is copied one by one, so a TQueuedJob field the receipt template should show must
    // be added here too; otherwise the page shows copy_'s own value for it.
    to.SessionId = from.SessionId;
    to.Printer = from.Printer;
    to.Server = from.Server;
    to.BaseName = from.BaseName;
    to.DocName = from.DocName;
    to.Submited = from.Submited;
    to.OkDate = from.OkDate;
    to.UserName = from.UserName;
    to.Orientation = from.Orientation;
    to.Pages = from.Pages;
    to.Copies = from.Copies;
    to.Papersize = from.Papersize;
    to.Color = from.Color;
    to.Scale = from.Scale;
    to.MediaType = from.MediaType;
    to.NextAttempt = from.NextAttempt;
    to.ServerFlags = from.ServerFlags;
    to.Previewed = from.Previewed;
    to.PageGeometry = from.PageGeometry;
    to.DataSize = from.DataSize;
    to.PackedSize = from.PackedSize;
}

}  // namespace

ReceiptPage::ReceiptPage(QWidget* owner, const zentcore::TQueuedJob& job, const std::string& templateFile)
    : THTMLPage(owner) {
    copyFields(job, copy_);
    setObjectName("ReceiptPage");
    setWindowTitle(QCoreApplication::translate("zentclient::ReceiptPage", "Job Information"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Job is set to the member copy, never to the caller's job, so the page's data lives exactly
    // as long as the page.
    Job = &copy_;
    PageProducer1.HTMLFile = templateFile;
}

}  // namespace zentclient
