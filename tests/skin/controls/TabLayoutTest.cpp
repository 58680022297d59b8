// Where the tab skin draws its strip, page frame and each tab on the four sides, and which face a tab
// shows, without GDI.
#include "skin/controls/TabLayout.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// Bit 0x2 means Bottom on its own but Right once 0x80 is also set, so neither bit can be tested
// alone. The last case adds unrelated high style bits, which must not change the answer.
TEST(TabLayout, TheSideComesFromTheBottomAndVerticalBits) {
    const struct {
        std::uint32_t style;
        TabSide side;
    } cases[] = {{0x0, TabSide::Top},
                 {0x2, TabSide::Bottom},
                 {0x80, TabSide::Left},
                 {0x82, TabSide::Right},
                 {0x50000000 | 0x2, TabSide::Bottom}};
    for (const auto& c : cases)
        EXPECT_EQ(TabSideOfStyle(c.style), c.side) << std::hex << c.style;
}

// The page frame grows the display rectangle by 4 pixels on three sides and by 3 on the side with
// the tabs: for Top, {10, 30, 190, 140} becomes {6, 27, 194, 144}. The strip then fills the window
// from its edge to that frame.
TEST(TabLayout, ThePageFrameAndTheStripMeetOnTheTabsSide) {
    const PixelRect window{0, 0, 200, 150};
    const PixelRect display{10, 30, 190, 140};
    const struct {
        TabSide side;
        PixelRect page, strip;
        TabStripSize drawn;
    } cases[] = {
        {TabSide::Top, {6, 27, 194, 144}, {0, 0, 200, 27}, {200, 27}},
        {TabSide::Bottom, {6, 26, 194, 143}, {0, 143, 200, 150}, {200, 7}},
        {TabSide::Left, {7, 26, 194, 144}, {0, 0, 7, 150}, {150, 7}},
        {TabSide::Right, {6, 26, 193, 144}, {193, 0, 200, 150}, {150, 7}},
    };
    for (const auto& c : cases) {
        const PixelRect page = TabPageFrame(display, c.side);
        EXPECT_EQ(page, c.page) << static_cast<int>(c.side);
        const PixelRect strip = TabStripArea(window, page, c.side);
        EXPECT_EQ(strip, c.strip) << static_cast<int>(c.side);
        // The strip is drawn lying flat and turned afterwards, so side strips swap their measures:
        // the left one, 7 wide and 150 high, is drawn as 150 by 7.
        const TabStripSize drawn = TabStripDrawnSize(strip, c.side);
        EXPECT_EQ(drawn.Width, c.drawn.Width) << static_cast<int>(c.side);
        EXPECT_EQ(drawn.Height, c.drawn.Height) << static_cast<int>(c.side);
    }
    // A display rectangle that leaves no strip draws none.
    EXPECT_FALSE(TabStripArea(window, TabPageFrame({2, 2, 198, 148}, TabSide::Top), TabSide::Top).HasArea());
}

// The strip turned back as RotatePixels turns it: left tabs a quarter left, right tabs a quarter right.
PixelRect TurnedBack(const PixelRect& r, TabSide side, int drawnWidth, int drawnHeight) {
    // A left strip puts the far end of the drawn picture at the top, hence the subtraction from
    // the drawn width; a right strip puts its start there and mirrors the other axis through the
    // drawn height.
    if (side == TabSide::Left) return {r.Top, drawnWidth - r.Right, r.Bottom, drawnWidth - r.Left};
    return {drawnHeight - r.Bottom, r.Left, drawnHeight - r.Top, r.Right};
}

// A round trip: TabInStrip maps a window rectangle into the flat strip and TurnedBack undoes the
// turn. For the left tab the strip is drawn 150 by 27, and {2, 40, 24, 90} must land at {60, 2,
// 110, 24} to come back unchanged.
TEST(TabLayout, TabsOnTheSidesCoverTheirOwnRectangleOnceTheStripIsTurned) {
    const PixelRect window{0, 0, 200, 150};
    const PixelRect tab{2, 40, 24, 90};
    for (const TabSide side : {TabSide::Left, TabSide::Right}) {
        const PixelRect page = TabPageFrame({30, 4, 170, 146}, side);
        const PixelRect strip = TabStripArea(window, page, side);
        const TabStripSize drawn = TabStripDrawnSize(strip, side);
        const PixelRect sideTab = side == TabSide::Left ? tab : PixelRect{176, 40, 198, 90};
        const PixelRect inStrip = TabInStrip(sideTab, side, window, page, drawn.Width);
        const PixelRect back = TurnedBack(inStrip, side, drawn.Width, drawn.Height);
        EXPECT_EQ((PixelRect{back.Left + strip.Left, back.Top, back.Right + strip.Left, back.Bottom}),
                  sideTab)
            << static_cast<int>(side);
    }
    // Top and bottom tabs move one pixel towards the page.
    EXPECT_EQ(TabInStrip(tab, TabSide::Top, window, {}, 200), (PixelRect{2, 41, 24, 91}));
    // The bottom strip starts at the page's lower edge, 128, so 130 becomes 2, and the one-pixel
    // move up towards the page makes it 1.
    EXPECT_EQ(TabInStrip({2, 130, 24, 148}, TabSide::Bottom, window, {0, 0, 200, 128}, 200),
              (PixelRect{2, 1, 24, 19}));
}

// Selected outranks disabled, and disabled outranks hot. A face whose frame the strip lacks falls
// back to the first, as hot (4) does with two frames.
TEST(TabLayout, EachTabShowsTheFaceOfItsState) {
    const struct {
        const char* what;
        TabLook look;
        int frameCount;
        int frame;
    } cases[] = {
        {"normal", {false, false, true}, 5, 1},
        {"selected", {true, false, true}, 5, 2},
        {"selected under the mouse", {true, true, true}, 5, 2},
        {"hot", {false, true, true}, 5, 4},
        {"disabled", {false, true, false}, 5, 3},
        {"selected in a disabled control", {true, false, false}, 5, 2},
        {"hot in a strip of two frames", {false, true, true}, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabFrame(c.look, c.frameCount), c.frame) << c.what;
}

} // namespace
} // namespace veneer
