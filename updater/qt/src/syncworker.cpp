/*
 * Runs the synchronisation on a worker thread and carries each report to the progress window.
 * PostingObserver wraps every report in a closure and hands it to the form's synchronize(), which
 * queues it for the user-interface thread. SyncWorker owns that observer and the Synchronizer
 * built on it. execute() runs the whole synchronisation on the thread, and requestStop() calls
 * terminate() on the thread before asking the synchronizer to stop.
 */
#include "syncworker.h"

#include <zsyncqt/tdetailsform.h>
#include <zsyncqt/tprogressform.h>

#include <zplatform/prompter.h>
#include <zplatform/translate.h>

#include <QLabel>
#include <QLineEdit>

namespace zsyncqt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

class PostingObserver : public zsync::SyncObserver {
public:
    explicit PostingObserver(TProgressForm& form) : form_(form) {}
    // Every override captures its arguments by value, because the closure runs later on another
    // thread, after the worker's own strings may be gone.
    void showServer(const std::string& s) override { post([s](TProgressForm& f) { f.DetailsForm->showServer(s); }); }
    void setLabel(const std::string& t) override { post([t](TProgressForm& f) { f.Label1->setText(qs(t)); }); }
    void setText(const std::string& t) override { post([t](TProgressForm& f) { f.Edit1->setText(qs(t)); }); }
    void setWorking(bool w, bool e) override { post([w, e](TProgressForm& f) { f.setWorking(w, e); }); }
    void addRow(const std::string& r) override { post([r](TProgressForm& f) { f.DetailsForm->addRow(r); }); }
    void addColumn(const std::string& t) override { post([t](TProgressForm& f) { f.DetailsForm->addColumn(t); }); }
    void selectRow(std::size_t i) override { post([i](TProgressForm& f) { f.DetailsForm->selectRow(i); }); }
    void setStatus(const std::string& t) override { post([t](TProgressForm& f) { f.DetailsForm->setStatus(t); }); }
    void setIcon(zsync::RowIcon i) override { post([i](TProgressForm& f) { f.DetailsForm->setIcon(i); }); }
    void message(const std::string& t) override {
        // The box is opened from the queued closure, so the worker thread never opens a window
        // itself.
        post([t](TProgressForm&) { showUpkeepMessage(t); });
    }
    void internetError(const std::string& caption, const std::string& text) override {
        post([caption, text](TProgressForm&) { platform::prompter().warn(caption, text); });
    }

private:
    void post(std::function<void(TProgressForm&)> change) { form_.synchronize(std::move(change)); }
    TProgressForm& form_;
};

}  // namespace

void showUpkeepMessage(const std::string& text) {
    platform::prompter().warn(platform::Translate("Messages", zsync::kMessageCaption), text);
}

// observer_ is declared before sync_, so it is built first and the Synchronizer can keep a
// reference to it.
SyncWorker::SyncWorker(TProgressForm& form, zsync::FtpConfig config)
    : platform::Thread(true), observer_(std::make_unique<PostingObserver>(form)), sync_(std::move(config), *observer_) {}

// Stopping and waiting come before the members are destroyed, so a running synchronisation never
// reports through a destroyed observer.
SyncWorker::~SyncWorker() {
    requestStop();
    waitFor();
}

void SyncWorker::requestStop() {
    terminate();
    sync_.requestStop();
}

// The outcome is dropped: everything the window shows has already come through the observer.
void SyncWorker::execute() { sync_.run(); }

}  // namespace zsyncqt
