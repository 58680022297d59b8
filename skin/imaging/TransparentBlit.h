// Key-colour transparency: copies a picture onto a DC, leaving the destination as it is wherever the
// picture holds the key colour. Every transparent skin draw ends here.
#pragma once

#include <windows.h>

#include "skin/imaging/FrameStrip.h"
#include "ui/graphics/Color.h"

namespace veneer {

// How the masked copy is done. All give the same pixels.
// PixelLoop: when the source and the target are both 32-bit DIB sections drawn as they are (no origin,
// transform or clipping in the way; see DirectPixels), the engine compares and copies the pixels itself;
// otherwise it takes MaskBlt. Every picture the engine composes is such a DIB section, and under Wine
// the loop costs a few microseconds where a masked blit costs hundreds.
// MaskBlt is one GDI call and never shows a half-drawn state on a screen DC; the inversion trick (invert,
// mask, invert) is kept for devices without MaskBlt and so that all stay tested.
// Wine: MaskBlt gives the same pixels as Windows but is assembled from temporary bitmaps and several
// blits, so under Wine it costs far more than the inversion trick (on the test machine 4.4 ms against
// 0.2 ms for a 754 x 30 title bar); see bench/imaging.
enum class TransparentBlitMethod { PixelLoop, MaskBlt, InvertMaskInvert };

// Copies the top-left pixels of `source` to `rect` on `dc`, without stretching; pixels equal to
// `keyColor` leave the destination unchanged. Only the part of `rect` the source covers is drawn.
// Nothing for a rectangle with Right < Left or Bottom < Top.
void DrawTransparentBitmap(HDC dc, const RECT& rect, const FrameStrip& source, TColor keyColor,
                           TransparentBlitMethod method = TransparentBlitMethod::PixelLoop);

} // namespace veneer
