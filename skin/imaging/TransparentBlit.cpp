#include "skin/imaging/TransparentBlit.h"

#include <algorithm>

#include "skin/imaging/DirectPixels.h"
#include "skin/imaging/ScratchPicture.h"

namespace veneer {

namespace {

// MaskBlt's ternary code that leaves the destination as it is.
constexpr DWORD kKeepDestination = 0x00AA0029;

// Fills the top-left width x height of `mask` from `source`: 1 (white) where the pixel equals `key`, 0
// (black) elsewhere. GDI converts colour to monochrome against the source's background colour.
void PaintKeyMask(const ScratchPicture& mask, HDC source, COLORREF key) {
    ScopedBkColor background(source, key);
    BitBlt(mask.Dc(), 0, 0, mask.Width(), mask.Height(), source, 0, 0, SRCCOPY);
}

// The engine's own loop, when both bitmaps allow it; false leaves the copy to GDI.
bool CopyDirectly(HDC dc, const RECT& rect, HDC source, int width, int height, COLORREF key) {
    const std::optional<PixelRows> from = DirectPixels(source);
    if (!from || width > from->Width || height > from->Height) return false;
    const RECT target{rect.left, rect.top, rect.left + width, rect.top + height};
    if (!DrawsWhole(dc, target)) return false;
    const std::optional<PixelRows> to = DirectPixels(dc);
    if (!to) return false;
    const std::uint32_t dibKey = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
    CopyPixelsExceptKey(*from, *to, rect.left, rect.top, width, height, dibKey);
    return true;
}

} // namespace

void DrawTransparentBitmap(HDC dc, const RECT& rect, const FrameStrip& strip, TColor keyColor,
                           TransparentBlitMethod method) {
    if (rect.right < rect.left || rect.bottom < rect.top || !strip.Dc) return;
    const int width = std::min<int>(rect.right - rect.left, strip.Width);
    const int height = std::min<int>(rect.bottom - rect.top, strip.Height);
    if (width <= 0 || height <= 0) return;
    const HDC source = strip.Dc;
    if (method == TransparentBlitMethod::PixelLoop &&
        CopyDirectly(dc, rect, source, width, height, ColorToRGB(keyColor)))
        return;

    const ScratchPicture mask(width, height, SurfaceKind::Monochrome);
    PaintKeyMask(mask, source, ColorToRGB(keyColor));
    if (method != TransparentBlitMethod::InvertMaskInvert) {
        // Mask 1 (key colour) takes the foreground code and keeps the destination; mask 0 copies.
        const ScratchSurface::Unselected maskBitmap(mask.Surface());
        MaskBlt(dc, rect.left, rect.top, width, height, source, 0, 0, maskBitmap.Bitmap(), 0, 0,
                MAKEROP4(kKeepDestination, SRCCOPY));
        return;
    }
    // dest ^= source; dest &= mask (white keeps, black clears); dest ^= source. Where the mask is white
    // the two inversions cancel; where it is black the result is the source. A monochrome bitmap reaches
    // a colour DC through its background (1) and text (0) colours, so those are white and black here.
    ScopedBkColor background(dc, RGB(255, 255, 255));
    ScopedTextColor text(dc, RGB(0, 0, 0));
    BitBlt(dc, rect.left, rect.top, width, height, source, 0, 0, SRCINVERT);
    BitBlt(dc, rect.left, rect.top, width, height, mask.Dc(), 0, 0, SRCAND);
    BitBlt(dc, rect.left, rect.top, width, height, source, 0, 0, SRCINVERT);
}

} // namespace veneer
