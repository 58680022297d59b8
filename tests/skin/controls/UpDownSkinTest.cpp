// Up-downs skinned on real windows: each button's face and arrow from the skin's strips for its state,
// in both orientations; the plain buttons when the skin has no strips; an up-down inside an edit found
// and skinned by the edit's skin, one pixel in from its edges.
#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinEdit.h"
#include "skin/controls/SkinUpDown.h"

#include <commctrl.h>

#include <vector>

namespace veneer::testing {
namespace {

// Creates real up-down windows, attaches skins to them and reads back the painted pixels.
// RawUpDown makes the window, Skin attaches to it, and ExpectFrames captures it and compares what
// SeeButton samples with the colours of the expected frame numbers. Mouse input is sent as
// messages, and pixels are captured while the button is still down, since the release puts the
// normal faces back. Skins gather in FSkins and are freed when the test ends.
constexpr int Long = 30;  // along the two buttons
constexpr int Short = 20; // across them

class UpDownSkinTest : public ControlSkinTest {
protected:
    // The sizes swap with the orientation, so the two buttons share the 30 pixels of Long either
    // way and each gets 15.
    HWND RawUpDown(HWND parent, bool horizontal, int x = 10, int y = 10) {
        return CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE | (horizontal ? UDS_HORZ : 0),
                               x, y, horizontal ? Long : Short, horizontal ? Short : Long, parent, nullptr,
                               nullptr, nullptr);
    }
    TSkinUpDown* Skin(HWND upDown) {
        auto* skin = new TSkinUpDown(nullptr);
        skin->AttachHandle(upDown, {&FHost, FSkinData.get(), nullptr});
        // The list takes ownership here; a test that deletes a skin itself must also take it off
        // the list.
        FSkins.push_back(skin);
        return skin;
    }
    void TearDown() override {
        // The skins were attached with pointers to the fixture's host and skin data, so they are
        // deleted before the base class tears down.
        for (TSkinControl* skin : FSkins)
            delete skin;
        ControlSkinTest::TearDown();
    }
    std::vector<TSkinControl*> FSkins;
};

// A point well inside the first or second button of an up-down of `size`.
POINT InButton(SIZE size, bool horizontal, int button) {
    // Quarter points stay clear of the cut and the borders: over a length of 30 they are 7 and 22,
    // either side of 15.
    if (horizontal) return {button == 0 ? size.cx / 4 : size.cx * 3 / 4, size.cy / 2};
    return {size.cx / 2, button == 0 ? size.cy / 4 : size.cy * 3 / 4};
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// What one button shows: its face near a corner, its arrow's centre, and the arrow's key-colour ring.
struct ButtonSeen {
    COLORREF Face, Glyph, GlyphRing;
};

ButtonSeen SeeButton(const PaintedPixels& pixels, bool horizontal, int button) {
    // The button's box (the first half is the smaller); the glyph is centred in it at its own size.
    const int length = horizontal ? pixels.Width() : pixels.Height();
    // Halving rounds down and the second button takes the rest, so a length of 21 gives 10 and 11,
    // as in the layout.
    const int start = button == 0 ? 0 : length / 2;
    const int extent = button == 0 ? length / 2 : length - length / 2;
    const int left = horizontal ? start : 0, top = horizontal ? 0 : start;
    const int width = horizontal ? extent : pixels.Width(), height = horizontal ? pixels.Height() : extent;
    const int glyphLeft = left + (width - UpDownGlyphWidth) / 2;
    const int glyphTop = top + (height - UpDownGlyphHeight) / 2;
    // The face is read one pixel in from the corner, the glyph at its middle, and the ring at the
    // glyph's top left pixel, where the key colour must let the face through.
    return {pixels.At(left + 1, top + 1),
            pixels.At(glyphLeft + UpDownGlyphWidth / 2, glyphTop + UpDownGlyphHeight / 2),
            pixels.At(glyphLeft, glyphTop)};
}

void ExpectFrames(HWND upDown, bool horizontal, int firstFrame, int secondFrame) {
    // One capture serves both buttons, so they are judged in the same state.
    const PaintedPixels pixels(upDown);
    const int frames[] = {firstFrame, secondFrame};
    for (int button = 0; button < 2; ++button) {
        SCOPED_TRACE(button == 0 ? "first button" : "second button");
        const ButtonSeen seen = SeeButton(pixels, horizontal, button);
        EXPECT_EQ(seen.Face, UpDownFaceColour(frames[button]));
        EXPECT_EQ(seen.Glyph, UpDownGlyphColour(frames[button]));
        EXPECT_EQ(seen.GlyphRing, seen.Face) << "the glyph's key colour shows the face";
    }
}

TEST_F(UpDownSkinTest, ThePressedButtonShowsItsPressedFrameInBothOrientations) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    // A press moves just the pressed button one frame on, from 1 to 2 or from 5 to 6; the other
    // keeps its normal frame.
    const struct {
        const char* what;
        bool horizontal;
        int button;
        int first, second; // frames while pressed
    } cases[] = {
        {"vertical, up pressed", false, 0, 2, 5},
        {"vertical, down pressed", false, 1, 1, 6},
        {"horizontal, left pressed", true, 0, 2, 5},
        {"horizontal, right pressed", true, 1, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND upDown = RawUpDown(FForm->Handle(), c.horizontal);
        Skin(upDown);
        ExpectFrames(upDown, c.horizontal, 1, 5);
        const POINT at = InButton(ClientSize(upDown), c.horizontal, c.button);
        // SendMessageW returns after the window has handled the press, so the next capture already
        // shows it. The coordinates are relative to the client area.
        SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ExpectFrames(upDown, c.horizontal, c.first, c.second);
        SendMessageW(upDown, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        ExpectFrames(upDown, c.horizontal, 1, 5);
        // Disabling must change both buttons, whichever one was pressed before.
        EnableWindow(upDown, FALSE);
        ExpectFrames(upDown, c.horizontal, 3, 7);
        // The window goes before its skin object, which stays in FSkins until TearDown.
        DestroyWindow(upDown);
    }
}

TEST_F(UpDownSkinTest, WithoutStripsThePlainButtonsAreDrawn) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData, {.WithUpDown = false}));
    HWND upDown = RawUpDown(FForm->Handle(), false);
    Skin(upDown);
    const POINT down = InButton(ClientSize(upDown), false, 1);
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    // Captured between press and release, so that the lower button is still drawn pressed when its
    // face is read.
    const PaintedPixels pixels(upDown);
    SendMessageW(upDown, WM_LBUTTONUP, 0, MAKELPARAM(down.x, down.y));
    // Buttons (0, 0, w, 15) and (0, 15, w, 30); the arrows point from (w / 2, 5) and (w / 2, 20).
    const int w = ClientSize(upDown).cx, x = w / 2;
    // The fixed y values below hold only for a client height of 30, so any other height stops the
    // test here.
    ASSERT_EQ(ClientSize(upDown).cy, Long);
    // Each button is 15 high with its middle at 7, and the arrow starts two above that, at 5 and
    // at 15 + 5 = 20. The up arrow has its tip on that first row and widens to three pixels either
    // side at 8; the down arrow runs the other way and ends in its tip at 23.
    const struct {
        const char* what;
        int x, y;
        COLORREF expected;
    } points[] = {
        {"up button outline", 0, 7, BarDarkShadow}, {"up button face", 2, 3, BarFace},
        {"up arrow tip", x, 5, BarDarkShadow},      {"up arrow wing", x + 3, 8, BarDarkShadow},
        {"beside the up arrow", x + 3, 5, BarFace}, {"pressed down button face", 2, 26, BarShadow},
        {"down arrow tip", x, 23, BarDarkShadow},   {"down button outline", w - 1, 20, BarDarkShadow},
    };
    for (const auto& p : points)
        EXPECT_EQ(pixels.At(p.x, p.y), p.expected) << p.what;
    DestroyWindow(upDown);
}

