// Key-colour transparency: copies a picture onto a DC, leaving the destination as it is wherever the
// picture holds the key colour. Every transparent skin draw ends here.
#pragma once

#include <windows.h>

#include "ui/graphics/Color.h"

namespace veneer {

// How the masked copy is done. Both give the same pixels; the masked blit is one GDI call, the
// inversion trick (invert, mask, invert) is kept for devices without MaskBlt and so that both stay tested.
enum class TransparentBlitMethod { MaskBlt, InvertMaskInvert };

// Copies the top-left pixels of `source` (a DC holding a bitmap of `sourceSize`) to `rect` on `dc`,
// without stretching; pixels equal to `keyColor` leave the destination unchanged. Only the part of
// `rect` the source covers is drawn. Nothing for a rectangle with Right < Left or Bottom < Top.
void DrawTransparentBitmap(HDC dc, const RECT& rect, HDC source, SIZE sourceSize, TColor keyColor,
                           TransparentBlitMethod method = TransparentBlitMethod::MaskBlt);

} // namespace veneer
