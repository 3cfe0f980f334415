// Every window of the client opens wholly inside the usable area of one
// screen, at least as large as its content needs and no larger than that
// area, and comes back where the user left it: its size and position are
// kept per user under its object name (zentcore/windowplacement.h). A kept
// position off every current screen is not used; the window opens as a new
// one would, keeping the size.
#pragma once

#include <QSize>

class QWidget;

namespace zentclient {

// The window new windows open on the screen of (the main window); while it
// is out of sight they open on the pointer's screen.
void SetPlacementAnchor(QWidget* anchor);

// Places window each time it is shown and remembers where it is whenever it
// is hidden or destroyed. A window opened from another one (its parent, or
// the owner SetWindowOwner named) first opens centred over it, any other
// centred on the anchor's screen.
void KeepPlacement(QWidget& window);

// The largest inside (frame excluded) window can have on the screen it
// opens on.
QSize RoomFor(const QWidget& window);

}  // namespace zentclient
