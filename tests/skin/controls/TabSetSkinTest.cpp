// Tab sets skinned on real windows: each tab shown in its face, upside down, where the tab set lays it
// out (a tab too wide for the room left skipped, the next one drawn); selecting with real mouse and
// keyboard input as unskinned; the scroller of a row with more tabs than fit in the up-down skin; without
// the Tabs picture the tab set paints itself.
#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlSkinFixture.h"
#include "tests/skin/controls/TabRangeTestSkin.h"
#include "tests/harness/RealInput.h"

#include "skin/controls/SkinTab31.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/TabSet.h"

namespace veneer::testing {
namespace {


class TabSetSkinTest : public ControlSkinTest {
protected:
    void UseSkin(TabRangeSkinOptions options) { ASSERT_TRUE(LoadTabRangeTestSkin(*FSkinData, options)); }

    TTabSet* TabSet(int y, std::initializer_list<const char*> captions) {
        auto* tabs = new TTabSet(FForm);
        tabs->SetBounds(10, y, 250, 21);
        TStringList lines;
        for (const char* caption : captions)
            lines.Add(caption);
        tabs->SetTabs(&lines);
        tabs->SetParent(FForm);
        tabs->SetTabStop(true);
        tabs->HandleNeeded();
        return tabs;
    }
    void Skin(TTabSet* tabs) {
        auto* skin = new TSkinTab31(tabs); // freed with the tab set
        skin->AttachControl(*tabs, {&FHost, FSkinData.get(), nullptr});
    }
};

const RealInput Person;

TEST_F(TabSetSkinTest, EachTabShowsItsFaceUpsideDownWhereTheTabSetLaysItOut) {
    UseSkin({});
    // The second caption is too wide for the room its predecessor leaves; the third still fits.
    TTabSet* tabs = TabSet(10, {"One", "A caption far too wide for what this row leaves", "Three"});
    tabs->SetTabIndex(2);
    Skin(tabs);
    const std::vector<TTabSetTab> shown = tabs->VisibleTabs();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(shown[1].Index, 2);
    ASSERT_EQ(shown[1].Left, shown[0].Right);
    const PaintedPixels seen(tabs->Handle());
    for (const TTabSetTab& tab : shown) {
        const int frame = tab.Index == 2 ? 2 : 1;
        // The tabs hang from the top: the strip's upper half at their lower, outer edge.
        EXPECT_EQ(seen.At(tab.Left + 2, seen.Height() - 3), TabUpperColour(frame)) << tab.Index;
        EXPECT_EQ(seen.At(tab.Left + 2, 2), TabLowerColour(frame)) << tab.Index;
    }
    EXPECT_EQ(seen.At(shown[1].Right + 4, 10), TabRangeFace) << "the rest of the row is the face";
}

TEST_F(TabSetSkinTest, TheMouseAndTheKeyboardSelectTabsAsUnskinned) {
    UseSkin({});
    TTabSet* plain = TabSet(10, {"One", "Two", "Three"});
    TTabSet* skinned = TabSet(50, {"One", "Two", "Three"});
    Skin(skinned);
    SetForegroundWindow(FForm->Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == FForm->Handle(); }));
    for (TTabSet* tabs : {plain, skinned}) {
        const char* which = tabs == skinned ? "skinned" : "unskinned";
        const TTabSetTab third = tabs->VisibleTabs()[2];
        Person.ClickAt(tabs->Handle(), POINT{(third.Left + third.Right) / 2, 10});
        EXPECT_EQ(tabs->TabIndex(), 2) << which;
        Person.Key(VK_LEFT);
        EXPECT_EQ(tabs->TabIndex(), 1) << which;
    }
    const PaintedPixels seen(skinned->Handle());
    const TTabSetTab second = skinned->VisibleTabs()[1];
    EXPECT_EQ(seen.At(second.Left + 2, seen.Height() - 3), TabUpperColour(2));
}

TEST_F(TabSetSkinTest, TheScrollerOfARowWithMoreTabsThanFitShowsTheUpDownSkinAndStillScrolls) {
    UseSkin({.WithUpDown = true});
    TTabSet* tabs = TabSet(10, {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth"});
    Skin(tabs);
    PumpQueued();
    TUpDown* scroller = tabs->Scroller();
    ASSERT_TRUE(scroller->Visible() && scroller->HandleAllocated());
    const HWND arrows = scroller->Handle();
    const auto expectFaces = [&](int left, int right, const char* what) {
        const PaintedPixels seen(arrows);
        const int half = seen.Width() / 2, middle = seen.Height() / 2;
        EXPECT_EQ(seen.At(1, 1), UpDownFaceColour(left)) << what;
        EXPECT_EQ(seen.At(half / 2, middle), UpDownGlyphColour(left)) << what;
        EXPECT_EQ(seen.At(half + 1, 1), UpDownFaceColour(right)) << what;
        EXPECT_EQ(seen.At(half + half / 2, middle), UpDownGlyphColour(right)) << what;
    };
    expectFaces(1, 5, "at rest");
    // The right button held down shows pressed, and moves the row on by one tab.
    RECT client;
    GetClientRect(arrows, &client);
    const LPARAM right = MAKELPARAM(client.right * 3 / 4, client.bottom / 2);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, right);
    expectFaces(1, 6, "right held down");
    SendMessageW(arrows, WM_LBUTTONUP, 0, right);
    PumpQueued();
    EXPECT_EQ(tabs->FirstIndex(), 1);
    expectFaces(1, 5, "let go");
}

TEST_F(TabSetSkinTest, WithoutTheTabsPictureTheTabSetPaintsItself) {
    UseSkin({.WithTabs = false});
    TTabSet* tabs = TabSet(10, {"One", "Two"});
    tabs->SetTabIndex(0);
    const PaintedPixels before(tabs->Handle());
    Skin(tabs);
    const PaintedPixels after(tabs->Handle());
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << ", " << y;
}

} // namespace
} // namespace veneer::testing
