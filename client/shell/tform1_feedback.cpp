// What the main window tells the user on its own: balloons for delivered,
// exported, failed, held and waiting jobs, the progress of an upload in the
// status bar and the tray's tooltip, and why the selected job waits or is
// held.
#include "shell/tform1.h"

#include <zentcore/joblist.h>

#include <QLabel>
#include <QTableWidget>

#include <chrono>

namespace zentclient {

namespace {

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void TForm1::notify(const zentcore::JobNews& news) {
    if (!NotificationsOn || !TrayIcon1) return;
    TrayIcon1->SetBalloonTitle(zentcore::NewsTitle(news));
    TrayIcon1->SetBalloonText(zentcore::NewsText(news, zentcore::LocalStandardOffset()));
    const bool failed = news.kind == zentcore::JobNews::Kind::Rescheduled || news.kind == zentcore::JobNews::Kind::Held;
    TrayIcon1->SetBalloonIcon(failed ? orloqt::biWarning : orloqt::biInfo);
    TrayIcon1->ShowBalloon();
}

void TForm1::showUploadProgress() {
    std::string progress;
    for (std::size_t i = 0; i < JobQueue.size(); ++i) {
        const zentcore::TQueuedJob& job = JobQueue.at(i);
        if (!job.Busy || !job.SendThread) continue;
        const std::int64_t total = job.SendThread->RequestBytes.load();
        if (total <= 0) continue;
        const std::int64_t sent = job.SendThread->RequestBytesSent.load();
        uploadMeter_.sample(job.BaseName, sent, steadyMs());
        progress = zentcore::UploadProgressText(job.DocName, sent, total, uploadMeter_.bytesPerSecond());
        break;
    }
    if (progress == progress_) return;
    progress_ = progress;
    if (TrayIcon1) TrayIcon1->setToolTip(trayToolTip());
    updateStatusText();
}

QString TForm1::trayToolTip() const { return progress_.empty() ? tr(kTrayToolTip) : QString::fromStdString(progress_); }

void TForm1::updateStatusText() {
    QString text = QString::fromStdString(listStatus_);
    if (!progress_.empty()) {
        text = QString::fromStdString(progress_);
    } else if (const zentcore::TQueuedJob* job = selectedJob(); job && !job->WaitReason.empty()) {
        text = (job->Held ? tr("\"%1\" is held: %2") : tr("\"%1\" waits: %2"))
                   .arg(QString::fromStdString(job->DocName), QString::fromStdString(job->WaitReason));
    }
    StatusText->setText(text);
}

}  // namespace zentclient
