// The other frame painters in memory DCs: the key-colour blit by every method, the three-slice bar and
// the whole-frame stretch, drawn at once or from kept looks.
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/StretchedFrame.h"
#include "skin/imaging/ThreeSliceBar.h"
#include "skin/imaging/TransparentBlit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "skin/imaging/SkinKeyColor.h"
#include "tests/skin/imaging/PixelFixture.h"

namespace veneer {
namespace {

using test::PixelSurface;

constexpr TColor kBackground = RGBColor(0x11, 0x22, 0x33);
constexpr TColor kNearKey[] = {RGBColor(0xFE, 0x00, 0xFF), RGBColor(0xFF, 0x01, 0xFF),
                               RGBColor(0xFF, 0x00, 0xFE)};

class TransparentBlitMethods : public testing::TestWithParam<TransparentBlitMethod> {};

TEST_P(TransparentBlitMethods, OnlyTheExactKeyColourLeavesTheDestination) {
    // Row 0: key, the three colours one step off the key, black, white; row 1 the same, reversed.
    const TColor row[] = {SkinKeyColor, kNearKey[0], kNearKey[1], kNearKey[2], clBlack, clWhite};
    PixelSurface source(6, 2);
    source.Paint([&](int x, int y) { return row[y == 0 ? x : 5 - x]; });
    PixelSurface target(10, 5, kBackground);
    const int modeBefore = GetBkColor(target.Dc());
    DrawTransparentBitmap(target.Dc(), {3, 2, 9, 4}, StripOf(source), SkinKeyColor, GetParam());
    EXPECT_EQ(target.FirstMismatch([&](int x, int y) {
        if (x < 3 || y < 2 || x >= 9 || y >= 4) return kBackground;
        const TColor pixel = row[y == 2 ? x - 3 : 5 - (x - 3)];
        return pixel == SkinKeyColor ? kBackground : pixel;
    }),
              "");
    EXPECT_EQ(static_cast<int>(GetBkColor(target.Dc())), modeBefore);
    EXPECT_EQ(GetTextColor(target.Dc()), RGB(0, 0, 0));
}

TEST_P(TransparentBlitMethods, CopiesOnlyWhatTheSourceHasAndNothingForInvertedRectangles) {
    PixelSurface source(3, 2, clRed);
    PixelSurface target(8, 6, kBackground);
    DrawTransparentBitmap(target.Dc(), {1, 1, 7, 6}, StripOf(source), SkinKeyColor, GetParam());
    DrawTransparentBitmap(target.Dc(), {5, 4, 4, 6}, StripOf(source), SkinKeyColor, GetParam());
    EXPECT_EQ(target.FirstMismatch([](int x, int y) {
        return (x >= 1 && x < 4 && y >= 1 && y < 3) ? clRed : kBackground; // top-left 3 x 2, unstretched
    }),
              "");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, TransparentBlitMethods,
                         testing::Values(TransparentBlitMethod::PixelLoop, TransparentBlitMethod::MaskBlt,
                                         TransparentBlitMethod::InvertMaskInvert));

// A 32-bit DIB section stored bottom row first, selected in its own DC, filled with one colour.
struct BottomUpSurface {
    BottomUpSurface(int width, int height, TColor fill) : dc(CreateMemoryDC()) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        selection.emplace(dc.get(), bitmap.get());
        ScopedBrush brush(CreateSolidBrush(ColorToRGB(fill)));
        const RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, brush.get());
    }
    ScopedBitmap bitmap;
    MemoryDC dc;
    std::optional<ScopedSelectObject> selection;
};

