/*
 * Geometry helpers for placing windows: one moves a frame into a screen area, and the other picks
 * the area that covers most of a frame.
 */
#include "desktop/screenfit.h"

#include <algorithm>

namespace zentclient {

QRect FitFrameInto(QRect frame, const QRect& area) {
    frame.setSize(frame.size().boundedTo(area.size()));
    // The size is bounded first so the clamp range is never empty; right() is left plus width
    // minus 1, so for area 0..1919 and width 800, left may run from 0 to 1120.
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    return frame;
}

int AreaHolding(const QRect& frame, const QList<QRect>& areas) {
    int best = -1;
    long long bestShare = 0;
    for (int i = 0; i < areas.size(); ++i) {
        const QRect common = frame.intersected(areas[i]);
        // Overlap is measured in long long; ties keep the earlier index, and a frame touching no
        // area leaves -1.
        const long long share = common.isEmpty() ? 0 : (long long)common.width() * common.height();
        if (share > bestShare) {
            bestShare = share;
            best = i;
        }
    }
    return best;
}

}  // namespace zentclient
