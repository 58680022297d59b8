// The arithmetic of the bitmap effects and of the region runs on plain pixel rows, without GDI.
#include "skin/imaging/PixelEffects.h"
#include "skin/imaging/RegionRuns.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace veneer {
namespace {

// A small image of width x height pixels; pixel (x, y) starts as blue x, green y, red 7 (and 99 in the
// fourth byte for 32-bit images).
struct Image {
    int width, height, bytesPerPixel;
    bool bottomUp;
    std::vector<std::uint8_t> bytes;

    Image(int w, int h, int bpp, bool bottomUp = false)
        : width(w), height(h), bytesPerPixel(bpp), bottomUp(bottomUp), bytes(std::size_t(w) * h * bpp) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Set(x, y, {std::uint8_t(x), std::uint8_t(y), 7});
    }
    PixelRows Rows() {
        const std::ptrdiff_t stride = std::ptrdiff_t(width) * bytesPerPixel;
        if (!bottomUp) return {bytes.data(), stride, width, height, bytesPerPixel};
        return {bytes.data() + stride * (height - 1), -stride, width, height, bytesPerPixel};
    }
    void Set(int x, int y, std::array<std::uint8_t, 3> bgr) {
        std::uint8_t* p = Rows().Pixel(x, y);
        p[0] = bgr[0], p[1] = bgr[1], p[2] = bgr[2];
        if (bytesPerPixel == 4) p[3] = 99;
    }
    std::array<std::uint8_t, 4> At(int x, int y) {
        const std::uint8_t* p = Rows().Pixel(x, y);
        return {p[0], p[1], p[2], bytesPerPixel == 4 ? p[3] : std::uint8_t(0)};
    }
};

class PixelEffects : public testing::TestWithParam<int> {}; // bytes per pixel

TEST_P(PixelEffects, GreyIsTheUnweightedMeanTruncated) {
    Image image(3, 1, GetParam());
    image.Set(0, 0, {254, 255, 255}); // blue 254, green 255, red 255: 764 div 3 = 254
    image.Set(1, 0, {0, 0, 255});
    image.Set(2, 0, {1, 1, 0});
    GrayscalePixels(image.Rows());
    const std::uint8_t fourth = GetParam() == 4 ? 99 : 0;
    EXPECT_EQ(image.At(0, 0), (std::array<std::uint8_t, 4>{254, 254, 254, fourth}));
    EXPECT_EQ(image.At(1, 0), (std::array<std::uint8_t, 4>{85, 85, 85, fourth}));
    EXPECT_EQ(image.At(2, 0), (std::array<std::uint8_t, 4>{0, 0, 0, fourth}));
}

TEST_P(PixelEffects, MirrorAndFlipReverseColumnsAndRows) {
    for (bool bottomUp : {false, true}) {
        Image mirrored(5, 3, GetParam(), bottomUp), flipped(4, 5, GetParam(), bottomUp);
        MirrorPixels(mirrored.Rows());
        FlipPixels(flipped.Rows());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(mirrored.At(x, y)[0], 4 - x) << x << "," << y;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(flipped.At(x, y)[0], x);
                EXPECT_EQ(flipped.At(x, y)[1], 4 - y);
            }
    }
}

TEST_P(PixelEffects, RotationsMoveEachPixelAQuarterTurn) {
    Image source(4, 3, GetParam()), left(3, 4, GetParam()), right(3, 4, GetParam(), true);
    RotatePixels(source.Rows(), left.Rows(), Rotation::Left);
    RotatePixels(source.Rows(), right.Rows(), Rotation::Right);
    // Anticlockwise: the top-right pixel goes to the top-left corner; clockwise: the top-left pixel
    // goes to the top-right corner.
    EXPECT_EQ(left.At(0, 0), source.At(3, 0));
    EXPECT_EQ(right.At(2, 0), source.At(0, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(left.At(y, 3 - x), source.At(x, y));
            EXPECT_EQ(right.At(2 - y, x), source.At(x, y));
        }

    Image back(4, 3, GetParam());
    RotatePixels(left.Rows(), back.Rows(), Rotation::Right); // left then right is the identity
    EXPECT_EQ(back.bytes, source.bytes);
}

INSTANTIATE_TEST_SUITE_P(Rows, PixelEffects, testing::Values(3, 4));

TEST(CopyPixelsExceptKey, KeyPixelsKeepTheTargetWhateverTheirFourthByte) {
    Image source(3, 2, 4);
    source.Set(1, 0, {0xFF, 0x00, 0xFF}); // the key, with 99 in the fourth byte
    source.Set(2, 1, {0xFF, 0x01, 0xFF}); // one step off the key: copied
    Image target(6, 4, 4, true);          // stored bottom-up: rows are found by the stride
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            target.Set(x, y, {50, 50, 50});
    CopyPixelsExceptKey(source.Rows(), target.Rows(), 2, 1, 3, 2, 0xFF00FF);
    const std::array<std::uint8_t, 4> untouched{50, 50, 50, 99};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool copied = x >= 2 && y >= 1 && x < 5 && y < 3 && !(x == 3 && y == 1);
            EXPECT_EQ(target.At(x, y), copied ? source.At(x - 2, y - 1) : untouched) << x << "," << y;
        }
}

TEST(KeyColorRange, ToleranceReachesUpwardsOnly) {
    const KeyColorRange range(0xFF00FF, 1, 1, 1); // red 255, green 0, blue 255
    struct Case {
        std::uint8_t r, g, b;
        bool transparent;
    };
    const Case cases[] = {
        {255, 0, 255, true},  {255, 1, 255, true},  {255, 2, 255, false},
        {254, 0, 255, false}, {255, 0, 254, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(range.Contains(c.r, c.g, c.b), c.transparent)
            << int(c.r) << "," << int(c.g) << "," << int(c.b);

    const KeyColorRange wide(0x102030, 300, -5, 2147483647); // red 48, green 32, blue 16
    EXPECT_TRUE(wide.Contains(255, 32, 255));
    EXPECT_FALSE(wide.Contains(48, 33, 16)); // a negative tolerance counts as 0
}

TEST(ForEachOpaqueRun, OneRunPerStretchOfOpaquePixels) {
    const KeyColorRange key(0xFF00FF, 0, 0, 0);
    // O = opaque, K = key: "OOKKOKO" -> runs [0,2), [4,5), [6,7) (the last one ends at the width).
    const char* pattern = "OOKKOKO";
    for (int bytesPerPixel : {3, 4}) {
        std::vector<std::uint8_t> row;
        for (const char* p = pattern; *p; ++p) {
            const std::uint8_t pixel[4] = {255, 0, std::uint8_t(*p == 'K' ? 255 : 0), 0};
            row.insert(row.end(), pixel, pixel + bytesPerPixel);
        }
        std::vector<std::pair<int, int>> runs;
        ForEachOpaqueRun(row.data(), 7, bytesPerPixel, key,
                         [&](int x0, int x1) { runs.emplace_back(x0, x1); });
        EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{0, 2}, {4, 5}, {6, 7}}));
    }
}

} // namespace
} // namespace veneer
