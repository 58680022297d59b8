// The control-skin list with real skins on real controls: each skin listed once, the skins of windows
// that are gone purged, everything given back when the list is freed, and the hot button's tracker.
#include "skin/controls/SkinButtons.h"
#include "skin/discovery/ControlSkinList.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Messages.h"
#include "ui/controls/Panels.h"
#include "ui/menus/ToolBars.h"

#include "tests/skin/discovery/DiscoveryFixture.h"

namespace veneer::testing {
namespace {

using ControlSkinListTest = DiscoveryTest;

TEST_F(ControlSkinListTest, ASkinIsListedOnceAndTakenOffFromTheEnd) {
    TForm& form = NewForm();
    TButton& button = Place<TButton>(form);
    // The test deletes this skin itself further down, while the button is still alive.
    auto* skin = new TSkinButton(&button);
    skin->AttachControl(button, {&FSkins, &FData, &FCanvas}); // registers itself
    // Attaching has already listed the skin, so this second call must answer true without adding
    // an entry: the count stays at 1.
    EXPECT_TRUE(FSkins.AddControlSkin(skin)) << "already listed";
    EXPECT_EQ(FSkins.Count(), 1);
    EXPECT_EQ(FSkins.FindControlSkin(button.Handle()), skin);
    // The lookup goes by window handle, and a handle with no listed skin gives null, even that of
    // the button's own form.
    EXPECT_EQ(FSkins.FindControlSkin(form.Handle()), nullptr);

    FSkins.SetHotControl(skin);
    delete skin; // a skin freed with its control takes itself off, and is no longer the hot button
    EXPECT_TRUE(FSkins.Empty());
    EXPECT_EQ(FSkins.HotControl(), nullptr);
}

// These buttons are bare windows with no component behind them, so their skins are owned by
// FFormSkin. Its component count therefore shows whether a purged skin was really freed or just
// dropped from the list.
TEST_F(ControlSkinListTest, SkinsOfDestroyedWindowsArePurgedAndTheOthersStay) {
    TForm& form = NewForm();
    const auto button = [&](int top) {
        return CreateWindowExW(0, L"BUTTON", L"Raw", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, top, 80, 25,
                               form.Handle(), nullptr, nullptr, nullptr);
    };
    const HWND gone = button(10), kept = button(40);
    TControlDiscovery(&FFormSkin, &form, &FData, FSkins, FHandlers, &FCanvas).SkinChildWindows(form.Handle());
    ASSERT_EQ(FSkins.Count(), 2);
    // Looked up before the window goes, because the next check reads the skin's state through this
    // pointer. A dead skin stays allocated until PurgeDeadControlSkins runs; after that call the
    // pointer must not be used.
    TSkinControl* goneSkin = FSkins.FindControlSkin(gone);
    DestroyWindow(gone); // WM_NCDESTROY passes the skin
    ASSERT_EQ(goneSkin->SkinState(), TControlSkinState::WindowGone);
    FSkins.PurgeDeadControlSkins();
    EXPECT_EQ(FSkins.Count(), 1);
    EXPECT_EQ(FFormSkin.ComponentCount(), 1) << "the purged skin was freed";
    EXPECT_NE(FSkins.FindControlSkin(kept), nullptr);
}

TEST_F(ControlSkinListTest, FreeingRestoresEverySkinAndTakesBackOnlyOurToolBarHandler) {
    TForm& form = NewForm();
    auto& panel = Place<TPanel>(form);
    // Colour, window procedure and WindowProc are all noted before the skin attaches. A skin can
    // hook messages at either of the last two levels, so both are compared after the list is
    // freed.
    const TColor colour = panel.Color();
    const LONG_PTR procedure = GetWindowLongPtrW(panel.Handle(), GWLP_WNDPROC);
    const TWndMethod windowProc = panel.WindowProc;
    (new TSkinButton(&panel))->AttachControl(panel, {&FSkins, &FData, &FCanvas, true});
    ASSERT_EQ(panel.Color(), FData.ButtonFaceColor);

    // Tool bars: a skin whose control is a tool bar; one face handler is ours, the other the program's.
    auto& ours = Place<TToolBar>(form);
    auto& theirs = Place<TToolBar>(form);
    bool theirsCalled = false;
    // Assigned before InstallToolBarFace, so the install meets a bar that already has a handler
    // and has to leave it in place.
    theirs.OnCustomDrawButton = [&](TToolBar*, TToolButton*, TCustomDrawState, bool&) {
        theirsCalled = true;
    };
    FHandlers.Bind(&FData, form.Handle(), [] { return true; });
    FHandlers.InstallToolBarFace(ours);
    FHandlers.InstallToolBarFace(theirs);
    ASSERT_TRUE(ours.OnCustomDrawButton);
    (new TSkinControl(&ours))->AttachControl(ours, {&FSkins, &FData, &FCanvas});
    (new TSkinControl(&theirs))->AttachControl(theirs, {&FSkins, &FData, &FCanvas});

    // The face object tells FreeControlSkins which tool bar handlers were installed by FHandlers;
    // the handler on the other bar does not match it and stays.
    FSkins.FreeControlSkins(FHandlers.ToolBarFaceObject());
    EXPECT_TRUE(FSkins.Empty());
    EXPECT_EQ(panel.Color(), colour);
    EXPECT_EQ(GetWindowLongPtrW(panel.Handle(), GWLP_WNDPROC), procedure);
    EXPECT_TRUE(panel.WindowProc == windowProc);
    // The skin was constructed with the panel as its owner, so zero components means it was freed,
    // not merely detached.
    EXPECT_EQ(panel.ComponentCount(), 0);
    EXPECT_FALSE(ours.OnCustomDrawButton);
    ASSERT_TRUE(theirs.OnCustomDrawButton);
    // A handler that is set could still be the wrong one, so it is called and the flag in the
    // program's lambda shows whose it is.
    bool defaultDraw = true;
    theirs.OnCustomDrawButton(&theirs, nullptr, {}, defaultDraw);
    EXPECT_TRUE(theirsCalled);
}

// Both panels take their colour from FData when their skins attach. Changing FData alone does not
// repaint them; SkinChanged has to pass the news to each of the two.
TEST_F(ControlSkinListTest, ANewSkinReachesEverySkinOnTheList) {
    TForm& form = NewForm();
    auto& first = Place<TPanel>(form);
    auto& second = Place<TPanel>(form);
    for (TPanel* panel : {&first, &second})
        (new TSkinButton(panel))->AttachControl(*panel, {&FSkins, &FData, &FCanvas, true});
    FData.ButtonFaceColor = RGB(0x12, 0x34, 0x56); // as a load of another skin would
    FSkins.SkinChanged();
    EXPECT_EQ(first.Color(), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(second.Color(), RGB(0x12, 0x34, 0x56));
}

TEST_F(ControlSkinListTest, TheTrackerEndsTheHotStateOnlyWhenTheCursorHasLeftTheButton) {
    TForm& form = NewForm();
    TButton& button = Place<TButton>(form);
    Discover(form);
    TSkinControl* skin = FSkins.FindControlSkin(button.Handle());
    ASSERT_NE(skin, nullptr);
    // The message is sent directly, so the hot state does not depend on where the real cursor is.
    SendMessageW(button.Handle(), CM_MOUSEENTER, 0, 0);
    ASSERT_EQ(FSkins.HotControl(), skin);
    ASSERT_TRUE(skin->MouseBits() & MouseState::Hot);

    const RECT r = skin->ScreenRect();
    // Points are in screen coordinates. For a button 90 wide whose left edge is at 100, this
    // middle is at 145 and the point used below, 5 past the right edge, is at 195.
    FSkins.TrackHotControl({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_EQ(FSkins.HotControl(), skin);
    EXPECT_TRUE(skin->MouseBits() & MouseState::Hot);

    FSkins.TrackHotControl({r.right + 5, r.top});
    EXPECT_EQ(FSkins.HotControl(), nullptr);
    EXPECT_FALSE(skin->MouseBits() & MouseState::Hot) << "the button got CM_MOUSELEAVE";
    // The point lies on the button's corner, yet the answer is true: with no hot control, any
    // cursor position counts as outside.
    EXPECT_TRUE(FSkins.CursorOutsideHotControl({r.left, r.top})) << "no hot button";
}

} // namespace
} // namespace veneer::testing
