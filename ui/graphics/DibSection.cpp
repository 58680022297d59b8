/*
 * Creates top-down DIB sections and moves pixels between them and device contexts. ReadPixels
 * copies a DC into a 32-bit section and returns its colours as a plain buffer; DrawOpaquePixels
 * goes the other way, turning such a buffer into a mask and a colour section that are blitted in
 * turn. Both depend on CreateDibSection, which throws rather than return a section without a
 * bitmap.
 */
#include "ui/graphics/DibSection.h"

#include "ui/graphics/GraphicErrors.h"

#include <cstring>
#include <string>

namespace veneer {

DibSection CreateDibSection(int width, int height, int bitsPerPixel, std::span<const BmpColor> palette) {
    // BITMAPINFO with room for 256 colours or three bit-field masks.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height; // top-down: ScanLine(y) is row y from the top
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.header.biCompression = BI_RGB;
    if (bitsPerPixel <= 8) {
        // An oversized palette is cut to the depth, so 4 bits take at most 16 entries; places a
        // shorter one leaves stay black from the zeroed struct. The raw copy needs BmpColor to
        // have the layout of RGBQUAD.
        const std::size_t count = std::min<std::size_t>(palette.size(), std::size_t{1} << bitsPerPixel);
        std::memcpy(info.colors, palette.data(), count * sizeof(RGBQUAD));
        info.header.biClrUsed = static_cast<DWORD>(std::size_t{1} << bitsPerPixel);
    } else if (bitsPerPixel == 16) {
        // With BI_RGB, GDI reads 16-bit pixels as 5-5-5, so 5-6-5 needs explicit red, green and
        // blue masks, stored where the colour table would be.
        info.header.biCompression = BI_BITFIELDS;
        const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
        std::memcpy(info.colors, masks, sizeof masks);
    }
    DibSection dib;
    void* bits = nullptr;
    dib.Handle.reset(
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib.Handle)
        throw EOutOfResources("Cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                              " bitmap of " + std::to_string(bitsPerPixel) + " bits per pixel");
    // The memory belongs to the bitmap: Bits is valid only while Handle lives and must not be
    // freed separately.
    dib.Bits = static_cast<std::uint8_t*>(bits);
    dib.Width = width;
    dib.Height = height;
    dib.BitsPerPixel = bitsPerPixel;
    return dib;
}

PixelBuffer ReadPixels(HDC dc, int width, int height) {
    DibSection copy = CreateDibSection(width, height, 32);
    {
        MemoryDC target = CreateMemoryDC();
        ScopedSelectObject select(target.get(), copy.Handle.get());
        BitBlt(target.get(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    }
    // GDI may batch the blit, so it has to be flushed before the bits are read directly.
    GdiFlush();
    PixelBuffer buffer{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, copy.Row(y) + 4 * x, 4);
            // The fourth byte carries no colour and may differ between equal pixels, so it is
            // cleared: bytes 30 20 10 FF in memory become 0x102030.
            buffer.Pixels[static_cast<std::size_t>(y) * width + x] = pixel & 0xFFFFFF;
        }
    return buffer;
}

void DrawOpaquePixels(HDC dc, const RECT& to, const PixelBuffer& picture, const std::vector<bool>& opaque) {
    const int width = picture.Width, height = picture.Height;
    // The mask is white where the destination stays, black where the picture goes; the colour copy is
    // black where the destination stays. AND with the mask, then OR with the colours.
    DibSection mask = CreateDibSection(width, height, 32);
    DibSection colours = CreateDibSection(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const std::uint32_t keep = opaque[i] ? 0 : 0xFFFFFF;
            const std::uint32_t colour = opaque[i] ? picture.Pixels[i] : 0;
            std::memcpy(mask.Row(y) + 4 * x, &keep, 4);
            std::memcpy(colours.Row(y) + 4 * x, &colour, 4);
        }
    MemoryDC maskDC = CreateMemoryDC(), coloursDC = CreateMemoryDC();
    ScopedSelectObject selectMask(maskDC.get(), mask.Handle.get());
    ScopedSelectObject selectColours(coloursDC.get(), colours.Handle.get());
    ScopedStretchBltMode stretch(dc, COLORONCOLOR);
    const int w = to.right - to.left, h = to.bottom - to.top;
    // The AND must come first: it blackens the places the picture fills, and the OR then adds the
    // colours there. In the reverse order the mask would erase the picture. Both blits use the
    // same rectangle and stretch mode, so mask and colours stay aligned.
    StretchBlt(dc, to.left, to.top, w, h, maskDC.get(), 0, 0, width, height, SRCAND);
    StretchBlt(dc, to.left, to.top, w, h, coloursDC.get(), 0, 0, width, height, SRCPAINT);
}

} // namespace veneer