TEST(TransparentBlitPixelLoop, LeavesToGdiWhatItCannotWriteAsIs) {
    // A 4 x 3 source: key in the left column, red elsewhere, drawn at (2, 1) of a 10 x 6 target. Each
    // row makes the target or source something the loop must not write or read directly; the pixels
    // must still be those GDI would give.
    struct Case {
        const char* what;
        std::function<void(HDC target)> prepare;
        bool bottomUpSource;
        int shiftX, shiftY; // where the DC's origin moves the picture
        RECT clip;          // pixels outside stay the background
    };
    const RECT all{0, 0, 10, 6};
    const Case cases[] = {
        {"plain", [](HDC) {}, false, 0, 0, all},
        {"clip region across the picture",
         [](HDC dc) { IntersectClipRect(dc, 0, 0, 4, 6); },
         false,
         0,
         0,
         {0, 0, 4, 6}},
        {"viewport origin", [](HDC dc) { SetViewportOrgEx(dc, 3, 1, nullptr); }, false, 3, 1, all},
        {"window origin", [](HDC dc) { SetWindowOrgEx(dc, 1, 0, nullptr); }, false, -1, 0, all},
        {"source stored bottom-up", [](HDC) {}, true, 0, 0, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelSurface target(10, 6, kBackground);
        PixelSurface topDown(4, 3);
        topDown.Paint([](int x, int) { return x == 0 ? SkinKeyColor : clRed; });
        BottomUpSurface bottomUp(4, 3, clRed);
        ScopedBrush key(CreateSolidBrush(ColorToRGB(SkinKeyColor)));
        const RECT keyColumn{0, 0, 1, 3};
        FillRect(bottomUp.dc.get(), &keyColumn, key.get());
        const FrameStrip source = c.bottomUpSource ? FrameStrip(bottomUp.dc.get(), 4, 3) : StripOf(topDown);
        c.prepare(target.Dc());
        DrawTransparentBitmap(target.Dc(), {2, 1, 6, 4}, source, SkinKeyColor,
                              TransparentBlitMethod::PixelLoop);
        EXPECT_EQ(target.FirstMismatch([&](int x, int y) {
            const int sx = x - 2 - c.shiftX, sy = y - 1 - c.shiftY;
            const bool drawn = sx >= 1 && sx < 4 && sy >= 0 && sy < 3 && x >= c.clip.left &&
                               x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
            return drawn ? clRed : kBackground;
        }),
                  "");
    }
}

// Five frames of 20 columns in a 100 x 10 strip; every column has its own colour.
TColor StripColumn(int x) {
    return RGBColor(x, 0x40, 0x80);
}

TEST(DrawStretchedFrame, FrameFourOfFiveIsColumnsSixtyToSeventyNine) {
    PixelSurface strip(100, 10);
    strip.Paint([](int x, int) { return StripColumn(x); });
    PixelSurface sameSize(20, 10, clWhite);
    DrawStretchedFrame(sameSize.Dc(), {0, 0, 20, 10}, StripOf(strip), 4, 5, false);
    EXPECT_EQ(sameSize.FirstMismatch([](int x, int) { return StripColumn(60 + x); }), "");

    PixelSurface doubled(44, 24, clWhite); // stretched as a whole, no margins
    DrawStretchedFrame(doubled.Dc(), {2, 2, 42, 22}, StripOf(strip), 4, 5, false);
    EXPECT_EQ(doubled.FirstMismatch([](int x, int y) {
        return (x < 2 || y < 2 || x >= 42 || y >= 22) ? clWhite : StripColumn(60 + (x - 2) / 2);
    }),
              "");
}

TEST(DrawStretchedFrame, ShrinkingKeepsKeyPixelsPureAndTransparent) {
    // Key and yellow columns alternate; halved, each target pixel must be one whole source pixel (so
    // either transparent or yellow), never the two ANDed into red as a fresh DC's BLACKONWHITE would.
    PixelSurface strip(8, 4);
    strip.Paint([](int x, int) { return x % 2 == 0 ? SkinKeyColor : clYellow; });
    PixelSurface target(4, 2, kBackground);
    DrawStretchedFrame(target.Dc(), {0, 0, 4, 2}, StripOf(strip), 1, 1, true);
    EXPECT_EQ(target.FirstMismatch([&](int x, int y) {
        const TColor pixel = target.At(x, y);
        return pixel == kBackground || pixel == clYellow ? pixel : kBackground;
    }),
              "");
}

TEST(StretchedFrames, KeptLooksGiveThePixelsOfAFreshStretch) {
    // Every fifth column of the strip is key-coloured, so transparency shows where it goes wrong.
    PixelSurface strip(100, 10);
    strip.Paint([](int x, int) { return x % 5 == 0 ? SkinKeyColor : StripColumn(x); });
    PixelSurface other(60, 10);
    other.Paint([](int x, int) { return x % 3 == 0 ? SkinKeyColor : StripColumn(255 - x); });
    struct Step {
        const char* what;
        const PixelSurface* strip;
        int frame, count;
        RECT rect;
    };
    const Step steps[] = {
        {"first look", &strip, 2, 5, {1, 1, 21, 11}},
        {"another look", &strip, 4, 5, {1, 1, 21, 11}},
        {"the first again, kept", &strip, 2, 5, {1, 1, 21, 11}},
        {"a new size", &strip, 4, 5, {0, 2, 33, 19}},
        {"another strip", &other, 3, 3, {0, 2, 33, 19}},
        {"the same strip counted otherwise", &other, 2, 6, {0, 2, 33, 19}},
    };
    StretchedFrames kept;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        PixelSurface fresh(36, 24, kBackground);
        DrawStretchedFrame(fresh.Dc(), step.rect, StripOf(*step.strip), step.frame, step.count, true);
        PixelSurface target(36, 24, kBackground);
        kept.Draw(target.Dc(), step.rect, StripOf(*step.strip), step.frame, step.count);
        EXPECT_EQ(target.FirstMismatch([&](int x, int y) { return fresh.At(x, y); }), "");
    }

    // An image loaded again keeps its DC and its size: another bitmap selected in the DC is another strip.
    const RECT rect{1, 1, 21, 11};
    PixelSurface scratch(36, 24);
    kept.Draw(scratch.Dc(), rect, StripOf(strip), 2, 5);
    PixelSurface reloaded(100, 10);
    reloaded.Paint([](int x, int) { return x % 4 == 0 ? SkinKeyColor : StripColumn(99 - x); });
    const ScratchSurface::Unselected unselected(reloaded);
    const ScopedSelectObject swapped(strip.Dc(), unselected.Bitmap());
    PixelSurface fresh(36, 24, kBackground);
    DrawStretchedFrame(fresh.Dc(), rect, StripOf(strip), 2, 5, true);
    PixelSurface target(36, 24, kBackground);
    kept.Draw(target.Dc(), rect, StripOf(strip), 2, 5);
    EXPECT_EQ(target.FirstMismatch([&](int x, int y) { return fresh.At(x, y); }), "");
}

