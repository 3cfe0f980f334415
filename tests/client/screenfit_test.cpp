// Where a window fits on the desktop, as plain geometry.
#include "desktop/screenfit.h"

#include <gtest/gtest.h>

#include <ostream>

// PrintTo lives in Qt's namespace so that GoogleTest finds it by argument-dependent lookup and
// prints a failing QRect as WxH+X+Y.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
QT_END_NAMESPACE

namespace {

using zentclient::AreaHolding;
using zentclient::FitFrameInto;

// A 1280x800 screen with a 28-pixel panel at the bottom.
const QRect kArea(0, 0, 1280, 772);

TEST(ScreenFit, AFrameIsMovedAndCutToLieWhollyInTheArea) {
    const struct {
        const char* what;
        QRect frame, fitted;
    } cases[] = {
        {"inside stays", {100, 100, 520, 250}, {100, 100, 520, 250}},
        {"its bottom under the panel", {760, 595, 520, 250}, {760, 522, 520, 250}},
        {"off the right edge", {1000, 40, 520, 250}, {760, 40, 520, 250}},
        {"above and left of the screen", {-50, -30, 520, 250}, {0, 0, 520, 250}},
        {"taller than the area", {278, 40, 722, 825}, {278, 0, 722, 772}},
        {"larger both ways", {-10, -10, 2000, 1000}, {0, 0, 1280, 772}},
        {"exactly the area", kArea, kArea},
    };
    // Each frame keeps its size where it fits and is shifted inside; a side larger than the area
    // is cut to the area's.
    for (const auto& c : cases) EXPECT_EQ(FitFrameInto(c.frame, kArea), c.fitted) << c.what;
}

// AreaHolding returns the index of the area overlapping the frame most, or -1 when none overlaps.
TEST(ScreenFit, AFrameBelongsToTheAreaHoldingMostOfIt) {
    const QList<QRect> areas = {kArea, QRect(1280, 0, 1024, 740)};
    EXPECT_EQ(AreaHolding({100, 100, 500, 300}, areas), 0);
    EXPECT_EQ(AreaHolding({1400, 100, 500, 300}, areas), 1);
    EXPECT_EQ(AreaHolding({1100, 100, 500, 300}, areas), 1) << "320 of its 500 columns on the second";
    // 280 of its 500 columns lie on the first area, 220 on the second.
    EXPECT_EQ(AreaHolding({1000, 100, 500, 300}, areas), 0);
    EXPECT_EQ(AreaHolding({9000, 9000, 600, 260}, areas), -1);
    EXPECT_EQ(AreaHolding({-600, 100, 600, 300}, areas), -1) << "touching the edge is not lying on it";
    // No areas at all: no index.
    EXPECT_EQ(AreaHolding({100, 100, 500, 300}, {}), -1);
}

}  // namespace
