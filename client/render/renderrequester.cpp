#include "render/renderrequester.h"

#include "desktop/windowowner.h"
#include "render/tpreviewavi.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace zentclient {

RenderRequester::RenderRequester(QWidget* owner, const std::string& appDir, ShowWindow showBusy, Owner mode)
    : owner_(owner), appDir_(appDir), showBusy_(std::move(showBusy)), mode_(mode) {
    handle_ = platform::registerWindow([this](const platform::Message& m) { completed(m); });
    progress_ = new QTimer(this);
    progress_->setInterval(200);
    connect(progress_, &QTimer::timeout, this, [this] { showProgress(); });
}

RenderRequester::~RenderRequester() {
    platform::unregisterWindow(handle_);
    // Ends the processor and waits for the thread; nothing is left running.
    thread_.reset();
}

TPreviewAvi& RenderRequester::busyWindow() {
    if (!busy_) {
        if (mode_ == Owner::Usable) {
            // A child window of the owner: a modal owner blocks every other
            // window, the Cancel button of a top-level one included.
            busy_ = std::make_unique<TPreviewAvi>(owner_, appDir_);
            busy_->setAttribute(Qt::WA_ShowWithoutActivating);
        } else {
            // A window of its own: a child of the disabled owner would be
            // disabled with it, Cancel included.
            busy_ = std::make_unique<TPreviewAvi>(nullptr, appDir_);
        }
        busy_->setOnCancel([this] { cancel(); });
        if (owner_) SetWindowOwner(*busy_, *owner_);
    }
    return *busy_;
}

bool RenderRequester::start(const std::string& commandLine, const zentcore::RenderRequest& request, int pages,
                            unsigned message, Done done, PagesReady pagesReady) {
    if (thread_) return false;
    prefix_ = request.pagePrefix;
    extension_ = std::string(zentcore::PageExtension(request));
    pages_ = pages;
    done_ = std::move(done);
    pagesReady_ = std::move(pagesReady);
    // The processor first: the busy window (its animation read the first
    // time) is made while it starts.
    thread_ = std::make_unique<zentcore::RenderThread>(commandLine, handle_, message);
    thread_->resume();
    TPreviewAvi& busy = busyWindow();
    busy.setProgress(pages_ > 0 ? zentcore::PagesReadyText(0, pages_) : std::string());
    busy.ButtonCancel->setEnabled(true);
    if (mode_ == Owner::Usable) placeBusy();
    if (showBusy_) showBusy_(busy);
    else busy.show();
    if (mode_ == Owner::Disabled) {
        if (owner_) owner_->setEnabled(false);
        // The keyboard goes where the only enabled button is: Escape cancels.
        busy.activateWindow();
        busy.ButtonCancel->setFocus();
    }
    progress_->start();
    return true;
}

// In the owner's lower right corner, over the page's margin rather than its
// middle.
void RenderRequester::placeBusy() {
    if (!owner_ || !busy_) return;
    busy_->adjustSize();
    const QRect frame = owner_->frameGeometry();
    constexpr int kMargin = 24;
    busy_->move(frame.right() - busy_->width() - kMargin, frame.bottom() - busy_->height() - kMargin);
}

void RenderRequester::cancel() {
    if (!thread_) return;
    busyWindow().ButtonCancel->setEnabled(false);
    thread_->cancel();
}

void RenderRequester::abandon() {
    if (!thread_) return;
    thread_.reset();   // ends the processor's group and joins; its message is dropped below
    platform::unregisterWindow(handle_);
    handle_ = platform::registerWindow([this](const platform::Message& m) { completed(m); });
    done_ = {};
    finishBusy();
}

void RenderRequester::showProgress() {
    if (!thread_ || pages_ <= 0) return;
    const int ready =
        pagesReady_ ? pagesReady_() : zentcore::PagesReady(prefix_, extension_, pages_, false);
    busyWindow().setProgress(zentcore::PagesReadyText(ready, pages_));
}

void RenderRequester::finishBusy() {
    progress_->stop();
    busyWindow().hide();
    if (owner_ && mode_ == Owner::Disabled) owner_->setEnabled(true);
}

void RenderRequester::completed(const platform::Message& message) {
    if (!thread_) return;
    const bool cancelled = thread_->cancelled();
    thread_.reset();   // the thread has posted its last word; this joins it
    finishBusy();
    Outcome outcome;
    complete_ = false;
    if (cancelled) {
        if (mode_ == Owner::Disabled) zentcore::DeletePageFiles(prefix_, extension_);
        outcome = Outcome::Cancelled;
    } else {
        const auto completion = zentcore::HandleRenderCompletion(message);
        complete_ = completion == zentcore::RenderCompletion::Finished;
        outcome = complete_ || completion == zentcore::RenderCompletion::Stopped ? Outcome::Finished : Outcome::Failed;
    }
    if (auto done = std::move(done_)) done(outcome);
}

}  // namespace zentclient
