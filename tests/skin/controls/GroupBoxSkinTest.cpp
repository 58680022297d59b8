// Group boxes skinned on real windows: the rounded line in the skin's shadow colour over the control's
// etched frame, the caption set into the line on a face-coloured band, and the colour given back.
#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinGroupBox.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/graphics/Font.h"

namespace veneer::testing {
namespace {

constexpr COLORREF Shadow = RGB(10, 90, 30);
constexpr COLORREF CaptionColour = RGB(120, 0, 140);
constexpr int BoxWidth = 160;
constexpr int BoxHeight = 80;

class GroupBoxSkinTest : public ControlSkinTest {
protected:
    void SetUp() override {
        ControlSkinTest::SetUp();
        FSkinData->ButtonShadowColor = Shadow;
    }

    TGroupBox* PlaceGroupBox(const char* caption) {
        auto* box = Place<TGroupBox>(10, 10, BoxWidth, BoxHeight);
        box->SetCaption(caption);
        box->Font()->SetHeight(13); // a 13-pixel cell: the line goes at 13 / 2 - 1 = 5
        box->Font()->SetColor(CaptionColour);
        return box;
    }
};

// The group box leaves its inside to WM_ERASEBKGND, which a WM_PAINT with a DC in wParam does not
// send: both are sent here, the erase as a double-buffered control sends it to itself (the skinned
// control is double-buffered).
struct ErasedAndPainted : PaintedPixels {
    explicit ErasedAndPainted(HWND window) : PaintedPixels(BoxWidth, BoxHeight) {
        SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(Dc()), reinterpret_cast<LPARAM>(Dc()));
        SendMessageW(window, WM_PAINT, reinterpret_cast<WPARAM>(Dc()), 0);
    }
};

TEST_F(GroupBoxSkinTest, TheRoundedLineReplacesTheEtchedFrame) {
    auto* box = PlaceGroupBox("0");
    {
        HDC dc = GetDC(box->Handle());
        HGDIOBJ old = SelectObject(dc, box->Font()->Handle());
        SIZE zero{};
        GetTextExtentPoint32W(dc, L"0", 1, &zero);
        SelectObject(dc, old);
        ReleaseDC(box->Handle(), dc);
        ASSERT_EQ(zero.cy, 13) << "the font this test relies on";
    }
    (new TSkinGroupBox(box))->AttachControl(*box, {&FHost, FSkinData.get(), nullptr, true});
    const ErasedAndPainted painted(box->Handle());

    const struct {
        const char* what;
        int x, y;
        COLORREF expected;
    } pixels[] = {
        {"top line", 100, 5, Shadow},
        {"above the top line", 100, 4, TestButtonFace},
        {"below the top line (the etch's second row)", 100, 6, TestButtonFace},
        {"left line", 1, 40, Shadow},
        {"left of the left line", 0, 40, TestButtonFace},
        {"inside the left line", 2, 40, TestButtonFace},
        {"right line", BoxWidth - 2, 40, Shadow},
        {"right of the right line", BoxWidth - 1, 40, TestButtonFace},
        {"inside the right line", BoxWidth - 3, 40, TestButtonFace},
        {"bottom line", 80, BoxHeight - 2, Shadow},
        {"below the bottom line", 80, BoxHeight - 1, TestButtonFace},
        {"inside the bottom line", 80, BoxHeight - 3, TestButtonFace},
        {"the middle, as the control painted it", 80, 40, TestButtonFace},
        {"the line just before the caption", 8, 5, Shadow},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(painted.At(p.x, p.y), p.expected) << p.what << " at " << p.x << ", " << p.y;
}

TEST_F(GroupBoxSkinTest, TheCaptionSitsOnAFaceBandThatCutsTheLine) {
    auto* box = PlaceGroupBox("0000");
    (new TSkinGroupBox(box))->AttachControl(*box, {&FHost, FSkinData.get(), nullptr, true});
    const ErasedAndPainted painted(box->Handle());

    // The caption's ink: whatever in the caption's rows is neither face nor line (anti-aliased or not).
    RECT ink{BoxWidth, BoxHeight, 0, 0};
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < BoxWidth; ++x) {
            const COLORREF c = painted.At(x, y);
            if (c == TestButtonFace || c == Shadow) continue;
            ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                   std::max<LONG>(ink.bottom, y + 1)};
        }
    ASSERT_LT(ink.left, ink.right) << "no caption drawn";
    EXPECT_GE(ink.left, 9);
    EXPECT_LE(ink.left, 11);
    EXPECT_EQ(painted.BoundsOf(CaptionColour).left >= 9, true) << "the caption is in the font's colour";
    // Along the line's row the band hides the line under the whole caption.
    for (int x = 9; x < ink.right; ++x)
        EXPECT_NE(painted.At(x, 5), Shadow) << "line under the caption at x = " << x;
    EXPECT_EQ(painted.At(ink.right + 2, 5), Shadow) << "the line after the caption";
}