TEST_F(UpDownSkinTest, AnUpDownInsideAnEditIsSkinnedByTheEditOnePixelIn) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"5", WS_CHILD | WS_VISIBLE, 10, 10, 100, 36,
                                FForm->Handle(), nullptr, nullptr, nullptr);
    // The up-down is a child of the edit, not of the form, which is how the edit's skin comes
    // across it. No skin is attached to it by hand.
    HWND upDown = RawUpDown(edit, false, 70, 0);
    auto* editSkin = new TSkinEdit(nullptr);
    editSkin->AttachHandle(edit, {&FHost, FSkinData.get(), nullptr});
    FSkins.push_back(editSkin);
    // Attaching registers the edit's skin alone; the up-down's appears only after a paint.
    ASSERT_EQ(FHost.Skins.size(), 1u);
    // RDW_UPDATENOW makes the paint happen inside this call, so the count can be checked straight
    // after it.
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_EQ(FHost.Skins.size(), 2u) << "the edit's paint found the up-down";
    EXPECT_EQ(FHost.Skins[1]->Handle(), upDown);

    const PaintedPixels pixels(upDown);
    const int w = pixels.Width(), h = pixels.Height();
    // The outermost pixel on each side must keep the plain face colour. The skinned buttons fill
    // the rest, from (1, 1) to (w - 2, h - 2).
    const struct {
        const char* what;
        int x, y;
        COLORREF expected;
    } points[] = {
        {"left ring", 0, 5, BarFace},
        {"top ring", 5, 0, BarFace},
        {"right ring", w - 1, 5, BarFace},
        {"bottom ring", 5, h - 1, BarFace},
        {"up button", 1, 1, UpDownFaceColour(1)},
        {"down button", w - 2, h - 2, UpDownFaceColour(5)},
    };
    for (const auto& p : points)
        EXPECT_EQ(pixels.At(p.x, p.y), p.expected) << p.what;
    delete editSkin; // frees the up-down's skin, which it owns here
    // The deleted edit skin is still listed, and TearDown would delete it a second time.
    FSkins.clear();
    // Both skins must have left the host's list, the up-down's along with the edit's.
    EXPECT_TRUE(FHost.Skins.empty());
    DestroyWindow(edit);
}

} // namespace
} // namespace veneer::testing
