#include "skin/imaging/TransparentBlit.h"

#include <algorithm>

#include "ui/graphics/GdiHandles.h"

namespace veneer {

namespace {

// MaskBlt's ternary code that leaves the destination as it is.
constexpr DWORD kKeepDestination = 0x00AA0029;

// A monochrome mask of the width x height top-left pixels of `source`: 1 (white) where the pixel equals
// `key`, 0 (black) elsewhere. GDI converts colour to monochrome against the source's background colour.
ScopedBitmap CreateKeyMask(HDC source, int width, int height, COLORREF key) {
    ScopedBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
    MemoryDC maskDC = CreateMemoryDC(source);
    if (!mask || !maskDC) return {};
    ScopedSelectObject select(maskDC.get(), mask.get());
    ScopedBkColor background(source, key);
    BitBlt(maskDC.get(), 0, 0, width, height, source, 0, 0, SRCCOPY);
    return mask;
}

} // namespace

void DrawTransparentBitmap(HDC dc, const RECT& rect, HDC source, SIZE sourceSize, TColor keyColor,
                           TransparentBlitMethod method) {
    if (rect.right < rect.left || rect.bottom < rect.top) return;
    const int width = std::min<int>(rect.right - rect.left, sourceSize.cx);
    const int height = std::min<int>(rect.bottom - rect.top, sourceSize.cy);
    if (width <= 0 || height <= 0) return;

    ScopedBitmap mask = CreateKeyMask(source, width, height, ColorToRGB(keyColor));
    if (!mask) return;
    if (method == TransparentBlitMethod::MaskBlt) {
        // Mask 1 (key colour) takes the foreground code and keeps the destination; mask 0 copies.
        MaskBlt(dc, rect.left, rect.top, width, height, source, 0, 0, mask.get(), 0, 0,
                MAKEROP4(kKeepDestination, SRCCOPY));
        return;
    }
    // dest ^= source; dest &= mask (white keeps, black clears); dest ^= source. Where the mask is white
    // the two inversions cancel; where it is black the result is the source. A monochrome bitmap reaches
    // a colour DC through its background (1) and text (0) colours, so those are white and black here.
    MemoryDC maskDC = CreateMemoryDC(dc);
    if (!maskDC) return;
    ScopedSelectObject select(maskDC.get(), mask.get());
    ScopedBkColor background(dc, RGB(255, 255, 255));
    ScopedTextColor text(dc, RGB(0, 0, 0));
    BitBlt(dc, rect.left, rect.top, width, height, source, 0, 0, SRCINVERT);
    BitBlt(dc, rect.left, rect.top, width, height, maskDC.get(), 0, 0, SRCAND);
    BitBlt(dc, rect.left, rect.top, width, height, source, 0, 0, SRCINVERT);
}

} // namespace veneer
