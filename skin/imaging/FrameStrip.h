// The source of every frame painter: a bitmap selected into a DC, with its size.
#pragma once

#include <windows.h>

#include "skin/imaging/ScratchPicture.h"
#include "ui/graphics/Bitmap.h"

namespace veneer {

// A frame strip selected into a DC, with its size. A skin element's TBitmap converts to one (through its
// canvas), so the painters take element images as they are; an empty bitmap is an empty strip.
struct FrameStrip {
    HDC Dc = nullptr;
    int Width = 0;
    int Height = 0;

    FrameStrip() = default;
    FrameStrip(HDC dc, int width, int height) : Dc(dc), Width(width), Height(height) {}
    FrameStrip(TBitmap& bitmap) // NOLINT(google-explicit-constructor): element images pass as they are
        : Dc(bitmap.Empty() ? nullptr : bitmap.Canvas().Handle()), Width(bitmap.Width()),
          Height(bitmap.Height()) {}
};

inline FrameStrip StripOf(const ScratchSurface& surface) {
    return {surface.Dc(), surface.Width(), surface.Height()};
}

} // namespace veneer
