// The pixel work of the bitmap effects (grey, mirror, flip, rotate) on rows of 24- or 32-bit pixels in
// the DIB byte order blue, green, red (then a fourth byte, carried along untouched). Free of
// <windows.h>: the bitmap wrappers hand their scan lines in, the native build tests the arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>

namespace veneer {

// Rows of pixels as scan lines lie: Row(0) is the top row, the next row `Stride` bytes further on
// (negative for bottom-up bitmaps).
struct PixelRows {
    std::uint8_t* Row0 = nullptr;
    std::ptrdiff_t Stride = 0;
    int Width = 0;
    int Height = 0;
    int BytesPerPixel = 3; // 3 or 4

    std::uint8_t* Row(int y) const { return Row0 + Stride * y; }
    std::uint8_t* Pixel(int x, int y) const {
        return Row(y) + static_cast<std::ptrdiff_t>(x) * BytesPerPixel;
    }
};

// Every pixel becomes grey: (red + green + blue) div 3 in all three channels, unweighted.
void GrayscalePixels(const PixelRows& pixels);
// Left-right mirror in place.
void MirrorPixels(const PixelRows& pixels);
// Top-bottom flip in place.
void FlipPixels(const PixelRows& pixels);

enum class Rotation {
    Left, // anticlockwise: the old top row becomes the left column, read upwards
    Right // clockwise: the old top row becomes the right column, read downwards
};
// Writes `source` rotated a quarter turn into `target`, which is source.Height wide and source.Width high
// with the same bytes per pixel.
void RotatePixels(const PixelRows& source, const PixelRows& target, Rotation rotation);

// Copies the top-left width x height pixels of `source` to (x, y) of `target`, both 4 bytes per pixel,
// except where the source's blue, green and red are those of `key` ($RRGGBB, as a DIB stores it): there
// the target keeps its pixel. The caller keeps both rectangles inside their rows.
void CopyPixelsExceptKey(const PixelRows& source, const PixelRows& target, int x, int y, int width,
                         int height, std::uint32_t key);

} // namespace veneer
