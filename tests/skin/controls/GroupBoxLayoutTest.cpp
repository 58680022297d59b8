// Where the group-box skin puts its line and caption for a font height, without GDI.
#include "skin/controls/GroupBoxLayout.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

TEST(GroupBoxLayout, TheLineRunsHalfWayDownTheCaptionFont) {
    const struct {
        int textHeight;
        int lineTop;
    } cases[] = {{13, 5}, {16, 7}, {1, -1}, {0, -1}, {-4, -1}};
    const PixelRect control{0, 0, 120, 80};
    for (const auto& c : cases) {
        const GroupBoxPlacement place = PlaceGroupBox(control, c.textHeight);
        EXPECT_EQ(place.Line, (PixelRect{1, c.lineTop, 119, 79})) << c.textHeight;
        // The erased rings cover the control's etched frame, never above the control.
        EXPECT_EQ(place.Erase, (PixelRect{0, c.lineTop < 0 ? 0 : c.lineTop, 120, 80})) << c.textHeight;
        EXPECT_EQ(place.Caption, (PixelRect{9, 0, 120, 80})) << c.textHeight;
    }
}

} // namespace
} // namespace veneer
