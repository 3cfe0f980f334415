// What the window system makes of the client's windows, looked at from
// outside Qt: on X11 under a window manager, the frames it drew and the order
// it stacked them in. Offscreen there is no window manager: the frames are
// Qt's own and there is no stacking to look at.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace desktoptest {

// X11 with a window manager that announces itself (EWMH).
bool UnderWindowManager();
// Waits (a few seconds at most) until a window manager runs.
bool WaitForWindowManager();
// A panel along the bottom edge, as a desktop has one: the window manager
// keeps windows off its height. False off X11.
bool StartPanel(int height);

// The window's frame on the desktop: the window manager's frame window on X11,
// Qt's frame geometry elsewhere. Nothing while the window is not framed yet.
std::optional<QRect> FrameOf(const QWidget& window);

// Whether the window manager stacks upper above lower (both managed).
bool StackedAbove(const QWidget& upper, const QWidget& lower);

}  // namespace desktoptest
