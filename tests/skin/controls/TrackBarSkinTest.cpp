// Track bars skinned on real windows: the thumb from the strip for the bar's orientation and state, the
// plain thumb without strips, and a thumb dragged by real mouse input moving the position exactly as it
// does unskinned.
#include "tests/skin/controls/ControlSkinFixture.h"
#include "tests/skin/controls/TabRangeTestSkin.h"
#include "tests/harness/RealInput.h"

#include "skin/controls/SkinTrackBar.h"
#include "ui/controls/RangeControls.h"

#include <commctrl.h>

namespace veneer::testing {
namespace {


// Bars are owned by the form, yet the tests delete them themselves, so that bars from one case or
// orientation do not stay on the form at the same place during the next.
class TrackBarSkinTest : public ControlSkinTest {
protected:
    // A failed ASSERT returns only from this helper: the failure is recorded, but the calling test
    // runs on.
    void UseSkin(TabRangeSkinOptions options) { ASSERT_TRUE(LoadTabRangeTestSkin(*FSkinData, options)); }

    TTrackBar* Bar(bool vertical, int x, int y) {
        auto* bar = new TTrackBar(FForm);
        if (vertical) bar->SetOrientation(trVertical);
        bar->SetBounds(x, y, vertical ? 45 : 150, vertical ? 150 : 45);
        bar->SetParent(FForm);
        // The window must exist before the tests send it messages or read its pixels, so it is
        // created here, once the parent is set.
        bar->HandleNeeded();
        return bar;
    }
    void Skin(TTrackBar* bar) {
        auto* skin = new TSkinTrackBar(bar); // freed with the bar
        skin->AttachControl(*bar, {&FHost, FSkinData.get(), nullptr});
    }
};

// Asks the control itself, in client coordinates, so the samples follow the thumb wherever the
// position or a drag has put it. The rectangle stays empty if the message is not answered.
RECT ThumbOf(HWND bar) {
    RECT thumb{};
    SendMessageW(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(TrackBarSkinTest, TheThumbComesFromTheStripForItsOrientationAndState) {
    const COLORREF face = TabRangeFace;
    // Frame 1 is the resting thumb and frame 3 the disabled one, so the centre turns from RGB(100,
    // 40, 10) to RGB(100, 120, 10) when a horizontal bar is disabled.
    const struct {
        const char* what;
        TabRangeSkinOptions options;
        bool vertical;
        bool disabled;
        COLORREF centre;
    } cases[] = {
        {"horizontal", {}, false, false, ThumbHorzColour(1)},
        {"vertical", {}, true, false, ThumbVertColour(1)},
        {"vertical without its strip takes the horizontal one",
         {.WithThumbVert = false},
         true,
         false,
         ThumbHorzColour(1)},
        {"disabled", {}, false, true, ThumbHorzColour(3)},
        {"no strip at all: a plain thumb",
         {.WithThumbHorz = false, .WithThumbVert = false},
         false,
         false,
         face},
    };
    for (const auto& c : cases) {
        UseSkin(c.options);
        TTrackBar* bar = Bar(c.vertical, 10, 10);
        bar->SetPosition(5);
        Skin(bar);
        if (c.disabled) EnableWindow(bar->Handle(), FALSE);
        const PaintedPixels seen(bar->Handle());
        const RECT thumb = ThumbOf(bar->Handle());
        const POINT centre = Centre(thumb);
        EXPECT_EQ(seen.At(centre.x, centre.y), c.centre) << c.what;
        // The strip's key-colour ring shows what the bar drew beneath; the plain thumb has a shadow outline.
        const COLORREF corner = seen.At(thumb.left, thumb.top);
        // The horizontal flag is enough to pick the check: the only case that clears it clears the
        // vertical one too, while the vertical bar without its own strip still borrows the
        // horizontal strip and its ring.
        if (c.options.WithThumbHorz)
            EXPECT_NE(corner, RGB(255, 0, 255)) << c.what;
        else
            EXPECT_EQ(corner, ColorToRGB(FSkinData->ButtonShadowColor)) << c.what;
        delete bar;
    }
}

const RealInput Person;

// Both bars get the same gesture and the unskinned one sets the expected position, so the test
// does not depend on how the control turns 47 pixels into steps.
TEST_F(TrackBarSkinTest, AThumbDraggedByTheMouseMovesThePositionAsUnskinned) {
    UseSkin({});
    for (const bool vertical : {false, true}) {
        TTrackBar* plain = Bar(vertical, 10, 10);
        // A horizontal bar is 150 wide, so the plain one ends at x = 160, just where this one
        // begins, and the two never overlap.
        TTrackBar* skinned = Bar(vertical, 160, 10);
        Skin(skinned);
        // The input is real, so the form has to be in front before the first press or another
        // window could receive it.
        SetForegroundWindow(FForm->Handle());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == FForm->Handle(); }));
        int positions[2] = {};
        COLORREF pressedLook = 0;
        // The order matters: the skinned bar is pressed last, so it is the one holding the focus
        // when its released thumb is checked below.
        for (TTrackBar* bar : {plain, skinned}) {
            POINT grip = Centre(ThumbOf(bar->Handle()));
            ClientToScreen(bar->Handle(), &grip);
            Person.MoveTo(grip);
            Person.Press();
            Person.MoveTo(vertical ? POINT{grip.x, grip.y + 47} : POINT{grip.x + 47, grip.y});
            if (bar == skinned) {
                // Painted while the button is still down, since the pressed frame (2) is gone
                // after Release. The thumb's rectangle is read again because the drag has moved
                // it.
                const PaintedPixels seen(bar->Handle());
                const POINT centre = Centre(ThumbOf(bar->Handle()));
                pressedLook = seen.At(centre.x, centre.y);
            }
            Person.Release();
            // The comparison serves as the index: false stores the plain bar's position in 0, true
            // the skinned one's in 1.
            positions[bar == skinned] = bar->Position();
        }
        const char* orientation = vertical ? "vertical" : "horizontal";
        EXPECT_GT(positions[0], 0) << orientation; // the drag did move the unskinned thumb
        EXPECT_EQ(positions[1], positions[0]) << orientation;
        EXPECT_EQ(pressedLook, vertical ? ThumbVertColour(2) : ThumbHorzColour(2)) << orientation;
        // Released, the thumb shows its resting frame again (the bar kept the focus the press gave it).
        const PaintedPixels after(skinned->Handle());
        const POINT centre = Centre(ThumbOf(skinned->Handle()));
        // Frame 5 is the resting thumb of a focused bar, unlike frame 1, which the first test sees
        // on a bar that was never pressed.
        EXPECT_EQ(after.At(centre.x, centre.y), vertical ? ThumbVertColour(5) : ThumbHorzColour(5))
            << orientation;
        delete plain;
        delete skinned;
    }
}

} // namespace
} // namespace veneer::testing
