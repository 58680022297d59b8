// Window regions cut from pictures, compared with regions the test builds itself (EqualRgn).
#include "skin/imaging/BitmapRegion.h"

#include <gtest/gtest.h>

#include "skin/imaging/SkinKeyColor.h"
#include "tests/skin/imaging/PixelFixture.h"

namespace veneer {
namespace {

using test::PixelSurface;

PixelRows RowsOf(const PixelSurface& surface) {
    return {reinterpret_cast<std::uint8_t*>(surface.Pixels()), surface.Width() * 4, surface.Width(),
            surface.Height(), 4};
}

ScopedRegion SkinRegion(const PixelSurface& surface, int xOffset = 0, int yOffset = 0) {
    GdiFlush();
    return CreateRegionFromPixels(RowsOf(surface), xOffset, yOffset, SkinKeyColor, 1, 1, 1);
}

// The region of every pixel for which `opaque` answers true, built one pixel at a time.
template <class Opaque> ScopedRegion PixelByPixel(int width, int height, int dx, int dy, Opaque opaque) {
    ScopedRegion region(CreateRectRgn(0, 0, 0, 0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (opaque(x, y)) {
                ScopedRegion pixel(CreateRectRgn(x + dx, y + dy, x + dx + 1, y + dy + 1));
                CombineRgn(region.get(), region.get(), pixel.get(), RGN_OR);
            }
    return region;
}

TEST(CreateRegionFromPixels, OpaquePictureIsItsRectangleAndAKeyedOneIsEmpty) {
    PixelSurface opaque(13, 7, clNavy);
    const ScopedRegion full = SkinRegion(opaque, 5, -3);
    const ScopedRegion expected(CreateRectRgn(5, -3, 18, 4));
    EXPECT_TRUE(EqualRgn(full.get(), expected.get()));

    PixelSurface keyed(13, 7, SkinKeyColor);
    const ScopedRegion empty = SkinRegion(keyed);
    ASSERT_TRUE(empty);
    RECT box;
    EXPECT_EQ(GetRgnBox(empty.get(), &box), NULLREGION);
}

TEST(CreateRegionFromPixels, ToleranceOfOneAboveTheKeyPerChannel) {
    const TColor row[] = {RGBColor(255, 0, 255), RGBColor(255, 1, 255), RGBColor(255, 2, 255),
                          RGBColor(254, 0, 255), RGBColor(255, 0, 254), RGBColor(255, 1, 255),
                          RGBColor(0, 0, 0)};
    PixelSurface picture(7, 1); // a single row is enough
    picture.Paint([&](int x, int) { return row[x]; });
    const ScopedRegion region = SkinRegion(picture);
    // Transparent: x = 0, 1, 5. Opaque runs: [2, 5) and [6, 7), the last one ending at the width.
    const ScopedRegion expected = PixelByPixel(7, 1, 0, 0, [](int x, int) { return x >= 2 && x != 5; });
    EXPECT_TRUE(EqualRgn(region.get(), expected.get()));
}

TEST(CreateRegionFromPixels, ManyRunsAreMergedInPiecesIntoTheSameRegion) {
    // A 161 x 100 picture with a rounded outline and a checkered inside: one run per opaque pixel, 6524
    // in all, so the builder grows its block several times and merges three pieces of 2000 and the rest.
    const auto opaque = [](int x, int y) {
        const bool outline = (x - 80) * (x - 80) + (y - 50) * (y - 50) * 2 > 78 * 78;
        return !outline && (x + y) % 2 == 0;
    };
    PixelSurface picture(161, 100);
    picture.Paint([&](int x, int y) { return opaque(x, y) ? clGreen : SkinKeyColor; });
    const long regionsBefore = GdiLiveHandles(GdiKind::Region);
    {
        const ScopedRegion region = SkinRegion(picture, 3, 4);
        const ScopedRegion expected = PixelByPixel(161, 100, 3, 4, opaque);
        EXPECT_TRUE(EqualRgn(region.get(), expected.get()));
    }
    EXPECT_EQ(GdiLiveHandles(GdiKind::Region), regionsBefore);
}

TEST(CreateRegionFromPixels, EmptyPictureGivesAnEmptyRegion) {
    const ScopedRegion region = CreateRegionFromPixels({}, 0, 0, SkinKeyColor, 1, 1, 1);
    ASSERT_TRUE(region);
    RECT box;
    EXPECT_EQ(GetRgnBox(region.get(), &box), NULLREGION);
}

} // namespace
} // namespace veneer
