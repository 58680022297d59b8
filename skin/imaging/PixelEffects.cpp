/*
 * In-place and copying loops over PixelRows. All addressing goes through Row and Pixel, so a
 * negative stride works unchanged.
 */
#include "skin/imaging/PixelEffects.h"

#include <algorithm>
#include <cstring>

namespace veneer {

void GrayscalePixels(const PixelRows& pixels) {
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x) {
            std::uint8_t* p = pixels.Pixel(x, y);
            // The bytes are summed as int, so the total of up to 765 cannot wrap; 10, 20 and 40
            // give 70 / 3 = 23.
            const auto grey = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = grey;
        }
}

void MirrorPixels(const PixelRows& pixels) {
    const int size = pixels.BytesPerPixel;
    // The indexes meet in the middle, so an odd centre column stays put: width 5 swaps 0 with 4
    // and 1 with 3.
    for (int y = 0; y < pixels.Height; ++y)
        for (int left = 0, right = pixels.Width - 1; left < right; ++left, --right) {
            std::uint8_t* a = pixels.Pixel(left, y);
            std::uint8_t* b = pixels.Pixel(right, y);
            std::swap_ranges(a, a + size, b);
        }
}

void FlipPixels(const PixelRows& pixels) {
    // Counts pixel bytes only, not Stride, which may be negative or include padding.
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.Width) * pixels.BytesPerPixel;
    for (int top = 0, bottom = pixels.Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.Row(top), pixels.Row(top) + rowBytes, pixels.Row(bottom));
}

void RotatePixels(const PixelRows& source, const PixelRows& target, Rotation rotation) {
    const int width = source.Width;
    const int height = source.Height;
    const int size = source.BytesPerPixel;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In a 3 x 2 source, pixel (0, 0) goes to (0, 2) for Left and to (1, 0) for Right. The
            // buffers must not overlap, since source pixels are read after others are written.
            std::uint8_t* to =
                rotation == Rotation::Left ? target.Pixel(y, width - 1 - x) : target.Pixel(height - 1 - y, x);
            std::memcpy(to, source.Pixel(x, y), size);
        }
}

void CopyPixelsExceptKey(const PixelRows& source, const PixelRows& target, int x, int y, int width,
                         int height, std::uint32_t key) {
    constexpr std::uint32_t colour = 0x00FFFFFF; // the fourth byte plays no part in the comparison
    // Without this mask, a key with a nonzero top byte would match no pixel.
    key &= colour;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = source.Row(row);
        std::uint8_t* to = target.Pixel(x, y + row);
        for (int column = 0; column < width; ++column, from += 4, to += 4) {
            std::uint32_t pixel;
            std::memcpy(&pixel, from, 4);
            if ((pixel & colour) != key) std::memcpy(to, &pixel, 4);
        }
    }
}

} // namespace veneer
