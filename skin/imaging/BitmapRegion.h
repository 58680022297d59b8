// Window regions cut from skin pictures: every pixel outside the key colour's tolerance range becomes
// part of the region, one rectangle per horizontal run.
#pragma once

#include <windows.h>

#include "skin/imaging/PixelEffects.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

// The region of the opaque pixels of `pixels`, moved by (xOffset, yOffset). A pixel is transparent when
// each channel lies between the key's value and value + tolerance. The region always exists (empty when
// every pixel is transparent); the caller owns it and hands it on with release(), for example to
// SetWindowRgn. Any number of rows works, one included. Throws std::runtime_error when GDI refuses a
// region.
ScopedRegion CreateRegionFromPixels(const PixelRows& pixels, int xOffset, int yOffset, TColor keyColor,
                                    int redTolerance, int greenTolerance, int blueTolerance);

// The region of `bitmap`'s opaque pixels, by the same rule. The bitmap is read as it is (24 or 32 bits) or
// through a 32-bit copy; it is never changed. An empty bitmap gives an empty region.
ScopedRegion CreateRegionFromBitmap(TBitmap& bitmap, int xOffset, int yOffset, TColor keyColor,
                                    int redTolerance, int greenTolerance, int blueTolerance);

} // namespace veneer
