#include "desktop/windowplacement.h"

#include "desktop/screenfit.h"
#include "desktop/windowowner.h"

#include <zentcore/windowplacement.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <string>

namespace zentclient {

namespace {

QPointer<QWidget> placementAnchor;
// The frame the window system drew around the last window it showed: the
// best guess for one it has not framed yet (their frames are alike). Before
// it has framed any, a usual title bar and border; a window placed with a
// wrong guess is put right once its real frame is known.
QMargins knownFrame;
constexpr QMargins kUsualFrame(4, 28, 4, 4);

QList<QRect> usableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    return areas;
}

QMargins frameOf(const QWidget& window) {
    // Asked before the window is up, the window system would answer "none"
    // (and X11's answer would stick): the guess is better.
    if (const QWindow* handle = window.windowHandle(); handle && handle->isExposed()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) return margins;
    }
    return knownFrame.isNull() ? kUsualFrame : knownFrame;
}

bool inSight(const QWidget* window) { return window && window->isVisible() && !window->isMinimized(); }

// Where a window without a place of its own opens: over its owner when it
// has one in sight, else in the middle of the anchor's screen (or the
// pointer's).
struct Opening {
    QRect area;
    QPoint centre;
};

Opening openingFor(const QWidget& window) {
    const QList<QRect> areas = usableAreas();
    if (const QWidget* owner = WindowOwner(window); inSight(owner)) {
        const QRect over = owner->frameGeometry();
        if (const int i = AreaHolding(over, areas); i >= 0) return {areas[i], over.center()};
    }
    if (placementAnchor && placementAnchor != &window && inSight(placementAnchor)) {
        if (const int i = AreaHolding(placementAnchor->frameGeometry(), areas); i >= 0)
            return {areas[i], areas[i].center()};
    }
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    return {area, area.center()};
}

class PlacementKeeper : public QObject {
public:
    static constexpr const char* kName = "PlacementKeeper";

