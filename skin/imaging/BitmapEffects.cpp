/*
 * Applies pixel effects to whole bitmaps by viewing their scan lines as PixelRows. Every effect
 * goes through RowsOf, so a bitmap in an unsupported format stays converted afterwards, even if it
 * was only mirrored.
 */
#include "skin/imaging/BitmapEffects.h"

#include <cstring>
#include <vector>

namespace veneer {

namespace {

// Turns `bitmap` a quarter turn through a copy of its pixels.
void RotateBitmap(TBitmap& bitmap, Rotation rotation) {
    const PixelRows source = RowsOf(bitmap);
    if (source.Width == 0 || source.Height == 0) return;
    // The copy is packed without row padding: 3 pixels of 24 bits take 9 bytes here, though a DIB
    // row takes 12.
    const std::size_t rowBytes = static_cast<std::size_t>(source.Width) * source.BytesPerPixel;
    std::vector<std::uint8_t> copy(rowBytes * source.Height);
    for (int y = 0; y < source.Height; ++y)
        std::memcpy(&copy[rowBytes * y], source.Row(y), rowBytes);
    const PixelRows copied{copy.data(), static_cast<std::ptrdiff_t>(rowBytes), source.Width, source.Height,
                           source.BytesPerPixel};
    // The copy must be complete by now, and the rows are fetched again below, because a 40 x 10
    // bitmap becomes 10 x 40.
    bitmap.SetSize(source.Height, source.Width); // the pixel format stays
    RotatePixels(copied, RowsOf(bitmap), rotation);
}

} // namespace

PixelRows RowsOf(TBitmap& bitmap) {
    if (bitmap.Empty()) return {};
    const TPixelFormat format = bitmap.PixelFormat();
    if (format != pf24bit && format != pf32bit && format != pfDevice) bitmap.SetPixelFormat(pf24bit);
    std::uint8_t* top = bitmap.ScanLine(0);
    // Measuring between two rows gives a negative stride when the bitmap is stored bottom-up.
    const std::ptrdiff_t stride = bitmap.Height() > 1 ? bitmap.ScanLine(1) - top : 0;
    return {top, stride, bitmap.Width(), bitmap.Height(), BitsPerPixel(bitmap.PixelFormat()) / 8};
}

void GrayscaleBitmap(TBitmap& bitmap) {
    bitmap.SetPixelFormat(pf24bit);
    GrayscalePixels(RowsOf(bitmap));
}

void MirrorBitmap(TBitmap& bitmap) {
    MirrorPixels(RowsOf(bitmap));
}

void FlipBitmap(TBitmap& bitmap) {
    FlipPixels(RowsOf(bitmap));
}

void RotateBitmapLeft(TBitmap& bitmap) {
    RotateBitmap(bitmap, Rotation::Left);
}

void RotateBitmapRight(TBitmap& bitmap) {
    RotateBitmap(bitmap, Rotation::Right);
}

} // namespace veneer
