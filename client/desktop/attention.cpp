#include "desktop/attention.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace zentclient {

void BringToAttention(QWidget& window) {
    window.raise();
    // QWidget::activateWindow asks the window system through
    // QWindow::requestActivate, which on Wayland is an xdg-activation request.
    window.activateWindow();
    // Where the request is not granted (focus stealing prevention, a
    // compositor without activation), the window at least says it waits.
    QApplication::alert(&window);
}

}  // namespace zentclient
