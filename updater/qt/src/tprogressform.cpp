/*
 * The progress window also holds the queue that brings worker reports to the user-interface
 * thread. synchronize() may be called from any thread: it appends a change under the mutex and
 * posts a message to the registered handle. That handle's handler runs deliver() on the
 * user-interface thread and applies every queued change in order. The first show reads the
 * configuration directly and, if it can be used, starts a SyncWorker. Stop, Escape and the close
 * box only ask the worker to stop, and the destructor waits for it before releasing the handle.
 */
#include <zsyncqt/tprogressform.h>

#include <zsyncqt/tdetailsform.h>

#include "syncworker.h"

#include <zsync/sync.h>
#include <zplatform/prompter.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zsyncqt {

namespace {

// Number of the message that wakes the handler; the handler at registration does not look at the
// message's contents.
constexpr unsigned kSynchronize = platform::WM_APP + 1;

// Changes of the configuration step, made on the user-interface thread itself.
class DirectObserver : public zsync::SyncObserver {
public:
    // Takes only the server, message and internet-error reports. Every other report falls to the
    // base class's ignoring defaults, which is enough while no run is going.
    explicit DirectObserver(TProgressForm& form) : form_(form) {}
    void showServer(const std::string& s) override { form_.DetailsForm->showServer(s); }
    void message(const std::string& t) override { showUpkeepMessage(t); }
    void internetError(const std::string& c, const std::string& t) override { platform::prompter().warn(c, t); }

private:
    TProgressForm& form_;
};

}  // namespace

TProgressForm::TProgressForm(QWidget* owner, std::string iniPath) : QDialog(owner), iniPath_(std::move(iniPath)) {
    setObjectName("ProgressForm");
    setWindowTitle(tr("Progress Form"));
    setModal(true);
    Label1 = new QLabel(tr("Status"), this);
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setEnabled(false);   // greyed
    Edit1->setMinimumWidth(360);
    Button1 = new QPushButton(tr("Close"), this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(tr("Details"), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TProgressForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TProgressForm::Button2Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);

    // A child of this window, hidden until the Details button shows it.
    DetailsForm = new TDetailsForm(this);
    // Registered after every widget exists, because the queued changes touch them.
    handle_ = platform::registerWindow([this](const platform::Message&) { deliver(); });
}

// The worker's queued closures refer to this window, so the worker is stopped and waited for
// before the handle is unregistered.
TProgressForm::~TProgressForm() {
    if (worker_) {
        worker_->requestStop();
        worker_->waitFor();
    }
    platform::unregisterWindow(handle_);
}

// The lock covers only the append. One message is posted per change, but deliver() empties the
// whole queue, so a later message may find nothing and return at once.
void TProgressForm::synchronize(std::function<void(TProgressForm&)> change) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(change));
    }
    platform::postMessage(handle_, kSynchronize, 0, 0);
}

// The lock is released before a change runs. A change can therefore call synchronize() on this
// non-recursive mutex, and the worker can keep queueing meanwhile.
void TProgressForm::deliver() {
    for (;;) {
        std::function<void(TProgressForm&)> change;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            change = std::move(pending_.front());
            pending_.pop_front();
        }
        change(*this);
    }
}

// With working true and stopEnabled false, the button reads "Stop" but is greyed. Once working is
// false it reads "Close" and is always enabled.
void TProgressForm::setWorking(bool working, bool stopEnabled) {
    working_ = working;
    Button1->setText(working ? tr("Stop") : tr("Close"));
    Button1->setEnabled(!working || stopEnabled);
}

void TProgressForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent comes again whenever the dialog is shown, so started_ limits the run to the first
    // show.
    if (started_) return;
    started_ = true;
    start();
}

void TProgressForm::start() {
    DirectObserver observer(*this);
    zsync::FtpConfig config;
    // On failure loadForSync has already reported through the observer. No worker is made, and the
    // button stays "Close".
    if (!zsync::loadForSync(iniPath_, observer, config)) return;
    setWorking(true, false);
    worker_ = std::make_unique<SyncWorker>(*this, std::move(config));
    worker_->resume();
}

// "Stop" while the worker runs, "Close" afterwards.
void TProgressForm::Button1Click() {
    // working_ follows the latest applied setWorking. The worker's calls arrive through the queue,
    // so it can lag behind the thread.
    if (working_) {
        if (worker_) worker_->requestStop();
        return;
    }
    reject();
}

void TProgressForm::Button2Click() { DetailsForm->setVisible(!DetailsForm->isVisible()); }

// Escape and the close box: a running worker is asked to stop; the window
// goes, and its destruction waits for the worker.
void TProgressForm::reject() {
    // requestStop does not wait, so the dialog closes at once and the destructor does the waiting.
    if (worker_) worker_->requestStop();
    QDialog::reject();
}

void TProgressForm::closeEvent(QCloseEvent* event) {
    if (worker_) worker_->requestStop();
    QDialog::closeEvent(event);
}

}  // namespace zsyncqt
