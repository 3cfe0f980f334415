// Where a window fits on the desktop: plain geometry over the screens' usable
// areas (what panels and docks leave), so its rules hold without windows.
#pragma once

#include <QList>
#include <QRect>

namespace zentclient {

// The frame moved so that it lies wholly inside area; one larger than area is
// first cut to its size.
QRect FitFrameInto(QRect frame, const QRect& area);

// The area holding the largest part of frame; -1 when it lies on none.
int AreaHolding(const QRect& frame, const QList<QRect>& areas);

}  // namespace zentclient
