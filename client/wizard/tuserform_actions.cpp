// The wizard's smaller actions: Later, Cancel, Title, Help and More.
#include "wizard/tuserform.h"

#include "wizard/wizardservices.h"

#include <zcodec/utilities.h>
#include <zentcore/application.h>
#include <zentcore/datafiles.h>
#include <zentcore/jobfiles.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <ctime>

namespace zentclient {

void TUserForm::BitBtnLaterClick() {
    leaveTopmost();
    if (actionRuns()) return;
    // Below the button, where its parent shows it.
    const QPoint below(BitBtnLater->x(), BitBtnLater->y() + BitBtnLater->height());
    services_->popup(*LaterPopupMenu, BitBtnLater->parentWidget()->mapToGlobal(below));
}

void TUserForm::LaterItemClick(QAction* item) {
    leaveTopmost();
    if (actionRuns()) return;
    if (job_) {
        // Example: "After 2 hours" sets NextAttempt to the current time plus 7200 seconds. The job
        // stays in the queue; closeWizard only hides the window.
        job_->NextAttempt = std::int64_t(std::time(nullptr)) + std::int64_t(item->data().toInt()) * 60;
    }
    closeWizard();
}

void TUserForm::BitBtnCancelClick() {
    leaveTopmost();
    // The other pages' Cancel stays usable while GO waits for the server;
    // the job must not vanish under GO.
    if (actionRuns()) return;
    if (zentcore::TQueuedJob* job = job_) {
        // The compression thread is stopped and waited for before the job's files are deleted, so
        // it no longer works on files that are being removed.
        if (job->CompressThread) {
            job->CompressThread->terminate();
            job->CompressThread->WaitFor();
            job->CompressThread.reset();
        }
        zentcore::DeleteJobFiles(*job, context_.settings.JobDir);
        // job_ is cleared before the queue removes the job, so currentJob never returns a job that
        // has left the queue.
        job_ = nullptr;
        context_.queue.remove(job);
        context_.queue.ListChanged = true;
    }
    closeWizard();
}

void TUserForm::BitBtnTitleClick() {
    leaveTopmost();
    if (actionRuns() || !job_) return;
    const auto title = services_->inputBox(this, tr("Set document Title").toStdString(),
                                           tr("English char. only:").toStdString(), job_->DocName);
    // An empty optional from the input box leaves the title unchanged.
    if (!title) return;
    job_->DocName = encdec::Trim(*title);
    showDocumentTitle();
    // Marks the queue's list for redrawing so it shows the new title.
    context_.queue.ListChanged = true;
}

void TUserForm::BitBtnHelpClick() {
    leaveTopmost();
    services_->showHelp(this, zentcore::DataFile(context_.settings.AppDir, "help.htm"));
}

void TUserForm::BitBtnMoreClick() {
    leaveTopmost();
    services_->showHelp(this, zentcore::DataFile(context_.settings.AppDir, "more.htm"));
}


}  // namespace zentclient
