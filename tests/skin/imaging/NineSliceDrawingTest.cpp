// Nine-slice drawing in memory DCs, pixel by pixel: each piece lands where it belongs, margins collapse
// per axis, a tiled centre ends in a partial tile whose overrun the margins cover, and the border-only
// variant leaves the centre alone.
#include "skin/imaging/NineSlice.h"

#include <gtest/gtest.h>

#include "tests/skin/imaging/PixelFixture.h"

namespace veneer {
namespace {

using test::PixelSurface;

// The test frame is 30 x 30 and cut by margins of 6 on every side into nine regions of distinct colours.
// The cuts lie on multiples of 2 and 3, so halving or thirding the frame samples inside a region whatever
// the exact pixel-dropping rule of StretchBlt. The centre is 18 x 18; in the patterned variant every
// centre pixel has its own colour, so tiles can be located.
constexpr int kFrame = 30;
constexpr int kCut = 6;
constexpr int kCentre = kFrame - 2 * kCut;
constexpr TColor kOtherFrames = RGBColor(1, 2, 3);

int RegionOf(int coordinate, int low, int high) {
    return coordinate < low ? 0 : coordinate < high ? 1 : 2;
}
TColor RegionColor(int column, int row) {
    return RGBColor(0x10 + 0x30 * column, 0x20 + 0x30 * row, 0x40);
}
TColor CentrePattern(int x, int y) {
    return RGBColor(0x80 + x, 0x08 + y, 0xC0);
}

TColor FrameColor(int x, int y, bool patternedCentre) {
    const int column = RegionOf(x, kCut, kFrame - kCut);
    const int row = RegionOf(y, kCut, kFrame - kCut);
    if (patternedCentre && column == 1 && row == 1) return CentrePattern(x - kCut, y - kCut);
    return RegionColor(column, row);
}

// Three frames side by side (or stacked); frame 2 is the test frame, the others a colour that must not
// show up.
struct TestStrip : PixelSurface {
    TestStrip(bool vertical, bool patternedCentre)
        : PixelSurface(vertical ? kFrame : 3 * kFrame, vertical ? 3 * kFrame : kFrame) {
        Paint([&](int x, int y) {
            const int along = vertical ? y : x;
            if (along < kFrame || along >= 2 * kFrame) return kOtherFrames;
            return vertical ? FrameColor(x, y - kFrame, patternedCentre)
                            : FrameColor(x - kFrame, y, patternedCentre);
        });
    }
};

NineSliceStyle Style(PixelRect margins, bool tile = false, bool vertical = false) {
    return {margins, 2, 3, tile, vertical};
}

struct PieceCase {
    const char* name;
    int width, height;
    PixelRect margins;
    bool vertical;
    int columnCuts[2]; // where the target changes from left to centre to right colours
    int rowCuts[2];
};

TEST(DrawNineSlice, EveryPieceLandsInItsRegion) {
    const PixelRect m{kCut, kCut, kCut, kCut};
    const PieceCase cases[] = {
        {"all nine pieces", 100, 50, m, false, {6, 94}, {6, 44}},
        {"vertical strip", 100, 50, m, true, {6, 94}, {6, 44}},
        {"sides collapse: the frame is thirded across", 10, 50, m, false, {2, 8}, {6, 44}},
        {"top and bottom collapse", 100, 10, m, false, {6, 94}, {2, 8}},
        {"both axes collapse", 10, 10, m, false, {2, 8}, {2, 8}},
        {"exactly the margins: corners kept, no centre", 12, 12, m, false, {6, 6}, {6, 6}},
        {"no margins: the frame doubled as a whole", 60, 60, {0, 0, 0, 0}, false, {12, 48}, {12, 48}},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestStrip strip(c.vertical, false);
        PixelSurface target(c.width + 4, c.height + 4, clWhite);
        DrawNineSlice(target.Dc(), {2, 2, 2 + c.width, 2 + c.height}, StripOf(strip),
                      Style(c.margins, false, c.vertical), false);
        EXPECT_EQ(target.FirstMismatch([&](int x, int y) {
            if (x < 2 || y < 2 || x >= 2 + c.width || y >= 2 + c.height) return clWhite;
            return RegionColor(RegionOf(x - 2, c.columnCuts[0], c.columnCuts[1]),
                               RegionOf(y - 2, c.rowCuts[0], c.rowCuts[1]));
        }),
                  "");
    }
}

TEST(DrawNineSlice, TiledCentreEndsInPartialTilesUnderTheMargins) {
    // Centre 88 x 38 = 4 tiles and 16 columns across, 2 tiles and 2 rows down: the last tiles run past
    // the centre, and the right and bottom pieces drawn after them cover the overrun.
    const TestStrip strip(false, true);
    PixelSurface target(100, 50, clWhite);
    DrawNineSlice(target.Dc(), {0, 0, 100, 50}, StripOf(strip), Style({kCut, kCut, kCut, kCut}, true), false);
    EXPECT_EQ(target.FirstMismatch([](int x, int y) {
        const int column = RegionOf(x, 6, 94);
        const int row = RegionOf(y, 6, 44);
        if (column == 1 && row == 1) return CentrePattern((x - 6) % kCentre, (y - 6) % kCentre);
        return RegionColor(column, row);
    }),
              "");
}

TEST(DrawNineSlice, WithoutMarginsATiledFrameIsTiledWhole) {
    const TestStrip strip(false, true);
    PixelSurface target(70, 40, clWhite);
    DrawNineSlice(target.Dc(), {0, 0, 70, 40}, StripOf(strip), Style({0, 0, 0, 0}, true), false);
    EXPECT_EQ(target.FirstMismatch([](int x, int y) { return FrameColor(x % kFrame, y % kFrame, true); }),
              "");
}

TEST(DrawNineSlice, TransparentDrawKeepsTheDestinationUnderTheKeyColour) {
    PixelSurface strip(2, 1);
    strip.Set(0, 0, clFuchsia);             // the key colour: not drawn
    strip.Set(1, 0, RGBColor(255, 0, 254)); // one step off the key: drawn
    PixelSurface target(4, 2, clNavy);
    DrawNineSlice(target.Dc(), {0, 0, 4, 2}, StripOf(strip), {{0, 0, 0, 0}, 1, 1, false, false}, true);
    EXPECT_EQ(target.FirstMismatch([](int x, int) { return x < 2 ? clNavy : RGBColor(255, 0, 254); }), "");
}

TEST(DrawNineSlice, EmptyOrInvertedRectanglesDrawNothing) {
    const TestStrip strip(false, false);
    PixelSurface target(20, 20, clWhite);
    const RECT rects[] = {{5, 5, 4, 15}, {5, 5, 15, 4}, {5, 5, 5, 15}, {5, 5, 15, 5}};
    for (const RECT& rect : rects) {
        DrawNineSlice(target.Dc(), rect, StripOf(strip), Style({kCut, kCut, kCut, kCut}), false);
        DrawNineSliceBorder(target.Dc(), rect, StripOf(strip), Style({kCut, kCut, kCut, kCut}));
    }
    EXPECT_EQ(target.FirstMismatch([](int, int) { return clWhite; }), "");
}

TEST(DrawNineSlice, DamagedSkinValuesStayInsideTheTarget) {
    // Frame counts below 1 and margins wider than the frame or the strip: no fault, and nothing
    // outside the target rectangle changes.
    const TestStrip strip(false, false);
    const NineSliceStyle styles[] = {
        {{kCut, kCut, kCut, kCut}, 1, 0, false, false},
        {{kCut, kCut, kCut, kCut}, 1, -2, true, true},
        {{40, 40, 40, 40}, 3, 3, true, false},
        {{200, 0, 0, 200}, 3, 3, false, true},
    };
    ReleaseScratchSurfaces();
    const long handlesBefore = GdiLiveHandles();
    for (const NineSliceStyle& style : styles) {
        PixelSurface target(110, 110, clWhite);
        DrawNineSlice(target.Dc(), {5, 5, 105, 105}, StripOf(strip), style, false);
        DrawNineSliceBorder(target.Dc(), {5, 5, 105, 105}, StripOf(strip), style);
        EXPECT_EQ(target.FirstMismatch([&](int x, int y) {
            return (x >= 5 && y >= 5 && x < 105 && y < 105) ? target.At(x, y) : clWhite;
        }),
                  "");
    }
    ReleaseScratchSurfaces();
    EXPECT_EQ(GdiLiveHandles(), handlesBefore);
}

TEST(DrawNineSliceBorder, DrawsTheEightPiecesAroundAnUntouchedCentre) {
    const TestStrip strip(true, false);
    PixelSurface target(120, 70, clWhite);
    SetStretchBltMode(target.Dc(), HALFTONE);
    DrawNineSliceBorder(target.Dc(), {10, 5, 110, 55}, StripOf(strip),
                        Style({kCut, kCut, kCut, kCut}, true, true));
    EXPECT_EQ(target.FirstMismatch([](int x, int y) {
        if (x < 10 || y < 5 || x >= 110 || y >= 55) return clWhite;
        const int column = RegionOf(x - 10, 6, 94);
        const int row = RegionOf(y - 5, 6, 44);
        return column == 1 && row == 1 ? clWhite : RegionColor(column, row);
    }),
              "");
    EXPECT_EQ(GetStretchBltMode(target.Dc()), HALFTONE); // the DC is left as it was found
}

TEST(TileBitmapRect, RepeatsTheSourceAndIgnoresSourcesWithoutArea) {
    PixelSurface source(5, 5);
    source.Paint([](int x, int y) { return RGBColor(x, y, 9); });
    PixelSurface target(20, 12, clWhite);
    TileBitmapRect(target.Dc(), {2, 1, 15, 8}, StripOf(source), {1, 1, 4, 3}); // 3 x 2 tiles
    EXPECT_EQ(target.FirstMismatch([](int x, int y) {
        if (x < 2 || y < 1 || x >= 17 || y >= 9) return clWhite; // whole tiles: up to 17 and 9
        return RGBColor(1 + (x - 2) % 3, 1 + (y - 1) % 2, 9);
    }),
              "");

    PixelSurface untouched(20, 12, clWhite);
    TileBitmapRect(untouched.Dc(), {0, 0, 20, 12}, StripOf(source), {3, 1, 3, 4});
    TileBitmapRect(untouched.Dc(), {0, 0, 20, 12}, StripOf(source), {3, 4, 1, 1});
    TileBitmapRect(untouched.Dc(), {0, 0, 20, 12}, StripOf(source), {5, 0, 9, 4}); // past the source
    EXPECT_EQ(untouched.FirstMismatch([](int, int) { return clWhite; }), "");
}

} // namespace
} // namespace veneer