// A 2-frame strip of 24 x 6 frames: left cap 4 columns, middle 12 columns each its own colour, right cap
// 8 columns; frame 1 is a decoy.
TColor BarColumn(int x) {
    if (x < 4) return clNavy;
    if (x >= 16) return clMaroon;
    return RGBColor(0x90 + x, 0x10, 0x20);
}

struct BarStrip : PixelSurface {
    BarStrip() : PixelSurface(48, 6) {
        Paint([](int x, int) { return x < 24 ? clGray : BarColumn(x - 24); });
    }
};

TEST(DrawThreeSliceBar, CapsAtTheEndsAndTheMiddleRepeatedBetween) {
    const BarStrip strip;
    PixelSurface target(60, 14, clWhite);
    // 50 wide, 12 high (the frame doubled vertically): the middle repeats from x = 4 every 12 columns,
    // the last repeat is cut by the right cap at 42.
    DrawThreeSliceBar(target.Dc(), {5, 1, 55, 13}, StripOf(strip), {4, 99, 8, 99}, 2, 2, false, false);
    EXPECT_EQ(target.FirstMismatch([](int x, int y) {
        if (x < 5 || y < 1 || x >= 55 || y >= 13) return clWhite;
        const int bar = x - 5;
        if (bar < 4) return clNavy;
        if (bar >= 42) return clMaroon;
        return BarColumn(4 + (bar - 4) % 12);
    }),
              "");
}

TEST(DrawThreeSliceBar, VerticalStripsAndTransparentBars) {
    // Two stacked 10 x 3 frames; frame 2 holds a key-coloured left cap.
    PixelSurface strip(10, 6);
    strip.Paint([](int x, int y) { return y < 3 ? clGray : x < 2 ? SkinKeyColor : clTeal; });
    PixelSurface target(30, 3, kBackground);
    DrawThreeSliceBar(target.Dc(), {0, 0, 30, 3}, StripOf(strip), {2, 0, 1, 0}, 2, 2, true, true);
    EXPECT_EQ(target.FirstMismatch([](int x, int) { return x < 2 ? kBackground : clTeal; }), "");

    PixelSurface untouched(10, 10, kBackground);
    DrawThreeSliceBar(untouched.Dc(), {8, 0, 2, 5}, StripOf(strip), {2, 0, 1, 0}, 1, 2, false, false);
    EXPECT_EQ(untouched.FirstMismatch([](int, int) { return kBackground; }), "");
}

TEST(FramePainters, FramesWithoutPixelsDrawNothing) {
    PixelSurface strip(3, 6, clTeal);
    struct Case {
        const char* name;
        FrameStrip strip;
        int frameIndex, frameCount;
    };
    const Case cases[] = {
        {"frame past the strip", StripOf(strip), 4, 2},
        {"frame before the strip", StripOf(strip), 0, 2},
        {"more frames than columns", StripOf(strip), 1, 5},
        {"empty image", FrameStrip{}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelSurface target(12, 8, kBackground);
        const RECT rect{1, 1, 11, 7};
        DrawNineSlice(target.Dc(), rect, c.strip, {{1, 1, 1, 1}, c.frameIndex, c.frameCount, true, false},
                      false);
        DrawThreeSliceBar(target.Dc(), rect, c.strip, {1, 0, 1, 0}, c.frameIndex, c.frameCount, false, false);
        DrawStretchedFrame(target.Dc(), rect, c.strip, c.frameIndex, c.frameCount, false);
        StretchedFrames().Draw(target.Dc(), rect, c.strip, c.frameIndex, c.frameCount);
        EXPECT_EQ(target.FirstMismatch([](int, int) { return kBackground; }), "");
    }
}

} // namespace
} // namespace veneer
