// Tab and page controls skinned on real windows: the face of each tab in each state on each side (the
// bottom ones upside down, the side ones turned) and the page frame; selecting a tab with real mouse and
// keyboard input as unskinned; a page control with more tabs than fit, its arrows in the up-down skin.
#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlSkinFixture.h"
#include "tests/skin/controls/TabRangeTestSkin.h"
#include "tests/harness/RealInput.h"

#include "skin/controls/SkinTab.h"
#include "skin/controls/TabLayout.h"
#include "skin/imaging/FrameBlit.h"
#include "ui/controls/TabControls.h"

#include <commctrl.h>

namespace veneer::testing {
namespace {


class TabSkinTest : public ControlSkinTest {
protected:
    void UseSkin(TabRangeSkinOptions options) { ASSERT_TRUE(LoadTabRangeTestSkin(*FSkinData, options)); }

    TTabControl* Tabs(TTabPosition side, int x = 10, int y = 10) {
        auto* control = new TTabControl(FForm);
        control->SetBounds(x, y, 220, 160);
        control->SetTabPosition(side);
        TStringList lines;
        for (const char* line : {"One", "Two", "Three"})
            lines.Add(line);
        control->SetTabs(&lines);
        control->SetParent(FForm);
        control->HandleNeeded();
        control->SetTabIndex(1);
        return control;
    }
    void Skin(TWinControl* control) {
        auto* skin = new TSkinTab(control); // freed with the control
        skin->AttachHandle(control->Handle(), {&FHost, FSkinData.get(), nullptr});
    }
};

RECT TabRect(HWND control, int index) {
    RECT r{};
    SendMessageW(control, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

// A pixel three in from a tab's outer edge (away from the page) and three from its start, clear of the
// caption, and one three in from its inner edge.
struct TabSamples {
    POINT Outer, Inner;
};
TabSamples SamplesOf(const RECT& r, TabSide side) {
    switch (side) {
    case TabSide::Top: return {{r.left + 3, r.top + 3}, {r.left + 3, r.bottom - 2}};
    case TabSide::Bottom: return {{r.left + 3, r.bottom - 4}, {r.left + 3, r.top + 1}};
    case TabSide::Left: return {{r.left + 3, r.top + 3}, {r.right - 3, r.top + 3}};
    case TabSide::Right: return {{r.right - 4, r.top + 3}, {r.left + 2, r.top + 3}};
    }
    return {};
}

POINT CentreOf(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

const RealInput Person;

TEST_F(TabSkinTest, EachTabShowsItsFaceOnEverySideAndThePageItsFrame) {
    UseSkin({});
    const struct {
        TTabPosition position;
        TabSide side;
    } sides[] = {{tpTop, TabSide::Top},
                 {tpBottom, TabSide::Bottom},
                 {tpLeft, TabSide::Left},
                 {tpRight, TabSide::Right}};
    SetForegroundWindow(FForm->Handle());
    for (const auto& s : sides) {
        TTabControl* control = Tabs(s.position);
        Skin(control);
        const HWND window = control->Handle();
        // Tab 1 is selected; the mouse rests on tab 2.
        Person.MoveTo(window, CentreOf(TabRect(window, 2)));
        const PaintedPixels seen(window);
        const struct {
            int tab;
            int frame;
        } tabs[] = {{0, 1}, {1, 2}, {2, 4}};
        for (const auto& t : tabs) {
            const TabSamples at = SamplesOf(TabRect(window, t.tab), s.side);
            // The strip's upper half lies at the outer edge on every side: upside down at the bottom.
            EXPECT_EQ(seen.At(at.Outer.x, at.Outer.y), TabUpperColour(t.frame))
                << "tab " << t.tab << ", side " << static_cast<int>(s.side);
            EXPECT_EQ(seen.At(at.Inner.x, at.Inner.y), TabLowerColour(t.frame))
                << "tab " << t.tab << ", side " << static_cast<int>(s.side);
        }
        RECT display{0, 0, 220, 160};
        SendMessageW(window, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
        const PixelRect page = TabPageFrame(ToPixelRect(display), s.side);
        const POINT centre{(page.Left + page.Right) / 2, (page.Top + page.Bottom) / 2};
        EXPECT_EQ(seen.At(page.Left + 1, centre.y), TabBorderColour) << static_cast<int>(s.side);
        EXPECT_EQ(seen.At(centre.x, page.Bottom - 2), TabBorderColour) << static_cast<int>(s.side);
        EXPECT_NE(seen.At(centre.x, centre.y), TabBorderColour) << "the page itself is the control's";

        // Disabled, the tabs other than the selected one show the disabled face.
        EnableWindow(window, FALSE);
        const PaintedPixels disabled(window);
        const TabSamples first = SamplesOf(TabRect(window, 0), s.side);
        EXPECT_EQ(disabled.At(first.Outer.x, first.Outer.y), TabUpperColour(3)) << static_cast<int>(s.side);
        const TabSamples second = SamplesOf(TabRect(window, 1), s.side);
        EXPECT_EQ(disabled.At(second.Outer.x, second.Outer.y), TabUpperColour(2)) << static_cast<int>(s.side);
        delete control;
    }
}

TEST_F(TabSkinTest, WithoutTheBorderPictureTheTabsAreSkinnedAndThePageIsNot) {
    UseSkin({.WithTabBorder = false});
    TTabControl* control = Tabs(tpTop);
    Skin(control);
    const PaintedPixels seen(control->Handle());
    const TabSamples at = SamplesOf(TabRect(control->Handle(), 0), TabSide::Top);
    EXPECT_EQ(seen.At(at.Outer.x, at.Outer.y), TabUpperColour(1));
    EXPECT_EQ(seen.BoundsOf(TabBorderColour), RECT{});
}

TEST_F(TabSkinTest, TheMouseAndTheKeyboardSelectTabsAsUnskinned) {
    UseSkin({});
    TTabControl* plain = Tabs(tpTop, 10, 10);
    TTabControl* skinned = Tabs(tpTop, 10, 180);
    FForm->SetClientHeight(360);
    Skin(skinned);
    SetForegroundWindow(FForm->Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == FForm->Handle(); }));
    for (TTabControl* control : {plain, skinned}) {
        int changes = 0;
        control->OnChange = [&](TObject*) { ++changes; };
        const char* which = control == skinned ? "skinned" : "unskinned";
        Person.MoveTo(control->Handle(), CentreOf(TabRect(control->Handle(), 2)));
        Person.Click();
        EXPECT_EQ(control->TabIndex(), 2) << which;
        Person.Key(VK_LEFT);
        Person.Key(VK_LEFT);
        EXPECT_EQ(control->TabIndex(), 0) << which;
        EXPECT_EQ(changes, 3) << which;
        control->OnChange = nullptr;
    }
    const PaintedPixels seen(skinned->Handle());
    const TabSamples selected = SamplesOf(TabRect(skinned->Handle(), 0), TabSide::Top);
    EXPECT_EQ(seen.At(selected.Outer.x, selected.Outer.y), TabUpperColour(2));
}

TEST_F(TabSkinTest, APageControlWithMoreTabsThanFitScrollsItsRowAroundItsSkinnedArrows) {
    UseSkin({.WithUpDown = true});
    auto* pages = new TPageControl(FForm);
    pages->SetBounds(10, 10, 200, 120);
    pages->SetParent(FForm);
    for (int i = 0; i < 10; ++i) {
        auto* sheet = new TTabSheet(pages);
        sheet->SetCaption("Page " + std::to_string(i));
        sheet->SetPageControl(pages);
    }
    pages->HandleNeeded();
    pages->SetActivePageIndex(0);
    Skin(pages);
    SetForegroundWindow(FForm->Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == FForm->Handle(); }));
    const HWND window = pages->Handle();
    const HWND arrows = FindWindowExW(window, nullptr, UPDOWN_CLASSW, nullptr);
    ASSERT_NE(arrows, nullptr);
    ASSERT_TRUE(IsWindowVisible(arrows));
    RECT arrowsRect;
    GetWindowRect(arrows, &arrowsRect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&arrowsRect), 2);
    const POINT arrowsCentre = CentreOf(arrowsRect);

