// The GDI layer under the frame painters: a strip to copy from, an off-screen picture to compose in,
// the clipped stretch copy of one piece, and putting a finished picture on a DC.
#pragma once

#include <windows.h>

#include <optional>

#include "skin/imaging/FrameGeometry.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

// A frame strip selected into a DC, with its size.
struct FrameStrip {
    HDC Dc = nullptr;
    int Width = 0;
    int Height = 0;
};

// An off-screen picture: a top-down 32-bit DIB section selected into its own memory DC. 32 bits keep
// every colour exact whatever the screen depth, so the key colour never merges with a neighbour.
class ScratchSurface {
public:
    // Throws std::bad_alloc when GDI cannot give the bitmap or the DC.
    ScratchSurface(int width, int height);
    ScratchSurface(const ScratchSurface&) = delete;
    ScratchSurface& operator=(const ScratchSurface&) = delete;

    HDC Dc() const { return dc_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major BGRX pixels, top row first.
    DWORD* Pixels() const { return pixels_; }
    FrameStrip AsStrip() const { return {dc_.get(), width_, height_}; }

private:
    int width_;
    int height_;
    DWORD* pixels_ = nullptr;
    ScopedBitmap bitmap_;
    MemoryDC dc_;
    std::optional<ScopedSelectObject> selection_; // dropped first: the DIB leaves the DC before either goes
};

inline RECT ToRECT(const PixelRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
inline PixelRect ToPixelRect(const RECT& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right), static_cast<int>(r.bottom)};
}
inline PixelRect Offset(PixelRect r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

// Stretches `source` of the strip onto `destination` of `dc` (SRCCOPY, the DC's stretch mode), after
// cutting the source to the strip's pixels. Nothing when no source pixel is left.
void StretchCopy(HDC dc, const PixelRect& destination, const FrameStrip& strip, const PixelRect& source);

// Puts a composed picture on `dc` at `rect`'s top-left corner: opaque with BitBlt, or with the skin key
// colour transparent.
void PutPicture(HDC dc, const RECT& rect, const ScratchSurface& picture, bool transparent);

} // namespace veneer
