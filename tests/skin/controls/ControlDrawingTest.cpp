// The shared drawing helpers on memory DCs: the fast path for a skin's own picture gives the same pixels
// as filling the face and drawing the frame transparent, and a transparent face shows the skin's face
// colour through its key-colour pixels on a real button.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/SkinButtons.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/imaging/SkinKeyColor.h"
#include "ui/controls/Buttons.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/ImageList.h"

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

// Two 12 x 10 frames of pixels that differ from their neighbours, with key-colour holes at the corners
// and inside, so a pixel taken from the wrong place or a key pixel copied shows.
void FillPatternedStrip(TBitmap& strip) {
    strip.SetPixelFormat(pf24bit);
    strip.SetSize(24, 10);
    for (int y = 0; y < 10; ++y) {
        std::uint8_t* row = strip.ScanLine(y);
        for (int x = 0; x < 24; ++x) {
            const int local = x % 12;
            const bool hole = (local < 2 && y < 2) || (local == 6 && y == 5) || (local > 9 && y > 8);
            const COLORREF colour = hole ? SkinKeyColor : RGB(20 * local + 5, 25 * y + 3, x < 12 ? 60 : 200);
            row[3 * x] = GetBValue(colour), row[3 * x + 1] = GetGValue(colour),
                    row[3 * x + 2] = GetRValue(colour);
        }
    }
}

TEST_F(ControlSkinTest, AnElementOverAPictureGivesTheTransparentDrawsPixels) {
    TDataSkinObject element("Element");
    FillPatternedStrip(element.Image);
    element.Trans = 1;
    TBitmap withPalette;
    withPalette.Assign(element.Image);
    withPalette.SetPixelFormat(pf8bit);
    const PixelRect margins{3, 2, 4, 3};
    const struct {
        const char* what;
        RECT rect;
        PixelRect margins;
        int tile;
        bool palette;
    } cases[] = {
        {"at its own size", {4, 3, 16, 13}, margins, 0, false},
        {"stretched", {2, 1, 39, 27}, margins, 0, false},
        {"stretched, centre tiled", {2, 1, 39, 27}, margins, 1, false},
        {"shrunk below its margins", {5, 5, 11, 9}, margins, 0, false},
        {"partly outside the picture", {-7, -4, 33, 40}, margins, 1, false},
        {"margins larger than the frame", {3, 2, 30, 25}, {30, 20, 25, 15}, 0, false},
        {"from a strip with a palette", {2, 1, 39, 27}, margins, 1, true},
    };
    for (const auto& c : cases) {
        element.LeftWidth = c.margins.Left, element.TopHeight = c.margins.Top;
        element.RightWidth = c.margins.Right, element.BottomHeight = c.margins.Bottom;
        element.Tile = c.tile;
        if (c.palette) element.Image.Assign(withPalette);
        // The reference: the element drawn opaque by GDI onto the key colour; what is not key shows.
        ScratchPicture reference(40, 30);
        FillFace(reference.Dc(), RECT{0, 0, 40, 30}, SkinKeyColor);
        // Cut to the rectangle: the last tiles of a tiled centre run past it.
        IntersectClipRect(reference.Dc(), c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        element.Trans = 0;
        DrawElement(reference.Dc(), c.rect, element, 2, 2);
        SelectClipRgn(reference.Dc(), nullptr); // the thread lends the picture's DC again
        element.Trans = 1;
        ScratchPicture over(40, 30);
        FillFace(over.Dc(), RECT{0, 0, 40, 30}, TestButtonFace);
        DrawElementOver(over, c.rect, element, 2, 2);
        int differing = 0, shown = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const COLORREF drawn = PixelOf(reference, x, y);
                differing += (drawn == SkinKeyColor ? TestButtonFace : drawn) != PixelOf(over, x, y);
                shown += PixelOf(over, x, y) != TestButtonFace;
            }
        EXPECT_EQ(differing, 0) << c.what;
        EXPECT_GT(shown, 0) << c.what << ": the element was drawn";
    }
}

TEST_F(ControlSkinTest, TransparentFaceShowsTheSkinFaceColourOnAButton) {
    TSkinData transparent(nullptr);
    ASSERT_TRUE(LoadControlTestSkin(transparent, {.TransparentFaces = true}));
    auto* button = Place<TButton>(10, 10, 20, 20); // the frame's own size: no stretching
    auto* skin = new TSkinButton(button);
    skin->AttachControl(*button, {&FHost, &transparent, nullptr});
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

TEST(ControlIconText, PlacesTheIconByAlignmentAndLeavesNoIconItCannotShow) {
    TImageList images(nullptr);
    images.SetSize(16, 16);
    TBitmap red;
    red.SetPixelFormat(pf24bit);
    red.SetSize(16, 16);
    red.Canvas().Brush().SetColor(static_cast<TColor>(RGB(255, 0, 0)));
    red.Canvas().FillRect(RECT{0, 0, 16, 16});
    images.Add(red, nullptr);
    const struct {
        const char* what;
        int width;
        int alignment;
        int index;
        LONG iconLeft; // -1: no icon drawn
    } cases[] = {
        {"left", 100, 0, 0, 2},
        {"centre", 100, 1, 0, (100 - 16) / 2},
        {"right", 100, 2, 0, 100 - 16 - 2},
        {"centre never closer than 2 to the left", 18, 1, 0, 2},
        {"no image index", 100, 0, -1, -1},
        {"icon as wide as the rectangle", 16, 0, 0, -1},
    };
    for (const auto& c : cases) {
        ScratchPicture picture(120, 24);
        const RECT whole{0, 0, 120, 24};
        FillRect(picture.Dc(), &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawIconText(picture.Dc(), RECT{0, 0, c.width, 24}, c.alignment, L"", c.index, images.Handle(), true);
        LONG left = -1, top = -1;
        for (int y = 0; y < 24 && left < 0; ++y)
            for (int x = 0; x < 120; ++x)
                if (PixelOf(picture, x, y) == RGB(255, 0, 0)) {
                    left = x;
                    top = y;
                    break;
                }
        EXPECT_EQ(left, c.iconLeft) << c.what;
        if (c.iconLeft >= 0) {
            EXPECT_EQ(top, (24 - 16) / 2) << c.what;
        }
    }
}

} // namespace
} // namespace veneer::testing
