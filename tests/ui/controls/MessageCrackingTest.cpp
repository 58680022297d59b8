// Points and sizes out of LPARAM: coordinates are signed (a monitor left of or above the primary one
// gives negative screen points), sizes are not, and a point survives the trip back into an LPARAM.
#include "ui/controls/MessageCracking.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

TEST(MessageCrackingTest, PointsAreSignedSixteenBitPairs) {
    struct Case {
        const char* what;
        POINT point;
    } cases[] = {
        {"origin", {0, 0}},
        {"ordinary", {120, 45}},
        {"left of the primary monitor", {-1, 10}},
        {"above and left", {-1280, -3}},
        {"the extremes", {32767, -32768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::intptr_t lParam = LParamFromPoint(c.point);
        EXPECT_EQ(lParam, static_cast<std::intptr_t>(MAKELPARAM(c.point.x, c.point.y)));
        TMessage message{WM_MOUSEMOVE, 0, lParam, 0};
        const POINT back = PointOf(message);
        EXPECT_EQ(back.x, c.point.x);
        EXPECT_EQ(back.y, c.point.y);
    }
}

TEST(MessageCrackingTest, SizesAreUnsigned) {
    const SIZE size = SizeFromLParam(MAKELPARAM(40000, 65535));
    EXPECT_EQ(size.cx, 40000);
    EXPECT_EQ(size.cy, 65535);
}

} // namespace
} // namespace veneer
