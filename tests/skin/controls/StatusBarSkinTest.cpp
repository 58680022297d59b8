// Status bars and size grips skinned on real windows: each panel from the StatusBarEdges frame of its
// bevel (the last one reaching the bar's edge), the text in the skin's panel colour and alignment, the
// simple panel, plain 3D lines without the picture, the grip; the bar's colour given back on switch-off;
// a dialog's size-grip window painted from the skin and a plain scroll bar left alone.
#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinSizer.h"
#include "skin/controls/SkinStatusBar.h"
#include "skin/discovery/ControlDiscovery.h"
#include "skin/discovery/ControlKind.h"
#include "ui/controls/StatusBars.h"
#include "ui/graphics/Font.h"

#include <commctrl.h>

#include <memory>

namespace veneer::testing {
namespace {

constexpr int BarWidth = 280;
constexpr int BarHeight = 22;
// Has to differ from TestButtonFace, or the colour test below could not tell a replaced colour
// from a kept one.
constexpr TColor BarColour = RGB(3, 120, 3);

// Adds two helpers to the control-skin fixture. A test loads the skin data, builds a bar with
// PlaceBar, attaches with Skin and then samples a PaintedPixels of the bar's window.
class StatusBarSkinTest : public ControlSkinTest {
protected:
    // Makes one panel per bevel, each 60 wide with the text "ab", so panel n starts near x = 60 *
    // n. The tests' fixed sample points, such as 55 and 115, rely on that width and on the text
    // being short.
    TStatusBar* PlaceBar(std::initializer_list<TStatusPanelBevel> bevels) {
        auto* bar = Place<TStatusBar>(0, 100, BarWidth, BarHeight);
        for (TStatusPanelBevel bevel : bevels) {
            TStatusPanel* panel = bar->Panels()->Add();
            panel->SetWidth(60);
            panel->SetBevel(bevel);
            panel->SetText("ab");
        }
        bar->UpdatePanels();
        return bar;
    }
    // The bar is the skin's owner, so deleting the bar also ends the skin and no pointer is handed
    // back. The replace-colour flag is not passed here; tests that need it attach by themselves.
    static void Skin(TStatusBar* bar, TSkinData* skinData, TestSkinHost& host) {
        (new TSkinStatusBar(bar))->AttachControl(*bar, {&host, skinData, nullptr});
    }
};

TEST_F(StatusBarSkinTest, PanelsShowTheirBevelsFrameTheLastReachesTheEdgeAndTheGripSits) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    TStatusBar* bar = PlaceBar({pbLowered, pbRaised, pbNone});
    // The two grip points below mean nothing unless the bar really has a grip, so this stops the
    // test first.
    ASSERT_TRUE(GetWindowLongPtrW(bar->Handle(), GWL_STYLE) & SBARS_SIZEGRIP);
    Skin(bar, FSkinData.get(), FHost);
    const PaintedPixels pixels(bar->Handle());
    const int w = pixels.Width(), h = pixels.Height(); // the bar docks: its size is its parent's choice
    // Frames 1, 2 and 3 stand for lowered, raised and flat. With a bar 280 wide, w - 20 is 260,
    // far beyond x = 180 where the third panel's own width would end, so frame 3 there shows the
    // panel was stretched.
    const struct {
        const char* what;
        int x, y;
        COLORREF expected;
    } points[] = {
        {"lowered panel", 55, 2, StatusEdgeColour(1)},
        {"raised panel", 115, 2, StatusEdgeColour(2)},
        {"flat last panel, past its own width", w - 20, 2, StatusEdgeColour(3)},
        {"the grip in the corner", w - 1 - GripSize / 2, h - 1 - GripSize / 2, GripColour(5)},
        {"the grip's key colour shows the panel", w - 1 - GripSize, h - 2, StatusEdgeColour(3)},
    };
    for (const auto& p : points)
        EXPECT_EQ(pixels.At(p.x, p.y), p.expected) << p.what;
    // BoundsOf gives an empty rectangle when the colour is nowhere, so right > left means that
    // some text was drawn.
    const RECT text = pixels.BoundsOf(StatusTextColour);
    EXPECT_GT(text.right, text.left) << "the panel text is in the skin's colour";
    EXPECT_LT(text.left, 60) << "from the first panel";
}

TEST_F(StatusBarSkinTest, TextFollowsAlignmentAndReadingOrder) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    const struct {
        const char* what;
        TAlignment alignment;
        TBiDiMode bidi;
        bool onTheRight;
    } cases[] = {
        {"left", taLeftJustify, bdLeftToRight, false},
        {"right", taRightJustify, bdLeftToRight, true},
        {"left in a right-to-left panel", taLeftJustify, bdRightToLeft, true},
        {"right in a right-to-left panel", taRightJustify, bdRightToLeft, false},
    };
    // The first panel is widened to 120, which puts its middle at 60: text starting beyond 60 sits
    // on the right. Right-to-left reading swaps the sides, so left alignment lands on the right.
    for (const auto& c : cases) {
        TStatusBar* bar = PlaceBar({pbLowered, pbLowered});
        bar->Panels()->Items(0)->SetWidth(120);
        bar->Panels()->Items(0)->SetAlignment(c.alignment);
        bar->Panels()->Items(0)->SetBiDiMode(c.bidi);
        // PlaceBar updated the panels while they were still 60 wide, so the changes made since
        // then need another update.
        bar->UpdatePanels();
        Skin(bar, FSkinData.get(), FHost);
        const PaintedPixels pixels(bar->Handle());
        const RECT text = pixels.BoundsOf(StatusTextColour);
        EXPECT_EQ(text.left > 60, c.onTheRight) << c.what << ": text from " << text.left;
        // The second panel also says "ab", so a left edge under 120 shows that the leftmost text
        // found belongs to the first panel.
        EXPECT_LT(text.left, 120) << c.what;
        // Takes its skin along, so the next case starts without a bar left over from this one.
        delete bar;
    }
}

