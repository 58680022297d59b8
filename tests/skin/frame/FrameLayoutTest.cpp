// The skinned frame's geometry: where each part lies, the client rectangle, the row rule of the
// non-client hit test and the placement of the caption text.
#include "skin/frame/FrameLayout.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

constexpr FrameMetrics Metrics{4, 30, 5, 6, 19}; // left, title, right, bottom, menu bar

TEST(FrameLayoutTest, PartsTileTheWindowAroundTheClientArea) {
    const FrameLayout layout = LayOutFrame(Metrics, 200, 100);
    EXPECT_EQ(layout.LeftBorder, (PixelRect{0, 0, 4, 100}));
    EXPECT_EQ(layout.RightBorder, (PixelRect{195, 0, 200, 100}));
    EXPECT_EQ(layout.TitleBar, (PixelRect{4, 0, 195, 30}));
    EXPECT_EQ(layout.MenuBar, (PixelRect{4, 30, 195, 49}));
    EXPECT_EQ(layout.BottomBorder, (PixelRect{4, 94, 195, 100}));
    EXPECT_EQ(layout.Client, (PixelRect{4, 49, 195, 94}));
    EXPECT_EQ(ClientInside(Metrics, {100, 50, 300, 150}), (PixelRect{104, 99, 295, 144}));
}

TEST(FrameLayoutTest, HitRowsBelowTheTopThreeAreTitleThenMenu) {
    struct Case {
        int system, y, expected;
    } cases[] = {
        {HitNowhere, 10, HitCaption}, {HitCaption, 10, HitCaption}, {HitNowhere, 30, HitCaption},
        {HitNowhere, 31, HitMenu},    {HitCaption, 45, HitMenu},    {HitNowhere, 3, HitNowhere},
        {HitCaption, 0, HitCaption},  {12 /* HTTOP */, 10, 12},     {1 /* HTCLIENT */, 40, 1},
        // The window keeps WS_CAPTION: the system's caption parts and menu bar are where the skin's
        // title and bar are not.
        {HitClose, 10, HitCaption},   {HitMaxButton, 35, HitMenu},  {HitSystemMenu, 2, HitCaption},
        {HitMenu, 12, HitCaption},    {HitHelp, 20, HitCaption},    {HitMinButton, 40, HitMenu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameHitTest(c.system, c.y, 30), c.expected) << "system " << c.system << " y " << c.y;
}

TEST(FrameLayoutTest, CaptionPlacementByAlignment) {
    const PixelRect title{4, 0, 204, 30}; // 200 wide
    CaptionPlacement p;
    p.TextShift = 12;
    p.TextRightClip = 40;
    p.TextBackLeft = 3;
    p.TextBackRight = 5;
    p.TextShiftVert = -3; // half of it, truncated toward zero: -1
    struct Case {
        const char* name;
        int alignment;
        bool rightToLeft;
        int textWidth;
        PixelRect expected;
    } cases[] = {
        {"left", 0, false, 50, {16, 6, 74, 22}},
        {"centred", 1, false, 50, {75, 6, 133, 22}},
        {"right", 2, false, 50, {106, 6, 164, 22}},
        {"other", 7, false, 50, {4, 6, 62, 22}},
        {"right to left wins", 0, true, 50, {106, 6, 164, 22}},
        {"too long: cut at the clip", 0, false, 300, {16, 6, 164, 22}},
    };
    for (const Case& c : cases) {
        p.TextAlignment = c.alignment;
        p.RightToLeft = c.rightToLeft;
        EXPECT_EQ(PlaceCaption(title, c.textWidth, 16, p), c.expected) << c.name;
    }
}

TEST(FrameLayoutTest, APopupCaptionIsNotCutButReachesTheButtons) {
    const PixelRect title{4, 0, 204, 30};
    CaptionPlacement p;
    p.TextRightClip = 40;
    p.Popup = true;
    p.RightButtonsLeft = 150;
    EXPECT_EQ(PlaceCaption(title, 50, 16, p).Right, 145); // widened to 5 before the buttons
    EXPECT_EQ(PlaceCaption(title, 300, 16, p).Right, 304); // never cut at the clip
}

TEST(FrameLayoutTest, MessageBoxWidthFitsTheCaption) {
    CaptionPlacement p;
    p.TextShift = 10;
    p.TextRightClip = 20;
    p.TextBackLeft = 1;
    p.TextBackRight = 2;
    EXPECT_EQ(MessageBoxWidthForCaption(13, 4, Metrics, p), (13 + 7) * 4 + 4 + 5 + 10 + 20 + 1 + 2);
}

} // namespace
} // namespace veneer
