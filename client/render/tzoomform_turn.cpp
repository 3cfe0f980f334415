// Turning the preview's pages as viewers do: PgUp and PgDn scroll by a
// screen and turn at the page's end, Home and End go to the first and the
// last page, the wheel turns once it is pushed a notch past the end.
#include "render/tzoomform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

namespace zentclient {

namespace {

// One notch of a wheel, in eighths of a degree.
constexpr int kNotch = 120;

}  // namespace

bool TZoomForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox1->viewport()) {
        if (event->type() == QEvent::Resize) {
            if (page_.isNull()) Image1->resize(ScrollBox1->viewport()->size());
            else if (zoomMode() == 4) fitWidth();
            else if (zoomMode() == 5) fitHeight();
        } else if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier) && turnByWheel(wheel->angleDelta().y())) return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        if (turnByKey(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TZoomForm::turnByKey(int key) {
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    const int page = UpDown1->value();
    switch (key) {
        case Qt::Key_PageDown:
            if (bar->value() < bar->maximum()) bar->setValue(bar->value() + bar->pageStep());
            else turnTo(page + 1, false);
            return true;
        case Qt::Key_PageUp:
            if (bar->value() > bar->minimum()) bar->setValue(bar->value() - bar->pageStep());
            else turnTo(page - 1, true);
            return true;
        case Qt::Key_Home:
            turnTo(UpDown1->minimum(), false);
            return true;
        case Qt::Key_End:
            turnTo(UpDown1->maximum(), false);
            return true;
        default:
            return false;
    }
}

// delta: the wheel's turn, positive away from the user (up the page).
// True when it was taken for a page turn (or a step towards one).
bool TZoomForm::turnByWheel(int delta) {
    const QScrollBar* bar = ScrollBox1->verticalScrollBar();
    const bool atEnd = delta < 0 && bar->value() >= bar->maximum();
    const bool atStart = delta > 0 && bar->value() <= bar->minimum();
    if (!atEnd && !atStart) {
        overscroll_ = 0;
        return false;
    }
    // A change of direction starts over.
    if ((overscroll_ > 0) != (delta > 0)) overscroll_ = 0;
    overscroll_ += delta;
    if (overscroll_ <= -kNotch) {
        overscroll_ = 0;
        turnTo(UpDown1->value() + 1, false);
    } else if (overscroll_ >= kNotch) {
        overscroll_ = 0;
        turnTo(UpDown1->value() - 1, true);
    }
    return true;
}

// Back a page, the reader goes on from the bottom of the one before.
void TZoomForm::turnTo(int page, bool atBottom) {
    if (page < UpDown1->minimum() || page > UpDown1->maximum() || page == UpDown1->value()) return;
    UpDown1->setValue(page);
    if (atBottom) ScrollBox1->verticalScrollBar()->setValue(ScrollBox1->verticalScrollBar()->maximum());
}

}  // namespace zentclient
