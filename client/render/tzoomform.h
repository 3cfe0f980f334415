// ZoomForm, the preview: a job's pages as the processor renders them, one at
// a time, in five zoom modes, with the chosen printer's printable area drawn
// on the page. Each page appears as soon as the processor has finished it;
// only the pages near the one shown stay on disk (zentcore::PreviewPages).
#pragma once

#include <zentcore/queuedjob.h>
#include <zentcore/render.h>

#include "render/renderrequester.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace zentcore {
class PreviewPages;
}

namespace zentclient {

class TZoomForm : public QDialog {
    Q_OBJECT
public:
    using ShowWindow = std::function<void(QDialog&)>;
    // appDir: the busy window's animation; showBusy shows it (a test seam).
    TZoomForm(QWidget* parent, std::string appDir, ShowWindow showBusy = {});
    ~TZoomForm() override;

    // Takes the job (by reference; it must outlive the preview), the page
    // prefix and the processor. False, after the message, when there is
    // nothing to show or the processor cannot be found.
    bool Prepare(zentcore::TQueuedJob& job, const std::string& workDir, const zentcore::ProcessorLocator& locate,
                 bool mayWriteMachine);
    // Whether the document's processor still runs.
    bool rendering() const;

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr;

    // The page shown, borders drawn; null while none is (not rendered yet).
    const QImage& page() const { return page_; }
    // Its number; 0 when none is shown.
    int pageShown() const { return pageShown_; }
    const std::string& pagePrefix() const { return prefix_; }
    // The page files of the rendering; null before the first.
    const zentcore::PreviewPages* pageFiles() const { return pages_.get(); }
    RenderRequester& renderer() { return *render_; }

    void UpDown1Click();
    void RadioButtonClick();
    static inline const char* kNoPagesMessage = QT_TRANSLATE_NOOP("zentclient::TZoomForm", "No pages to view!");
    // In place of a page the processor has not finished (yet).
    static QString renderingText(int page);

protected:
    void showEvent(QShowEvent* event) override;
    // Close and the title bar end here: the processor ends, the window
    // hides and the page files go.
    void done(int result) override;
    // Escape: while the processor runs it cancels it, as the busy window's
    // Cancel does, and the pages rendered stay; then it closes.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startRendering();
    void pagesChanged();
    void processorEnded(RenderRequester::Outcome outcome);
    void showCount();
    void showPage(int page);
    bool loadPage(int page);
    void showPlaceholder(const QString& text);
    // Page turning: keys, and the wheel past a page's end.
    bool turnByKey(int key);
    bool turnByWheel(int delta);
    void turnTo(int page, bool atBottom);
    void applyZoom();
    int zoomMode() const;
    QSize pageSize() const;   // in the screen's pixels
    void fitWidth();
    void fitHeight();

    std::string appDir_;
    zentcore::TQueuedJob* job_ = nullptr;
    std::string workDir_;
    std::string processor_;
    std::string prefix_;
    bool mayWriteMachine_ = false;
    bool renderPending_ = false;
    QImage page_;
    int pageShown_ = 0;
    double pixelRatio_ = 1;
    int overscroll_ = 0;   // wheel travel past the page's end, in eighths of a degree
    std::unique_ptr<RenderRequester> render_;
    std::unique_ptr<zentcore::PreviewPages> pages_;
};

}  // namespace zentclient