TEST_F(StatusBarSkinTest, ASimpleBarIsOneLoweredPanelAndPlainLinesStandInForThePicture) {
    {
        SCOPED_TRACE("simple, with the picture");
        ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
        TStatusBar* bar = PlaceBar({pbRaised});
        bar->SetSimplePanel(true);
        Skin(bar, FSkinData.get(), FHost);
        const PaintedPixels pixels(bar->Handle());
        // The only panel is raised, yet frame 1 is expected: in simple mode the panel's own bevel
        // and its "ab" are both ignored.
        EXPECT_EQ(pixels.At(pixels.Width() / 2, 2), StatusEdgeColour(1));
        EXPECT_EQ(pixels.BoundsOf(StatusTextColour), RECT{}) << "an empty text draws a space";
        delete bar;
    }
    {
        SCOPED_TRACE("panels, without the picture");
        ASSERT_TRUE(LoadBarTestSkin(*FSkinData, {.WithEdges = false}));
        TStatusBar* bar = PlaceBar({pbLowered, pbRaised, pbNone});
        Skin(bar, FSkinData.get(), FHost);
        const PaintedPixels pixels(bar->Handle());
        RECT lowered{};
        // Asks the control for the rectangle of part 0, the first panel. Its right and bottom are
        // exclusive, hence the - 1 in the samples, and the offset of 5 keeps them away from the
        // corners.
        SendMessageW(bar->Handle(), SB_GETRECT, 0, reinterpret_cast<LPARAM>(&lowered));
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
        EXPECT_EQ(pixels.At(lowered.left + 5, lowered.top), shadow) << "lowered: top";
        EXPECT_EQ(pixels.At(lowered.left + 5, lowered.bottom - 1), light) << "lowered: bottom";
        EXPECT_EQ(pixels.At(lowered.left + 5, lowered.top + 1), BarFace) << "inside";
        RECT raised{};
        SendMessageW(bar->Handle(), SB_GETRECT, 1, reinterpret_cast<LPARAM>(&raised));
        // A raised panel swaps the two colours: light along the top, shadow down the right side.
        EXPECT_EQ(pixels.At(raised.left + 5, raised.top), light) << "raised: top";
        EXPECT_EQ(pixels.At(raised.right - 1, raised.top + 5), shadow) << "raised: right";
        delete bar;
    }
}

