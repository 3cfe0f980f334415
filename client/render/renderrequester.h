// One rendering on behalf of a window: the busy window, the window disabled,
// the render thread, pages-ready progress, cancelling, and the completion
// brought back onto the user-interface thread through the window messages.
#pragma once

#include <zentcore/render.h>
#include <zentcore/renderthread.h>
#include <zplatform/messaging.h>

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QTimer;
class QWidget;

namespace zentclient {

class TPreviewAvi;

class RenderRequester : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Finished,    // the processor ran (maybe stopped at a limit): look at the page files
        Failed,      // not started, or the wait failed (already reported)
        Cancelled,   // the user cancelled; the page files are gone, unless the owner stays usable
    };
    // What the owner does while the processor runs.
    enum class Owner {
        Disabled,   // it waits for the pages; the busy window has the keyboard
        Usable,     // it shows pages as they come: the busy window is its own child, in its
                    // corner, and leaves it the keyboard; a cancel keeps the pages
    };
    using Done = std::function<void(Outcome)>;
    using ShowWindow = std::function<void(QDialog&)>;
    using PagesReady = std::function<int()>;

    // owner: the window the rendering is for. showBusy shows the busy
    // window without waiting (a seam for tests).
    RenderRequester(QWidget* owner, const std::string& appDir, ShowWindow showBusy, Owner mode = Owner::Disabled);
    ~RenderRequester() override;

    // Starts the command line; done runs on the UI thread once it has
    // ended. pages: the job's page count, for the progress, which counts
    // the page files unless pagesReady tells it. False when one is already
    // running.
    bool start(const std::string& commandLine, const zentcore::RenderRequest& request, int pages, unsigned message,
               Done done, PagesReady pagesReady = {});
    bool running() const { return thread_ != nullptr; }
    // Ends the processor; done follows once it has gone.
    void cancel();
    // Ends the processor and waits for it, here and now; done never runs.
    void abandon();
    // Says the pages ready now, rather than at the next look.
    void showProgress();
    // Whether the last run ended by itself, not stopped at a limit: then the
    // pages it left are all the document has.
    bool complete() const { return complete_; }

    TPreviewAvi& busyWindow();

private:
    void completed(const platform::Message& message);
    void finishBusy();
    void placeBusy();

    QWidget* owner_;
    std::string appDir_;
    ShowWindow showBusy_;
    Owner mode_;
    PagesReady pagesReady_;
    platform::WindowHandle handle_ = 0;
    std::unique_ptr<TPreviewAvi> busy_;
    QTimer* progress_ = nullptr;
    std::unique_ptr<zentcore::RenderThread> thread_;
    std::string prefix_, extension_;
    int pages_ = 0;
    bool complete_ = false;
    Done done_;
};

}  // namespace zentclient