    // The first tab shown (the control gives the tabs scrolled out of sight an empty rectangle).
    const auto firstShown = [&] {
        for (int i = 0; i < 10; ++i)
            if (const RECT r = TabRect(window, i); r.right > r.left) return i;
        return -1;
    };
    const auto expectRow = [&](int selected, const char* what) {
        const PaintedPixels seen(window);
        const int first = firstShown();
        ASSERT_GE(first, 0) << what;
        const TabSamples at = SamplesOf(TabRect(window, first), TabSide::Top);
        EXPECT_EQ(seen.At(at.Outer.x, at.Outer.y), TabUpperColour(first == selected ? 2 : 1)) << what;
        // Under the arrows lies the control's own paint, not the strip.
        const COLORREF underArrows = seen.At(arrowsCentre.x, arrowsCentre.y);
        EXPECT_NE(underArrows, TabRangeFace) << what;
        for (int frame = 1; frame <= 5; ++frame) {
            EXPECT_NE(underArrows, TabUpperColour(frame)) << what;
            EXPECT_NE(underArrows, TabLowerColour(frame)) << what;
        }
        // The arrows themselves: the up-down skin's left and right faces, each with its glyph.
        const PaintedPixels arrowsSeen(arrows);
        const int half = arrowsSeen.Width() / 2, middle = arrowsSeen.Height() / 2;
        EXPECT_EQ(arrowsSeen.At(1, 1), UpDownFaceColour(1)) << what;
        EXPECT_EQ(arrowsSeen.At(half / 2, middle), UpDownGlyphColour(1)) << what;
        EXPECT_EQ(arrowsSeen.At(half + 1, 1), UpDownFaceColour(5)) << what;
        EXPECT_EQ(arrowsSeen.At(half + half / 2, middle), UpDownGlyphColour(5)) << what;
    };
    expectRow(0, "before scrolling");
    // The right arrow scrolls the row by one tab.
    Person.MoveTo(window, POINT{arrowsRect.right - 3, arrowsCentre.y});
    Person.Click();
    EXPECT_EQ(firstShown(), 1);
    expectRow(0, "scrolled");
}

} // namespace
} // namespace veneer::testing
