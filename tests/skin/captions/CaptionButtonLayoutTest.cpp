// Where the title's caption text and buttons lie for a window as it is: every alignment, the order that
// lets a caption reach the buttons hung from the right edge, and the hit test on the same plan.
#include "skin/captions/CaptionButtonLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace veneer {
namespace {

CaptionButtonSlot Slot(int align, int x, int y, int w = 16, int h = 14) {
    CaptionButtonSlot slot;
    slot.Align = align;
    slot.XCoord = x;
    slot.YCoord = y;
    slot.Width = w;
    slot.Height = h;
    slot.Shown = true;
    slot.Reacts = true;
    return slot;
}

TEST(CaptionButtonLayout, EveryAlignmentPlacesTheButton) {
    TCaptionLayoutFrame frame;
    frame.WindowWidth = 400;
    frame.CaptionText = {100, 5, 250, 25};
    frame.TitleHeight = 30;
    frame.MenuBarHeight = 20;
    frame.BorderLeft = 4;
    frame.BorderRight = 6;
    frame.MenuBarMargin = 2;
    struct Case {
        int align;
        bool rightToLeft;
        PixelRect expected;
    } cases[] = {
        {0, false, {10, 3, 26, 17}},
        {1, false, {390, 3, 406, 17}},
        {2, false, {74, 3, 90, 17}},
        {8, false, {74, 3, 90, 17}},
        {3, false, {260, 3, 276, 17}},
        {9, false, {260, 3, 276, 17}},
        {MenuBarAlign, false, {382, 33, 398, 47}}, // 400 - 10 - 6 - 2; (20 - 14) / 2 + 30
        {MenuBarAlign, true, {16, 33, 32, 47}},    // 10 + 4 + 2
    };
    for (const auto& c : cases) {
        frame.RightToLeft = c.rightToLeft;
        PixelRect r{-1, -1, -1, -1};
        ASSERT_TRUE(CaptionButtonBounds(Slot(c.align, 10, 3), frame, r)) << c.align;
        EXPECT_EQ(r, c.expected) << c.align;
    }
    PixelRect kept{1, 2, 3, 4};
    EXPECT_FALSE(CaptionButtonBounds(Slot(5, 10, 3), frame, kept));
    EXPECT_EQ(kept, (PixelRect{1, 2, 3, 4})) << "an unknown alignment places nothing";
}

// A 300-wide window, borders 4 and 6, title 24; the caption measures 60 x 16 and sits left at 12.
TitleLayoutInput Window(int width = 300) {
    TitleLayoutInput input;
    input.WindowWidth = width;
    input.Metrics = {4, 24, 6, 5, 0};
    input.Caption.TextShift = 12;
    input.Caption.TextRightClip = 50;
    input.TextWidth = 60;
    input.TextHeight = 16;
    return input;
}

TEST(CaptionButtonLayout, TitlePlanFollowsTheWindowWidth) {
    const std::vector<CaptionButtonSlot> buttons{
        Slot(1, 22, 4), // close, from the right edge
        Slot(1, 40, 4), // maximize, further in
        Slot(0, 6, 4),  // icon, from the left
        Slot(3, 2, 4),  // after the caption text
    };
    const TitlePlan narrow = LayOutTitle(Window(300), buttons);
    EXPECT_EQ(narrow.CaptionText, (PixelRect{16, 4, 76, 20})); // (24 - 16) / 2 from the top
    ASSERT_EQ(narrow.Buttons.size(), 4u);
    EXPECT_EQ(narrow.Buttons[0], (PixelRect{278, 4, 294, 18}));
    EXPECT_EQ(narrow.Buttons[1], (PixelRect{260, 4, 276, 18}));
    EXPECT_EQ(narrow.Buttons[2], (PixelRect{6, 4, 22, 18}));
    EXPECT_EQ(narrow.Buttons[3], (PixelRect{78, 4, 94, 18}));
    EXPECT_EQ(narrow.RightButtonsLeft, 278);

    const TitlePlan wide = LayOutTitle(Window(500), buttons);
    EXPECT_EQ(wide.Buttons[0], (PixelRect{478, 4, 494, 18})) << "the right edge moved with the window";
    EXPECT_EQ(wide.Buttons[2], narrow.Buttons[2]) << "the left side did not";
}

TEST(CaptionButtonLayout, HiddenAndUnplacedButtonsHaveNoRectangle) {
    std::vector<CaptionButtonSlot> buttons{Slot(1, 22, 4), Slot(5, 0, 0), Slot(1, 10, 4)};
    buttons[2].Shown = false;
    const TitlePlan plan = LayOutTitle(Window(), buttons);
    EXPECT_FALSE(plan.Buttons[1].HasArea()) << "alignment 5 places nothing";
    EXPECT_FALSE(plan.Buttons[2].HasArea()) << "a hidden button";
    EXPECT_EQ(plan.RightButtonsLeft, 278) << "only shown buttons count for the right group";
}

TEST(CaptionButtonLayout, APopupCaptionReachesTheRightButtonsOfThisLayout) {
    // Earlier the caption of a popup was widened to the right group of the previous paint; the plan
    // knows the group before it places the caption.
    TitleLayoutInput input = Window(300);
    input.Caption.Popup = true;
    const std::vector<CaptionButtonSlot> buttons{Slot(1, 22, 4), Slot(9, 2, 4)};
    const TitlePlan plan = LayOutTitle(input, buttons);
    EXPECT_EQ(plan.CaptionText.Right, 278 - 5);
    EXPECT_EQ(plan.Buttons[1].Left, 278 - 5 + 2) << "a caption-aligned button follows the widened caption";
}

TEST(CaptionButtonLayout, HitTestReadsThePlan) {
    std::vector<CaptionButtonSlot> buttons{Slot(1, 22, 4), Slot(0, 6, 4)};
    buttons[1].Reacts = false; // a negative action: drawn, never clicked
    const TitlePlan plan = LayOutTitle(Window(), buttons);
    struct Case {
        const char* what;
        int x, y, expected;
    } cases[] = {
        {"inside the close button", 285, 10, 0},      {"its top-left pixel", 278, 4, 0},
        {"one past its right edge", 294, 10, -1},     {"one past its bottom edge", 285, 18, -1},
        {"a button that does not react", 10, 10, -1}, {"the bare title", 150, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionButtonAt(plan, buttons, c.x, c.y), c.expected) << c.what;
}

} // namespace
} // namespace veneer
