// The effects and the region builder on real TBitmaps of every pixel format the skins bring, and the
// nine-slice picture handed out as a TBitmap.
#include "skin/imaging/BitmapEffects.h"
#include "skin/imaging/BitmapRegion.h"
#include "skin/imaging/NineSlice.h"

#include <gtest/gtest.h>

#include "skin/imaging/SkinKeyColor.h"
#include "tests/skin/imaging/PixelFixture.h"

namespace veneer {
namespace {

// Pixel (x, y) of the test pictures: distinct in every pixel, never grey, never the key.
TColor Sample(int x, int y) {
    return RGBColor(10 + 20 * x, 100 + 10 * y, 7);
}

void Paint(TBitmap& bitmap, int width, int height, TPixelFormat format) {
    bitmap.SetPixelFormat(format);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Canvas().SetPixel(x, y, Sample(x, y));
}

// Compares every pixel of `bitmap` with `expected(x, y)`; the first difference, or "".
std::string Mismatch(TBitmap& bitmap, const std::function<TColor(int, int)>& expected) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas().Pixel(x, y) != expected(x, y))
                return testing::PrintToString(std::make_pair(x, y));
    return "";
}

class BitmapEffects : public testing::TestWithParam<TPixelFormat> {};

TEST_P(BitmapEffects, GreyscaleConvertsTo24BitsAndAveragesTheChannels) {
    TBitmap bitmap;
    Paint(bitmap, 3, 2, GetParam());
    bitmap.Canvas().SetPixel(0, 0, RGBColor(255, 255, 254));
    GrayscaleBitmap(bitmap);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), RGBColor(254, 254, 254));
    const int grey = (10 + 20 * 2 + 110 + 7) / 3;
    EXPECT_EQ(bitmap.Canvas().Pixel(2, 1), RGBColor(grey, grey, grey));
}

TEST_P(BitmapEffects, MirrorAndFlipMoveEveryPixel) {
    // Width 5: 24-bit rows carry padding, which must not shift the mirrored pixels.
    TBitmap mirrored, flipped;
    Paint(mirrored, 5, 3, GetParam());
    Paint(flipped, 5, 3, GetParam());
    MirrorBitmap(mirrored);
    FlipBitmap(flipped);
    EXPECT_EQ(Mismatch(mirrored, [](int x, int y) { return Sample(4 - x, y); }), "");
    EXPECT_EQ(Mismatch(flipped, [](int x, int y) { return Sample(x, 2 - y); }), "");
}

TEST_P(BitmapEffects, RotationsSwapTheSidesAndUndoEachOther) {
    TBitmap left, right;
    Paint(left, 5, 3, GetParam());
    Paint(right, 5, 3, GetParam());
    RotateBitmapLeft(left);
    RotateBitmapRight(right);
    ASSERT_EQ(left.Width(), 3);
    ASSERT_EQ(left.Height(), 5);
    ASSERT_EQ(right.Width(), 3);
    ASSERT_EQ(right.Height(), 5);
    // Anticlockwise: old (x, y) lands at (y, W - 1 - x); clockwise: at (H - 1 - y, x).
    EXPECT_EQ(Mismatch(left, [](int x, int y) { return Sample(4 - y, x); }), "");
    EXPECT_EQ(Mismatch(right, [](int x, int y) { return Sample(y, 2 - x); }), "");

    RotateBitmapRight(left);
    ASSERT_EQ(left.Width(), 5);
    EXPECT_EQ(Mismatch(left, Sample), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, BitmapEffects, testing::Values(pf24bit, pf32bit, pfDevice));

TEST(BitmapEffects, OtherFormatsAreMadeTwentyFourBitFirst) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(4, 2);
    bitmap.Canvas().SetPixel(0, 0, clRed);
    bitmap.Canvas().SetPixel(3, 1, clBlue);
    MirrorBitmap(bitmap);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Canvas().Pixel(3, 0), clRed);
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 1), clBlue);

    TBitmap empty;
    MirrorBitmap(empty);
    RotateBitmapLeft(empty);
    EXPECT_TRUE(empty.Empty());
}

TEST(CreateRegionFromBitmap, ReadsEveryFormatAndLeavesTheBitmapAsItWas) {
    for (TPixelFormat format : {pf24bit, pf32bit, pfDevice, pf8bit}) {
        SCOPED_TRACE(static_cast<int>(format));
        TBitmap bitmap;
        bitmap.SetPixelFormat(format);
        bitmap.SetSize(5, 3);
        bitmap.Canvas().Brush().SetColor(SkinKeyColor);
        bitmap.Canvas().FillRect({0, 0, 5, 3});
        bitmap.Canvas().SetPixel(4, 0, clBlack); // a run that ends at the width
        bitmap.Canvas().SetPixel(1, 2, clBlack);
        const ScopedRegion region = CreateRegionFromBitmap(bitmap, 10, 20, SkinKeyColor, 1, 1, 1);
        ScopedRegion expected(CreateRectRgn(14, 20, 15, 21));
        const ScopedRegion second(CreateRectRgn(11, 22, 12, 23));
        CombineRgn(expected.get(), expected.get(), second.get(), RGN_OR);
        EXPECT_TRUE(EqualRgn(region.get(), expected.get()));
        EXPECT_EQ(bitmap.PixelFormat(), format);
    }
    TBitmap empty;
    const ScopedRegion none = CreateRegionFromBitmap(empty, 0, 0, SkinKeyColor, 1, 1, 1);
    RECT box;
    EXPECT_EQ(GetRgnBox(none.get(), &box), NULLREGION);
}

TEST(CreateNineSliceBitmap, HandsOutThePictureAtTheRectanglesSize) {
    // A 2-frame vertical strip of 4 x 4 frames; frame 2 has a 1-pixel red rim around a green centre.
    TBitmap strip;
    strip.SetSize(4, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool rim = x == 0 || x == 3 || y == 4 || y == 7;
            strip.Canvas().SetPixel(x, y, y < 4 ? clBlue : rim ? clRed : clGreen);
        }
    const std::unique_ptr<TBitmap> picture =
        CreateNineSliceBitmap({100, 100, 110, 106}, strip, {{1, 1, 1, 1}, 2, 2, true, true});
    ASSERT_EQ(picture->Width(), 10);
    ASSERT_EQ(picture->Height(), 6);
    EXPECT_EQ(Mismatch(*picture,
                       [](int x, int y) { return x == 0 || x == 9 || y == 0 || y == 5 ? clRed : clGreen; }),
              "");

    EXPECT_TRUE(CreateNineSliceBitmap({5, 5, 4, 9}, strip, {})->Empty());
    EXPECT_TRUE(CreateNineSliceBitmap({5, 5, 5, 9}, strip, {})->Empty());
}

} // namespace
} // namespace veneer
