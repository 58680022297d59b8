/*
 * Keeps the frame's pictures in surfaces that outlive a paint. Reserve sets a part's used size and
 * replaces its surface only when that is too small, so used size and surface size can differ.
 * Border strips are copied once and reused until they are forgotten.
 */
#include "skin/forms/FramePicture.h"

#include <algorithm>

namespace veneer {

namespace {

// Grown sizes round up to this step, so a window dragged wider gets a new surface only now and then.
constexpr int GrowthStep = 128;

int RoundedUp(int size) {
    // 128 stays 128, while 129 becomes 256.
    return (size + GrowthStep - 1) / GrowthStep * GrowthStep;
}

} // namespace

void TFramePart::Reserve(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    FWidth = width;
    FHeight = height;
    if (FSurface && FSurface->Width() >= width && FSurface->Height() >= height) return;
    // A first surface gets the exact size; only a replacement is rounded up, and neither side ever
    // shrinks.
    const int keptWidth = FSurface ? std::max(FSurface->Width(), RoundedUp(width)) : width;
    const int keptHeight = FSurface ? std::max(FSurface->Height(), RoundedUp(height)) : height;
    FSurface.reset();
    FSurface = std::make_unique<ScratchSurface>(keptWidth, keptHeight);
}

PixelRows TFramePart::Pixels() const {
    PixelRows rows;
    rows.Row0 = reinterpret_cast<std::uint8_t*>(FSurface->Pixels());
    // Rows are as long as the surface, not the used part. Reserve must have run before.
    rows.Stride = static_cast<std::ptrdiff_t>(FSurface->Width()) * 4;
    rows.Width = FWidth;
    rows.Height = FHeight;
    rows.BytesPerPixel = 4;
    return rows;
}

FrameStrip TFramePicture::StripOf(TFrameBorder border, TBitmap& image) {
    std::unique_ptr<ScratchSurface>& strip = FStrips[static_cast<int>(border)];
    if (image.Empty()) return {};
    if (!strip) {
        strip = std::make_unique<ScratchSurface>(image.Width(), image.Height());
        BitBlt(strip->Dc(), 0, 0, image.Width(), image.Height(), image.Canvas().Handle(), 0, 0, SRCCOPY);
    }
    return veneer::StripOf(*strip);
}

void TFramePicture::Clear() {
    for (TFramePart& part : FParts)
        part.Release();
    ForgetStrips();
    Invalidate();
}

} // namespace veneer