// Switching off gives the bar's colour back, also when a colour was asked to be replaced without skin
// data to take one from (the base attach once gave back colour 0, black).
TEST_F(StatusBarSkinTest, TheBarsColourIsGivenBackOnSwitchOff) {
    const struct {
        const char* what;
        bool replaceColor;
        bool withSkinData;
        TColor whileSkinned;
    } cases[] = {
        {"colour replaced", true, true, TestButtonFace},
        {"colour not replaced", false, true, BarColour},
        {"replace asked, no skin data", true, false, BarColour},
    };
    for (const auto& c : cases) {
        TStatusBar* bar = PlaceBar({pbLowered});
        bar->SetColor(BarColour);
        auto* skin = new TSkinStatusBar(bar);
        skin->AttachControl(*bar,
                            {&FHost, c.withSkinData ? FSkinData.get() : nullptr, nullptr, c.replaceColor});
        EXPECT_EQ(bar->Color(), c.whileSkinned) << c.what;
        // A refresh between attaching and restoring must not disturb the saved colour. In the
        // first case the bar is TestButtonFace by now, and saving again here would make that the
        // colour given back.
        skin->SkinChanged();
        skin->RestoreControl();
        EXPECT_EQ(bar->Color(), BarColour) << c.what << ", after switching off";
        // The skin goes before the bar because the bar owns it; deleting the bar first would
        // already have freed it.
        delete skin;
        delete bar;
    }
}

TEST_F(ControlSkinTest, ADialogsSizeGripIsPaintedFromTheSkinAndAPlainScrollBarIsLeftAlone) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    HWND grip = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, 100, 100, 20,
                                20, FForm->Handle(), nullptr, nullptr, nullptr);
    HWND scroll = CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 150, 120,
                                  17, FForm->Handle(), nullptr, nullptr, nullptr);
    // The kind a dialog's raw child of that class is given.
    const TControlSkinKind kind = RawWindowSkinKind(L"ScrollBar", GetWindowLongPtrW(grip, GWL_STYLE));
    // Created without an owner, so the unique_ptr alone frees the skin.
    std::unique_ptr<TSkinControl> gripSkin(CreateControlSkin(kind, nullptr));
    ASSERT_NE(dynamic_cast<TSkinSizer*>(gripSkin.get()), nullptr);
    gripSkin->AttachHandle(grip, {&FHost, FSkinData.get(), nullptr});
    {
        // The window is 20 by 20, so 19 is its last row and column, and the grip's centre is
        // counted back from there.
        const PaintedPixels pixels(grip);
        EXPECT_EQ(pixels.At(0, 10), BarShadow) << "frame";
        EXPECT_EQ(pixels.At(19, 19), BarShadow) << "frame";
        EXPECT_EQ(pixels.At(3, 3), BarFace) << "inside";
        EXPECT_EQ(pixels.At(19 - GripSize / 2, 19 - GripSize / 2), GripColour(5)) << "grip";
    }

    // Taken before any skin is attached, as the reference for the comparison below.
    const PaintedPixels before(scroll);
    // Uses the grip's kind on purpose: the same skin class is put on a plain scroll bar, and has
    // to tell from the window that it should not paint it.
    std::unique_ptr<TSkinControl> scrollSkin(CreateControlSkin(kind, nullptr));
    scrollSkin->AttachHandle(scroll, {&FHost, FSkinData.get(), nullptr});
    const PaintedPixels after(scroll);
    // Samples every third pixel along row 8, the middle of the 17-pixel height, and stops at the
    // first difference.
    for (int x = 0; x < after.Width(); x += 3)
        ASSERT_EQ(after.At(x, 8), before.At(x, 8)) << "the scroll bar paints itself, x " << x;
    // Both skins are freed while their windows still exist, so they detach from live windows
    // instead of going through the window-gone state.
    scrollSkin.reset();
    gripSkin.reset();
    DestroyWindow(scroll);
    DestroyWindow(grip);
}

} // namespace
} // namespace veneer::testing
