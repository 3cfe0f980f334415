/*
 * Previews a queued job page by page while the PostScript processor renders it. Prepare checks the
 * job, sets the page selector's range and finds the processor, but the rendering waits for
 * showEvent. startRendering creates the PreviewPages watch and starts RenderRequester in Usable
 * mode, so pages can be read as they arrive. pagesChanged and processorEnded refresh the count and
 * the shown page. Closing or destroying the form abandons the processor at once.
 */
#include "render/tzoomform.h"

#include "desktop/windowplacement.h"
#include "render/localnumbers.h"

#include <zentcore/application.h>
#include <zentcore/jobfiles.h>
#include <zentcore/previewpages.h>
#include <zentcore/renderthread.h>
#include <zentcore/settings.h>
#include <zplatform/prompter.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zentclient {

namespace {

QRadioButton* zoomButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

}  // namespace

TZoomForm::TZoomForm(QWidget* parent, std::string appDir, ShowWindow showBusy)
    : QDialog(parent), appDir_(std::move(appDir)) {
    setObjectName("ZoomForm");
    setWindowTitle(tr("Preview"));
    KeepPlacement(*this);
    // Usable: the busy window sits in this form's corner and leaves it usable, so the user can
    // page through what is ready.
    render_ = std::make_unique<RenderRequester>(this, appDir_, std::move(showBusy), RenderRequester::Owner::Usable);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    // Not resizable: the label keeps the page image's size and the area scrolls over it.
    ScrollBox1->setWidgetResizable(false);
    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    ScrollBox1->setWidget(Image1);
    // The viewport's own resize: by then the area's new size is known. Its
    // wheel events too, before the area scrolls.
    ScrollBox1->viewport()->installEventFilter(this);

    auto* pageLabel = new QLabel(tr("Page"), this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    // The range stays 1..1 until Prepare sets it to the job's page count.
    UpDown1->setMinimum(1);
    UpDown1->setMaximum(1);
    UpDown1->setWrapping(false);
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName("StaticText1");
    // Fires on every change, clamping included; Prepare blocks it while setting the range.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { UpDown1Click(); });

    RadioButton1 = zoomButton(this, "RadioButton1", tr("1:1"), tr("Original size"));
    RadioButton2 = zoomButton(this, "RadioButton2", tr("50%"), tr("50% of original size"));
    RadioButton3 = zoomButton(this, "RadioButton3", tr("25%"), tr("25% of original size"));
    RadioButton4 = zoomButton(this, "RadioButton4", tr("F/width"), tr("Fight in window width"));
    RadioButton5 = zoomButton(this, "RadioButton5", tr("F/height"), tr("Fit in window height"));
    RadioButton1->setChecked(true);
    auto* group = new QButtonGroup(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(pageLabel);
    bar->addWidget(UpDown1);
    bar->addWidget(StaticText1);
    bar->addSpacing(16);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
        group->addButton(b);
        bar->addWidget(b);
    }
    bar->addStretch();
    // Any zoom click stores the mode for the next preview and applies it now.
    connect(group, &QButtonGroup::buttonClicked, this, [this] { RadioButtonClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(ScrollBox1, 1);
    resize(720, 800);

    // The page keys turn pages wherever the focus is: the spin box and the
    // scroll area would take them for themselves.
    for (QWidget* w : std::initializer_list<QWidget*>{UpDown1, UpDown1->findChild<QLineEdit*>(), ScrollBox1,
                                                      RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                      RadioButton5})
        if (w) w->installEventFilter(this);
}

TZoomForm::~TZoomForm() {
    // Abandon first, so the processor has stopped writing page files before their watch is
    // destroyed.
    render_->abandon();
    pages_.reset();
}

bool TZoomForm::rendering() const { return render_->running(); }

bool TZoomForm::Prepare(zentcore::TQueuedJob& job, const std::string& workDir,
                        const zentcore::ProcessorLocator& locate, bool mayWriteMachine) {
    // Refused while rendering: the job, prefix and processor fields belong to the running one.
    if (rendering()) return false;
    job_ = &job;
    workDir_ = workDir;
    mayWriteMachine_ = mayWriteMachine;
    const auto prefix = zentcore::PreparePagePrefix(job.BaseName);
    if (!prefix) return false;
    prefix_ = *prefix;
    if (job.Pages < 1) {
        platform::prompter().warn(zentcore::kApplicationTitle, tr(kNoPagesMessage).toStdString());
        return false;
    }
    {
        // Blocked so that setting the range does not reach UpDown1Click, which would show a page
        // before anything is rendered.
        const QSignalBlocker quiet(UpDown1);
        UpDown1->setMaximum(job.Pages);
        UpDown1->setValue(1);
    }
    showCount();
    const auto processor = zentcore::ResolveProcessorPath(locate, mayWriteMachine);
    // Without a processor there is no preview; Prepare fails.
    if (!processor) return false;
    processor_ = *processor;
    // The zoom mode the user chose last.
    QRadioButton* const modes[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    // The stored mode counts from 1, in the order 1:1, 50%, 25%, fit width, fit height.
    modes[zentcore::StoredPreviewZoom() - 1]->setChecked(true);
    // Rendering waits for showEvent, when the window is on its screen and its pixel ratio is
    // known.
    renderPending_ = true;
    return true;
}

void TZoomForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (renderPending_) {
        // Cleared first, so a later showing of the same form starts no second rendering.
        renderPending_ = false;
        startRendering();
    }
}

void TZoomForm::startRendering() {
    zentcore::RenderRequest request;
    request.processor = processor_;
    request.colour = job_->Color != 0;
    request.use = zentcore::RenderUse::Preview;
    request.pagePrefix = prefix_;
    request.input = zentcore::FilesOf(*job_, workDir_).ztp();
    request.pages = job_->Pages;
    // The screen's own pixels: sharp text at "1:1" where a pixel of the
    // desktop is more than one of the screen.
    pixelRatio_ = devicePixelRatioF();
    request.pixelRatio = pixelRatio_;
    const bool mayWrite = mayWriteMachine_;
    // Builds a command line for a page range under another prefix with the request's other
    // settings; note that range.pages receives last, the last page number.
    auto again = [request, mayWrite](int first, int last, const std::string& prefix) {
        zentcore::RenderRequest range = request;
        range.firstPage = first;
        range.pages = last;
        range.pagePrefix = prefix;
        return zentcore::BuildRenderCommandLine(range, mayWrite);
    };
    // The watch is on before the processor starts: no page goes unseen.
    pages_.reset();
    pages_ = std::make_unique<zentcore::PreviewPages>(prefix_, std::string(zentcore::kPreviewExtension),
                                                      job_->Pages, again, [this] { pagesChanged(); });
    // Progress reads PreviewPages' count, so the busy window and the form agree.
    render_->start(
        zentcore::BuildRenderCommandLine(request, mayWriteMachine_), request, job_->Pages,
        zentcore::kPreviewReadyMessage, [this](RenderRequester::Outcome outcome) { processorEnded(outcome); },
        [this] { return pages_ ? pages_->rendered() : 0; });
    // Cleared so that showPage loads the selected page from this rendering rather than keeping the
    // previous image.
    page_ = QImage();
    pageShown_ = 0;
    showPage(UpDown1->value());
    showCount();
}

// A page arrived or went, or one rendered again is there.
void TZoomForm::pagesChanged() {
    // After done resets the watch, a late notice does nothing.
    if (!pages_) return;
    showCount();
    // The busy window updates now rather than at the requester's next 200 ms look.
    render_->showProgress();
    const int wanted = UpDown1->value();
    // Only when the wanted page is not shown yet, as when page 3 was selected before it was
    // written.
    if (pageShown_ != wanted) showPage(wanted);
}

void TZoomForm::processorEnded(RenderRequester::Outcome outcome) {
    if (!pages_ || !job_) return;
    // The watch learns that the processor has gone before its count is read.
    pages_->processorEnded();
    const int rendered = pages_->rendered();
    // The pages there are, whatever the document claimed.
    if (outcome == RenderRequester::Outcome::Finished && render_->complete())
        zentcore::CorrectRenderedPages(*job_, rendered, workDir_);
    if (rendered > 0) {
        // Past the new end, the selector moves to the last page and shows it.
        UpDown1->setMaximum(rendered);
    }
    showCount();
    if (pageShown_ != UpDown1->value()) showPage(UpDown1->value());
}

// "3 / 37…" while the processor runs (the pages it has finished so far),
// then "3/120".
void TZoomForm::showCount() {
    const QLocale numbers = NumberLocale();
    const QString page = numbers.toString(UpDown1->value());
    if (rendering() && pages_)
        StaticText1->setText(QString("%1 / %2…").arg(page, numbers.toString(pages_->rendered())));
    else
        StaticText1->setText(QString("%1/%2").arg(page, numbers.toString(UpDown1->maximum())));
}

void TZoomForm::UpDown1Click() {
    // Nothing to show before Prepare has given a job.
    if (!job_) return;
    showPage(UpDown1->value());
    showCount();
}

void TZoomForm::RadioButtonClick() {
    zentcore::StorePreviewZoom(zoomMode());
    applyZoom();
}

void TZoomForm::keyPressEvent(QKeyEvent* event) {
    // Plain Escape while rendering only cancels and keeps the form open; otherwise QDialog's
    // Escape closes it through done.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && rendering()) {
        render_->cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TZoomForm::done(int result) {
    // Closing while the processor runs ends it (here and now, so it writes
    // nothing more); its pages go with it.
    render_->abandon();
    // Dropping the watch and the shown page lets a later Prepare and showing start from nothing.
    pages_.reset();
    page_ = QImage();
    pageShown_ = 0;
    Image1->clear();
    QDialog::done(result);
}

}  // namespace zentclient