    explicit PlacementKeeper(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kName);
        window.installEventFilter(this);
    }
    // What the user saw last is kept when the window goes with the program.
    ~PlacementKeeper() override { save(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            if (event->type() == QEvent::Expose) framed();
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            // A spontaneous show is the window system's (a window restored
            // from the taskbar): it stays where it was.
            if (!event->spontaneous()) place();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            framed();
            record();
            break;
        case QEvent::WindowStateChange:
            record();
            break;
        case QEvent::Hide:
            save();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place();
    void framed();
    void record();
    void save();
    QRect cascaded(QRect frame, const QRect& area, int step) const;

    QWidget& window_;
    std::string name_;
    bool placed_ = false;             // shown before: its own geometry counts from then on
    bool maximizePending_ = false;    // to be maximised once it is up
    bool frameGuessed_ = false;       // placed with a guess of its frame, not yet drawn
    QPoint intended_;                 // where its frame's corner was meant to go
    QSize intendedInside_;
    QMargins guess_;                  // the frame it was placed with
    QPointer<QWindow> watched_;
    std::optional<zentcore::WindowPlacement> seen_, saved_;
};

void PlacementKeeper::place() {
    // Its dialogs come back above it (a window shown anew may be a new one
    // for the window system), once it is up.
    QTimer::singleShot(0, &window_, [window = &window_] { RaiseOwnedWindows(*window); });
    const QList<QRect> areas = usableAreas();
    // A maximised window shown again stays as it is: the screen is its place.
    if (areas.isEmpty() || (placed_ && (window_.isMaximized() || window_.isFullScreen()))) return;
    const QMargins margins = frameOf(window_);
    std::optional<QRect> frame;   // a frame of the window's own, on a screen
    bool maximize = false;
    if (!placed_) {
        name_ = window_.objectName().toStdString();
        saved_ = zentcore::ReadWindowPlacement(name_);
        if (saved_) {
            const QSize inside(saved_->width, saved_->height);
            const QRect kept(QPoint(saved_->x, saved_->y), inside.grownBy(margins));
            if (AreaHolding(kept, areas) >= 0) {
                frame = kept;
                maximize = saved_->maximized;
            } else {
                window_.resize(inside);   // a place off every screen: the size still counts
            }
        }
    } else if (const QRect own = window_.geometry().marginsAdded(margins); AreaHolding(own, areas) >= 0) {
        frame = own;
    }

    const Opening opening = frame ? Opening{areas[AreaHolding(*frame, areas)], {}} : openingFor(window_);
    const QSize room = opening.area.size().shrunkBy(margins);
    QSize inside = (frame ? frame->size().shrunkBy(margins) : window_.size())
                       .expandedTo(window_.minimumSizeHint())
                       .boundedTo(window_.maximumSize())
                       .boundedTo(room);
    // Wrapped lines (a note under the pages) need more height the narrower
    // the window is; the minimum size hint does not say so.
    if (const QLayout* layout = window_.layout(); layout && layout->hasHeightForWidth())
        inside.setHeight(std::min(std::max(inside.height(), layout->totalHeightForWidth(inside.width())),
                                  std::min(window_.maximumHeight(), room.height())));
    QRect target(QPoint(), inside.grownBy(margins));
    if (frame) target.moveTopLeft(frame->topLeft());
    else target.moveCenter(opening.centre);
    target = FitFrameInto(target, opening.area);
    if (!placed_) target = cascaded(target, opening.area, std::max(margins.top(), 24));

    // Placed by its inside, which is what Qt and the window system agree on
    // before the frame is drawn; the frame goes around it.
    window_.setGeometry(QRect(target.topLeft() + QPoint(margins.left(), margins.top()), inside));
    placed_ = true;
    intended_ = target.topLeft();
    intendedInside_ = inside;
    guess_ = margins;
    frameGuessed_ = true;
    maximizePending_ = maximize;
    if (QWindow* handle = window_.windowHandle(); handle && handle != watched_) {
        handle->installEventFilter(this);
        watched_ = handle;
    }
    record();
}

void PlacementKeeper::framed() {
    // Once the window is up: maximised as it was left; else, with its frame
    // now known, put where it was meant to go, should the guess of its frame
    // or the window system have put it elsewhere.
    if (!window_.isVisible() || !window_.windowHandle() || !window_.windowHandle()->isExposed()) return;
    if (maximizePending_) {
        maximizePending_ = false;
        frameGuessed_ = false;
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        return;
    }
    if (!frameGuessed_) return;
    // Looked at once, as it comes up: later moves are the user's.
    frameGuessed_ = false;
    const QMargins margins = window_.windowHandle()->frameMargins();
    if (margins.isNull() || (window_.windowState() & ~Qt::WindowActive) != Qt::WindowNoState) return;
    knownFrame = margins;
    const QList<QRect> areas = usableAreas();
    QRect frame(intended_, intendedInside_.grownBy(margins));
    const int i = AreaHolding(frame, areas);
    frame = FitFrameInto(frame, i >= 0 ? areas[i] : openingFor(window_).area);
    const QRect inside = frame.marginsRemoved(margins);
    if (window_.geometry() != inside) window_.setGeometry(inside);
}

QRect PlacementKeeper::cascaded(QRect frame, const QRect& area, int step) const {
    // Two windows of a kind (receipts) open one below the other, not on top.
    for (int tries = 0; tries < 8; ++tries) {
        bool taken = false;
        for (const QWidget* other : QApplication::topLevelWidgets())
            taken = taken || (other != &window_ && other->isVisible() && other->objectName() == window_.objectName() &&
                              other->geometry().topLeft() - QPoint(frameOf(*other).left(), frameOf(*other).top()) ==
                                  frame.topLeft());
        if (!taken) break;
        frame = FitFrameInto(frame.translated(step, step), area);
    }
    return frame;
}

void PlacementKeeper::record() {
    if (!placed_ || !window_.isVisible() || window_.isMinimized()) return;
    // A maximised window keeps the place and size it had before, which it
    // goes back to.
    if (window_.isMaximized() || window_.isFullScreen()) {
        if (seen_) seen_->maximized = true;
        return;
    }
    // The frame's corner, from the inside and the frame as far as known:
    // what the window is placed by next time, so it never creeps.
    const QRect inside = window_.geometry();
    QMargins margins = guess_;
    if (const QWindow* handle = window_.windowHandle(); !frameGuessed_ && handle && handle->isExposed())
        if (const QMargins drawn = handle->frameMargins(); !drawn.isNull()) margins = drawn;
    seen_ = zentcore::WindowPlacement{inside.x() - margins.left(), inside.y() - margins.top(), inside.width(),
                                      inside.height(), false};
}

void PlacementKeeper::save() {
    if (!seen_ || seen_ == saved_) return;
    // Not being able to keep a window's place is no reason to bother anyone.
    zentcore::WriteWindowPlacement(name_, *seen_);
    saved_ = seen_;
}

}  // namespace

void SetPlacementAnchor(QWidget* anchor) { placementAnchor = anchor; }

void KeepPlacement(QWidget& window) {
    if (!window.findChild<QObject*>(PlacementKeeper::kName, Qt::FindDirectChildrenOnly)) new PlacementKeeper(window);
}

QSize RoomFor(const QWidget& window) { return openingFor(window).area.size().shrunkBy(frameOf(window)); }

}  // namespace zentclient