TEST_F(GroupBoxSkinTest, TheSkinsEdgeAndLabelPicturesReplaceTheLineAndTheBand) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData, {.WithGroupBox = true}));
    auto* box = PlaceGroupBox("0000");
    (new TSkinGroupBox(box))->AttachControl(*box, {&FHost, FSkinData.get(), nullptr, true});
    SIZE caption{};
    {
        HDC dc = GetDC(box->Handle());
        HGDIOBJ old = SelectObject(dc, box->Font()->Handle());
        GetTextExtentPoint32W(dc, L"0000", 4, &caption);
        SelectObject(dc, old);
        ReleaseDC(box->Handle(), dc);
    }
    const int plateLeft = 9 - 3, plateRight = 9 + caption.cx + 4; // the label's shifts: 3 and 4
    const auto expect = [&](int frame) {
        const ErasedAndPainted painted(box->Handle());
        // The edge picture over the control from the line's row down: two pixels of edge, see-through inside.
        const struct {
            const char* what;
            int x, y;
            COLORREF expected;
        } pixels[] = {
            {"left edge", 0, 40, GroupEdgeColour(frame)},
            {"left edge, inner pixel", 1, 40, GroupEdgeColour(frame)},
            {"inside the edge", 2, 40, TestButtonFace},
            {"right edge", BoxWidth - 1, 40, GroupEdgeColour(frame)},
            {"bottom edge", 80, BoxHeight - 2, GroupEdgeColour(frame)},
            {"top edge after the caption", plateRight + 5, 6, GroupEdgeColour(frame)},
            {"above the top edge", plateRight + 5, 4, TestButtonFace},
            {"the label before the caption", plateLeft, 1, GroupLabelColour(1)},
            {"the label after the caption", plateRight - 1, 1, GroupLabelColour(1)},
            {"left of the label", plateLeft - 1, 1, TestButtonFace},
            {"the label covers the edge", plateLeft + 1, 6, GroupLabelColour(1)},
        };
        for (const auto& p : pixels)
            EXPECT_EQ(painted.At(p.x, p.y), p.expected) << p.what << " at " << p.x << ", " << p.y;
        EXPECT_EQ(painted.BoundsOf(BarShadow), (RECT{0, 0, 0, 0})) << "no rounded line";
    };
    {
        SCOPED_TRACE("enabled");
        expect(1);
    }
    EnableWindow(box->Handle(), FALSE);
    {
        SCOPED_TRACE("disabled");
        expect(2);
    }
    // The edge is kept between paints: a new size draws it anew, not the old one.
    box->SetBounds(box->Left(), box->Top(), BoxWidth - 30, BoxHeight);
    const ErasedAndPainted narrower(box->Handle());
    EXPECT_EQ(narrower.At(BoxWidth - 31, 40), GroupEdgeColour(2)) << "the right edge where it now is";
    EXPECT_NE(narrower.At(BoxWidth - 1, 40), GroupEdgeColour(2)) << "none where it was";
}

TEST_F(GroupBoxSkinTest, SwitchingOffGivesTheColourBack) {
    auto* box = PlaceGroupBox("Group");
    box->SetColor(RGB(1, 100, 1));
    auto* skin = new TSkinGroupBox(box);
    skin->AttachControl(*box, {&FHost, FSkinData.get(), nullptr, true});
    EXPECT_EQ(box->Color(), FSkinData->ButtonFaceColor);
    skin->RestoreControl();
    EXPECT_EQ(box->Color(), TColor(RGB(1, 100, 1)));
    // And the control paints itself again with no skin line left over.
    delete skin;
    const ErasedAndPainted painted(box->Handle());
    EXPECT_EQ(painted.BoundsOf(Shadow), (RECT{0, 0, 0, 0}));
    EXPECT_EQ(painted.At(80, 40), RGB(1, 100, 1));
}

} // namespace
} // namespace veneer::testing
