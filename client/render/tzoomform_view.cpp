// The preview's page area: the page shown (or why none is), its borders and
// the zoom modes.
#include "render/tzoomform.h"

#include "render/localnumbers.h"

#include <zentcore/pageborders.h>
#include <zentcore/previewpages.h>

#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>

namespace zentclient {

QString TZoomForm::renderingText(int page) { return tr("Rendering page %1…").arg(NumberLocale().toString(page)); }

void TZoomForm::showPage(int page) {
    if (!pages_) return;
    switch (pages_->show(page)) {
        case zentcore::PreviewPages::State::Ready:
            if (loadPage(page)) {
                applyZoom();
                if (job_) job_->Previewed = true;
            } else {
                // Not the page before under this one's number; tried again when pages change.
                showPlaceholder({});
            }
            break;
        case zentcore::PreviewPages::State::Coming:
        case zentcore::PreviewPages::State::Rendering:
        case zentcore::PreviewPages::State::Missing:
            showPlaceholder(renderingText(page));
            break;
        case zentcore::PreviewPages::State::Absent:
            // The processor made no such page: the area stays empty.
            showPlaceholder({});
            break;
    }
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

bool TZoomForm::loadPage(int page) {
    QImage image;
    if (!image.load(QString::fromStdString(pages_->file(page)))) return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    // Drawn in the image's own pixels, before it learns its pixel ratio.
    if (const auto b = job_ ? zentcore::ComputePageBorders(image.width(), image.height(), job_->PageGeometry)
                            : std::nullopt) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawLine(QLineF(b->x1, 0, b->x1, b->lineEndY));
        painter.drawLine(QLineF(b->x2, 0, b->x2, b->lineEndY));
        painter.drawLine(QLineF(0, b->y1, b->lineEndX, b->y1));
        painter.drawLine(QLineF(0, b->y2, b->lineEndX, b->y2));
    }
    image.setDevicePixelRatio(pixelRatio_);
    page_ = image;
    pageShown_ = page;
    Image1->setPixmap(QPixmap::fromImage(page_));
    return true;
}

void TZoomForm::showPlaceholder(const QString& text) {
    page_ = QImage();
    pageShown_ = 0;
    Image1->setScaledContents(false);
    Image1->setText(text);
    Image1->resize(ScrollBox1->viewport()->size());
}

int TZoomForm::zoomMode() const {
    const QRadioButton* const modes[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    for (int i = 0; i < 5; ++i)
        if (modes[i]->isChecked()) return i + 1;
    return 1;
}

// The page in the desktop's pixels: on a screen of two pixels per pixel, a
// page rendered at twice the resolution is as large as ever.
QSize TZoomForm::pageSize() const { return page_.deviceIndependentSize().toSize(); }

void TZoomForm::applyZoom() {
    if (page_.isNull()) return;
    const QSize size = pageSize();
    switch (zoomMode()) {
        case 1:
            Image1->setScaledContents(false);
            Image1->resize(size);
            break;
        case 2:
        case 3: {
            const int n = zoomMode() == 2 ? 2 : 4;
            Image1->setScaledContents(true);
            Image1->resize(size.width() / n, size.height() / n);
            break;
        }
        case 4:
            fitWidth();
            break;
        case 5:
            fitHeight();
            break;
    }
}

void TZoomForm::fitWidth() {
    const QSize size = pageSize();
    if (size.width() == 0 || size.height() == 0) return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
    int w = ScrollBox1->viewport()->width() + (ScrollBox1->verticalScrollBar()->isVisible() ? bar : 0);
    const int h = ScrollBox1->viewport()->height() + (ScrollBox1->horizontalScrollBar()->isVisible() ? bar : 0);
    const double r = double(size.width()) / double(size.height());
    int height = int(w / r);
    // Taller than the area: a vertical bar will appear and take its width.
    if (height > h) {
        w -= bar;
        height = int(w / r);
    }
    Image1->setScaledContents(true);
    Image1->resize(w, height);
}

void TZoomForm::fitHeight() {
    const QSize size = pageSize();
    if (size.width() == 0 || size.height() == 0) return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
    const int h = ScrollBox1->viewport()->height() + (ScrollBox1->horizontalScrollBar()->isVisible() ? bar : 0);
    const double r = double(size.width()) / double(size.height());
    Image1->setScaledContents(true);
    Image1->resize(int(h * r), h);
}

}  // namespace zentclient
