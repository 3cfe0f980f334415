// Bringing a window that needs the user (a new job in the wizard) to their
// attention on any desktop. Where windows may raise themselves (X11) it comes
// to the front; where the compositor decides (Wayland) it asks to be
// activated (xdg-activation, where Qt and the compositor offer it) and is
// marked as wanting attention, which the desktop shows in its task bar.
#pragma once

class QWidget;

namespace zentclient {

void BringToAttention(QWidget& window);

}  // namespace zentclient
