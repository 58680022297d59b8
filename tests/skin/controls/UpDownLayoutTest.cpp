// The up-down's buttons, their frames and the plain arrows, natively.
#include "skin/controls/UpDownLayout.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// Checks the up-down's pure arithmetic without creating a window. LayOutUpDown cuts the client
// area into two button boxes and gives each an arrow kind and a face, UpDownFrame turns that pair
// into a frame number, and UpDownButtonAt must answer for the mouse with the same cut.
// PlainArrowPoint and PlainArrowSegments are checked on their own, from a box and a size.
TEST(LayOutUpDown, HalvesFollowTheOrientationAndAnEditKeepsAOnePixelRing) {
    const struct {
        const char* what;
        PixelRect client;
        UpDownLook look;
        PixelRect first, second;
        ArrowKind firstKind;
    } cases[] = {
        {"vertical, odd height: the lower button is the bigger",
         {0, 0, 16, 21},
         {},
         {0, 0, 16, 10},
         {0, 10, 16, 21},
         ArrowKind::Up},
        {"horizontal",
         {0, 0, 30, 16},
         {.Horizontal = true},
         {0, 0, 15, 16},
         {15, 0, 30, 16},
         ArrowKind::Left},
        {"in an edit", {0, 0, 16, 22}, {.InEdit = true}, {1, 1, 15, 11}, {1, 11, 15, 21}, ArrowKind::Up},
    };
    for (const auto& c : cases) {
        const auto buttons = LayOutUpDown(c.client, c.look);
        EXPECT_EQ(buttons[0].Rect, c.first) << c.what;
        EXPECT_EQ(buttons[1].Rect, c.second) << c.what;
        EXPECT_EQ(buttons[0].Kind, c.firstKind) << c.what;
        // The split the mouse is tested against is the one drawn.
        const bool h = c.look.Horizontal;
        // The last pixel before the cut and the first one on it are probed. At height 21 the cut
        // is 10, so y 9 must give button 0 and y 10 button 1.
        EXPECT_EQ(
            UpDownButtonAt(c.client, h, c.look.InEdit, h ? c.second.Left - 1 : 5, h ? 5 : c.second.Top - 1),
            0)
            << c.what;
        EXPECT_EQ(UpDownButtonAt(c.client, h, c.look.InEdit, h ? c.second.Left : 5, h ? 5 : c.second.Top), 1)
            << c.what;
    }
}

TEST(LayOutUpDown, OnlyThePressedButtonIsPressedAndDisabledWinsWithItsFrames) {
    const auto pressed = LayOutUpDown({0, 0, 16, 20}, {.PressedButton = 1});
    EXPECT_EQ(pressed[0].Face, UpDownFace::Normal);
    EXPECT_EQ(pressed[1].Face, UpDownFace::Pressed);
    EXPECT_EQ(UpDownFrame(pressed[1].Kind, pressed[1].Face), 6);
    // Button 0 is pressed and disabled at once; frame 3 below shows that the disabled face wins.
    const auto disabled = LayOutUpDown({0, 0, 16, 20}, {.Enabled = false, .PressedButton = 0});
    EXPECT_EQ(UpDownFrame(disabled[0].Kind, disabled[0].Face), 3);
    EXPECT_EQ(UpDownFrame(disabled[1].Kind, disabled[1].Face), 7);
    EXPECT_EQ(UpDownFrame(ArrowKind::Right, UpDownFace::Hot), 8);
}

TEST(PlainArrow, PointsTwoAboveTheCentreForVerticalArrowsAndPolylinesCloseForSideways) {
    int x = 0, y = 0;
    // The box is 15 high, so its middle is 7 and the point two higher is 5.
    PlainArrowPoint({0, 0, 20, 15}, ArrowKind::Up, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 5);
    PlainArrowPoint({0, 0, 15, 20}, ArrowKind::Left, x, y);
    EXPECT_EQ(y, 10);
    for (ArrowKind kind : {ArrowKind::Left, ArrowKind::Right}) {
        const auto segments = PlainArrowSegments(kind, 10, 10);
        ASSERT_EQ(segments.size(), 4u);
        // Each segment must start where the one before it ended, or the drawn outline would have
        // gaps.
        for (std::size_t i = 1; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].X1, segments[i - 1].X2);
            EXPECT_EQ(segments[i].Y1, segments[i - 1].Y2);
        }
    }
    EXPECT_EQ(PlainArrowSegments(ArrowKind::Down, 10, 10).size(), 7u);
}

} // namespace
} // namespace veneer
