// Where the items of a skinned menu bar lie for a band as it is: the first item's place by the skin's
// element, items side by side in either direction, hidden and empty items, and the hit test on the plan.
#include "skin/menus/MenuBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace veneer {
namespace {

TEST(MenuBarLayout, FirstItemPlaceByElement) {
    struct Case {
        const char* what;
        MenuBarElementMargins element;
        bool rightToLeft;
        int bandWidth;
        int expected;
    } cases[] = {
        {"no picture", {false, 30, 40}, false, 200, 6},
        {"no picture, right to left", {false, 30, 40}, true, 200, 6},
        {"left margin + 4", {true, 30, 40}, false, 200, 34},
        {"right to left: right margin + 8", {true, 30, 40}, true, 200, 48},
        {"band narrower than the place", {true, 30, 40}, false, 20, 12},
        {"band exactly as wide", {true, 30, 40}, false, 34, 34},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarFirstItemX(c.element, c.rightToLeft, c.bandWidth), c.expected) << c.what;
}

// A band at (4, 30) of 300 x 20 with a plain colour: the first item starts at x 4 + 6.
constexpr PixelRect Band{4, 30, 304, 50};

TEST(MenuBarLayout, ItemsRunSideBySideSkippingHiddenOnes) {
    const std::vector<MenuBarItemSlot> items{{true, 30}, {false, 50}, {true, 0}, {true, 20}};
    const std::vector<PixelRect> plan = LayOutMenuBar(Band, {}, false, items);
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0], (PixelRect{10, 30, 50, 49})) << "caption 30 + padding 10, one row short of the band";
    EXPECT_FALSE(plan[1].HasArea()) << "hidden: no room taken";
    EXPECT_EQ(plan[2], (PixelRect{50, 30, 50, 49})) << "no caption: no width";
    EXPECT_EQ(plan[3], (PixelRect{50, 30, 80, 49}));
}

TEST(MenuBarLayout, RightToLeftRunsFromTheRightEnd) {
    const std::vector<MenuBarItemSlot> items{{true, 30}, {true, 20}};
    const std::vector<PixelRect> plan = LayOutMenuBar(Band, {true, 10, 12}, true, items);
    // First place 12 + 8 = 20 from the band's right end (band x 300 - 20 = 280, window x 284).
    EXPECT_EQ(plan[0], (PixelRect{244, 30, 284, 49}));
    EXPECT_EQ(plan[1], (PixelRect{214, 30, 244, 49}));
}

TEST(MenuBarLayout, HitTestReadsThePlan) {
    const std::vector<MenuBarItemSlot> items{{true, 30}, {true, 0}, {true, 20}};
    const std::vector<PixelRect> plan = LayOutMenuBar(Band, {}, false, items);
    struct Case {
        const char* what;
        int x, y, expected;
    } cases[] = {
        {"first item", 10, 30, 0},
        {"its last column", 49, 40, 0},
        {"second captioned item", 50, 40, 2},
        {"past the items", 90, 40, -1},
        {"the band's last row", 20, 49, -1},
        {"above the band", 20, 29, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarItemAt(plan, items, c.x, c.y), c.expected) << c.what;
}

TEST(MenuBarLayout, MdiButtonsSitAtTheFarEndCentredInTheBand) {
    struct Case {
        const char* what;
        bool rightToLeft;
        int xCoord;
        PixelRect expected;
    } cases[] = {
        // Band right end 304, margin 6: left edge 304 - 6 - 20; (20 - 14) / 2 = 3 below the band's top.
        {"left to right, from the right end", false, 20, {278, 33, 294, 47}},
        {"a larger XCoord lies further left", false, 60, {238, 33, 254, 47}},
        {"right to left, from the left end", true, 20, {30, 33, 46, 47}}, // 4 + 6 + 20
    };
    for (const Case& c : cases)
        EXPECT_EQ(MdiButtonOnMenuBar(Band, 6, c.rightToLeft, c.xCoord, 16, 14), c.expected) << c.what;
}

TEST(MenuBarLayout, ItemsStopShortOfTheMdiButtons) {
    // Three MDI buttons 16 wide at XCoord 60, 40, 20 (the strip of a skin 192 pixels wide, a = 16).
    std::vector<PixelRect> buttons;
    for (int xCoord : {60, 40, 20})
        buttons.push_back(MdiButtonOnMenuBar(Band, 0, false, xCoord, 16, 14));
    EXPECT_EQ(MdiButtonsReach(Band, false, buttons), 60);
    EXPECT_EQ(MdiButtonsReach(Band, false, {}), 0);
    std::vector<PixelRect> mirrored;
    for (int xCoord : {60, 40, 20})
        mirrored.push_back(MdiButtonOnMenuBar(Band, 0, true, xCoord, 16, 14));
    EXPECT_EQ(MdiButtonsReach(Band, true, mirrored), 76) << "right to left: to the far button's right edge";

    // Items of 90 each (caption 80) from x 6: the third would end at 276, past 300 - 60 = 240.
    const std::vector<MenuBarItemSlot> items{{true, 80}, {true, 80}, {true, 80}, {true, 10}};
    const std::vector<PixelRect> plan = LayOutMenuBar(Band, {}, false, items, 60);
    EXPECT_EQ(plan[1], (PixelRect{100, 30, 190, 49}));
    EXPECT_FALSE(plan[2].HasArea()) << "would run under the buttons";
    EXPECT_FALSE(plan[3].HasArea()) << "items after it are not placed either";
    EXPECT_TRUE(LayOutMenuBar(Band, {}, false, items)[2].HasArea()) << "without MDI buttons the item fits";

    const std::vector<PixelRect> leftward = LayOutMenuBar(Band, {}, true, items, 76);
    // From 300 - 6 = 294 leftwards: 204..294, 114..204, then 24..114 reaches into the first 76.
    EXPECT_EQ(leftward[1], (PixelRect{118, 30, 208, 49}));
    EXPECT_FALSE(leftward[2].HasArea());
}

} // namespace
} // namespace veneer
