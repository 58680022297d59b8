// In-place effects on a TBitmap that turn one skin image into the variant a control needs: a grey glyph,
// a mirrored combo button, flipped and rotated tab images.
#pragma once

#include "skin/imaging/PixelEffects.h"
#include "ui/graphics/Bitmap.h"

namespace veneer {

// The scan lines of a 24- or 32-bit bitmap (pf24bit, pf32bit or pfDevice). A bitmap of another format
// is converted to pf24bit first; an empty bitmap gives no rows.
PixelRows RowsOf(TBitmap& bitmap);

// Converts to pf24bit, then makes every pixel grey: (red + green + blue) div 3, unweighted.
void GrayscaleBitmap(TBitmap& bitmap);
// Left-right mirror in place.
void MirrorBitmap(TBitmap& bitmap);
// Top-bottom flip in place.
void FlipBitmap(TBitmap& bitmap);
// A quarter turn anticlockwise (the old top row becomes the left column); width and height swap.
void RotateBitmapLeft(TBitmap& bitmap);
// A quarter turn clockwise (the old top row becomes the right column); width and height swap.
void RotateBitmapRight(TBitmap& bitmap);

} // namespace veneer
