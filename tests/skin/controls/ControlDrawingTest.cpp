// The shared drawing helpers on memory DCs: the fast path for a skin's own picture gives the same pixels
// as filling the face and drawing the frame transparent, and a transparent face shows the skin's face
// colour through its key-colour pixels on a real button.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/SkinButtons.h"
#include "skin/imaging/ScratchPicture.h"
#include "ui/controls/Buttons.h"

namespace veneer::testing {
namespace {

// Pixels of a ScratchPicture's corner, as COLORREF.
COLORREF PixelOf(const ScratchPicture& picture, int x, int y) {
    GdiFlush();
    const DWORD p = picture.Surface().Pixels()[y * picture.Surface().Width() + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

TEST_F(ControlSkinTest, FramesOnTheFaceMatchFaceFillAndTransparentDraw) {
    TSkinData transparent(nullptr);
    ASSERT_TRUE(LoadControlTestSkin(transparent, {.TransparentFaces = true}));
    TDataSkinButton& buttons = *transparent.Buttons();
    ASSERT_EQ(buttons.Trans, 1);
    const TColor face = transparent.ButtonFaceColor;
    // Stretched and shrunk targets, a mark strip with its key ring, frames from the middle of the strips.
    const struct {
        const char* what;
        RECT rect;
        bool mark;
        int frame;
        bool keyAtCorner; // a shrunk frame may drop its key-colour corner
    } cases[] = {
        {"face at its own size", {0, 0, 20, 20}, false, 3, true},
        {"face stretched", {2, 1, 37, 26}, false, 5, true},
        {"face shrunk", {0, 0, 9, 7}, false, 1, false},
        {"mark at its own size", {3, 4, 16, 17}, true, 5, true},
        {"mark stretched", {1, 1, 27, 20}, true, 12, true},
    };
    for (const auto& c : cases) {
        ScratchPicture reference(40, 30);
        FillFace(reference.Dc(), RECT{0, 0, 40, 30}, face);
        if (c.mark)
            DrawGlyphFrame(reference.Dc(), c.rect, buttons.CheckImage, c.frame, buttons.CheckFrameCount);
        else
            DrawElement(reference.Dc(), c.rect, buttons, c.frame, 5);
        ScratchPicture fast(40, 30);
        FillFace(fast.Dc(), RECT{0, 0, 40, 30}, face);
        if (c.mark)
            DrawGlyphFrameOnFace(fast, c.rect, buttons.CheckImage, c.frame, buttons.CheckFrameCount, face);
        else
            DrawElementOnFace(fast, c.rect, buttons, c.frame, 5, face);
        int differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                differing += PixelOf(reference, x, y) != PixelOf(fast, x, y);
        EXPECT_EQ(differing, 0) << c.what;
        // And the key colour really was left out, not copied.
        if (c.keyAtCorner) {
            EXPECT_EQ(PixelOf(fast, c.rect.left, c.rect.top), TestButtonFace) << c.what;
        }
    }
}

TEST_F(ControlSkinTest, TransparentFaceShowsTheSkinFaceColourOnAButton) {
    TSkinData transparent(nullptr);
    ASSERT_TRUE(LoadControlTestSkin(transparent, {.TransparentFaces = true}));
    auto* button = Place<TButton>(10, 10, 20, 20); // the frame's own size: no stretching
    auto* skin = new TSkinButton(button);
    skin->AttachControl(&FHost, &transparent, false, nullptr);
    const PaintedPixels painted(button->Handle());
    EXPECT_EQ(painted.At(0, 0), TestButtonFace);
    EXPECT_EQ(painted.At(1, 0), ButtonFrameColour(1));
    delete skin;
}

TEST(ControlCaption, DrawsOnePixelAboveTheCentreAndLeavesTheDcAsItWas) {
    ScratchPicture picture(100, 40);
    const HDC dc = picture.Dc();
    const RECT whole{0, 0, 100, 40};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const ScopedTextColor black(dc, RGB(0, 0, 0));
    const int mode = GetBkMode(dc);
    DrawCaption(dc, whole, DT_CENTER, L"Mm");
    EXPECT_EQ(GetBkMode(dc), mode);

    RECT measured = whole;
    DrawTextW(dc, L"Mm", 2, &measured, DT_CENTER | DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS);
    const int textHeight = measured.bottom - measured.top;
    const int textWidth = measured.right - measured.left;
    // Ink only inside the box the caption was given: centred across, one pixel above the vertical centre.
    const RECT box{(100 - textWidth) / 2, (40 - textHeight) / 2 - 1, (100 - textWidth) / 2 + textWidth,
                   (40 - textHeight) / 2 - 1 + textHeight};
    int inside = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            if (PixelOf(picture, x, y) == RGB(255, 255, 255)) continue;
            const POINT p{x, y};
            (PtInRect(&box, p) ? inside : outside)++;
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace veneer::testing
