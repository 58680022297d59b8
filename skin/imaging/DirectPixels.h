// The pixels of the bitmap a DC draws on, when the engine may read or write them itself instead of
// asking GDI: one of its own colour surfaces, selected in a DC that neither moves, scales nor mirrors.
#pragma once

#include <windows.h>

#include <optional>

#include "skin/imaging/PixelEffects.h"

namespace veneer {

// The 32-bit pixels (BytesPerPixel 4, top row first) of the ScratchSurface selected in `dc`, or nothing
// when the DC holds another bitmap or would place a pixel anywhere but at its own coordinates (an
// origin, a mapping or world transform, a right-to-left layout). Other DIB sections are left to GDI:
// whether one is stored bottom-up cannot be asked of GDI. Drawing already done through GDI is flushed
// first.
std::optional<PixelRows> DirectPixels(HDC dc);

// Whether every pixel of `rect` on `dc` may be written: inside the bitmap and not cut by a clip region.
bool DrawsWhole(HDC dc, const RECT& rect);

} // namespace veneer
