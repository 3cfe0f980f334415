/*
 * Shows the busy window during a rendering: an animation read from appDir's data/res/cogs.gif, a
 * pages-ready line that appears only with text, and a Cancel button. Cancel and Escape both go
 * through reject, which only calls the onCancel callback, so the window never closes by itself;
 * its owner hides it once the processor has ended.
 */
#include "render/tpreviewavi.h"

#include "desktop/windowplacement.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentclient {

TPreviewAvi::TPreviewAvi(QWidget* parent, const std::string& appDir)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName("PreviewAvi");
    setWindowTitle(tr("Generating preview"));
    KeepPlacement(*this);
    Animate1 = new QLabel(this);
    Animate1->setObjectName("Animate1");
    Animate1->setAlignment(Qt::AlignCenter);
    movie_ = new QMovie(QString::fromStdString(appDir + "/data/res/cogs.gif"), QByteArray(), this);
    Animate1->setMovie(movie_);
    // Endless, whatever loop count the file carries.
    connect(movie_, &QMovie::finished, this, [this] {
        // Restarted only while shown, so a hidden window stops animating.
        if (isVisible()) movie_->start();
    });
    LabelPages = new QLabel(this);
    LabelPages->setObjectName("LabelPages");
    LabelPages->setAlignment(Qt::AlignCenter);
    LabelPages->hide();
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName("ButtonCancel");
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Animate1, 1);
    layout->addWidget(LabelPages);
    layout->addWidget(ButtonCancel, 0, Qt::AlignCenter);
    // The size follows the contents, so the window grows and shrinks as the pages line appears or
    // goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TPreviewAvi::~TPreviewAvi() = default;

void TPreviewAvi::setProgress(const std::string& text) {
    LabelPages->setText(QString::fromStdString(text));
    // An empty text hides the line, as when start has no page count to report.
    LabelPages->setVisible(!text.empty());
}

void TPreviewAvi::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing restarts the animation from its first frame.
    movie_->stop();
    movie_->jumpToFrame(0);
    movie_->start();
}

void TPreviewAvi::hideEvent(QHideEvent* event) {
    // Stopped before the base handling; the finished handler's visibility check keeps it stopped.
    movie_->stop();
    QDialog::hideEvent(event);
}

// Escape and the title bar's close ask to cancel; the window goes when the
// processor has ended.
void TPreviewAvi::reject() {
    if (onCancel_) onCancel_();
}

}  // namespace zentclient
