#include "desktop/windowowner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace zentclient {

namespace {

void linkTransient(QWidget& window, QWidget& owner) {
    window.winId();
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
}

// The owner named for a window, kept with it: Qt's own link between the two
// native windows goes when the owner's is made anew, so it is made again
// each time the window is shown.
class OwnerLink : public QObject {
public:
    static constexpr const char* kName = "WindowOwner";
    OwnerLink(QWidget& window, QWidget& owner) : QObject(&window), owner(&owner), window_(window) {
        setObjectName(kName);
        window.installEventFilter(this);
    }
    QPointer<QWidget> owner;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && owner) linkTransient(window_, *owner);
        return false;
    }

private:
    QWidget& window_;
};

OwnerLink* linkOf(const QWidget& window) {
    return static_cast<OwnerLink*>(window.findChild<QObject*>(OwnerLink::kName, Qt::FindDirectChildrenOnly));
}

// X11 learns a dialog's owner only when the dialog is mapped; an owner shown
// anew may be a new window there, which its dialogs still mapped are told.
void nameOwnerToX11(const QWindow& window, const QWindow& owner) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
}

}  // namespace

void SetWindowOwner(QWidget& window, QWidget& owner) {
    QWidget& ownerWindow = *owner.window();
    if (OwnerLink* link = linkOf(window)) link->owner = &ownerWindow;
    else new OwnerLink(window, ownerWindow);
    linkTransient(window, ownerWindow);
}

QWidget* WindowOwner(const QWidget& window) {
    if (const OwnerLink* link = linkOf(window)) return link->owner;
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

void RaiseOwnedWindows(QWidget& owner) {
    if (!owner.isVisible() || !owner.windowHandle()) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &owner || !window->isVisible() || WindowOwner(*window) != &owner) continue;
        linkTransient(*window, owner);
        nameOwnerToX11(*window->windowHandle(), *owner.windowHandle());
        window->raise();
    }
}

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup)
            return window;
    return nullptr;
}

}  // namespace zentclient
