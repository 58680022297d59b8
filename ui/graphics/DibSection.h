// DIB sections, the pixel store of TBitmap: top-down, with the bits in reach of ScanLine; and the
// 32-bit pixel buffer through which pictures are compared and masked pixel by pixel.
#pragma once

#include "ui/graphics/BmpCodec.h"
#include "ui/graphics/GdiHandles.h"

#include <span>

namespace veneer {

struct DibSection {
    ScopedBitmap Handle;
    std::uint8_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;

    std::size_t Stride() const { return BmpImage::BmpStride(Width, BitsPerPixel); }
    std::uint8_t* Row(int y) const { return Bits + Stride() * static_cast<std::size_t>(y); }
};

// bitsPerPixel 1, 4, 8 (with the palette, 2^bits entries), 16 (5-6-5), 24 or 32. The pixels start at
// zero. Raises EOutOfResources when GDI refuses.
DibSection CreateDibSection(int width, int height, int bitsPerPixel, std::span<const BmpColor> palette = {});

// A picture as 32-bit pixels, rows from the top; a pixel is $00RRGGBB (in memory blue, green, red, 0).
struct PixelBuffer {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Reads the picture selected into dc (Width x Height from its top-left corner) as 32-bit pixels.
PixelBuffer ReadPixels(HDC dc, int width, int height);

// Draws the pixels of picture whose opaque flag is set, stretched to `to` on dc with COLORONCOLOR;
// the destination stays as it was under the others.
void DrawOpaquePixels(HDC dc, const RECT& to, const PixelBuffer& picture, const std::vector<bool>& opaque);

} // namespace veneer
