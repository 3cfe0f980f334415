// Dialogs stay above the window they were opened from, also when that window
// stays on top of others (the wizard with a new job) or shows itself again.
#pragma once

class QWidget;

namespace zentclient {

// Tells the window system that window belongs to owner: it is kept above it
// and first opens over it. The window's parent (its lifetime) stays as it is.
void SetWindowOwner(QWidget& window, QWidget& owner);

// The window window belongs to: the owner named, else its parent's window;
// null for a window of its own.
QWidget* WindowOwner(const QWidget& window);

// Raises the visible windows that belong to owner above it again; for
// owner's window shown anew (the window system may have made a new one).
void RaiseOwnedWindows(QWidget& owner);

// The window a message box belongs to: the modal dialog or the active
// window, else a visible window of ours that stays on top, which would
// otherwise cover the box. Null when there is none.
QWidget* DialogOwner();

}  // namespace zentclient
