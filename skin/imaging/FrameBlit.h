// The GDI layer under the frame painters: a strip to copy from, the clipped stretch copy of one piece,
// and putting a finished picture on a DC.
#pragma once

#include <windows.h>

#include "skin/imaging/FrameGeometry.h"
#include "skin/imaging/FrameStrip.h"
#include "skin/imaging/ScratchPicture.h"

namespace veneer {

inline RECT ToRECT(const PixelRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}
inline PixelRect ToPixelRect(const RECT& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
            static_cast<int>(r.bottom)};
}
inline PixelRect Offset(PixelRect r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// Whether `frame` has pixels in the strip. An empty image, more frames than columns or a frame index past
// the strip give none, and the painters then draw nothing at all.
bool FrameHasPixels(const FrameStrip& strip, const FrameCell& frame);

// Stretches `source` of the strip onto `destination` of `dc` (SRCCOPY, the DC's stretch mode), after
// cutting the source to the strip's pixels. Nothing when no source pixel is left.
void StretchCopy(HDC dc, const PixelRect& destination, const FrameStrip& strip, const PixelRect& source);

// Puts a composed picture on `dc` at `rect`'s top-left corner: opaque with BitBlt, or with the skin key
// colour transparent.
void PutPicture(HDC dc, const RECT& rect, const ScratchPicture& picture, bool transparent);

} // namespace veneer
