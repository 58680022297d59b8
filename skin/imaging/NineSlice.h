// Nine-slice drawing of one frame of a skin strip: corners kept, edges stretched along one axis, the
// centre stretched or tiled. The layout comes from FrameGeometry; these routines only blit it.
#pragma once

#include <windows.h>

#include <memory>

#include "skin/imaging/FrameBlit.h"

namespace veneer {

// What a nine-slice draw needs besides the strip and the target. `Margins` holds the element's
// LeftWidth, TopHeight, RightWidth, BottomHeight in the Left, Top, Right, Bottom fields.
struct NineSliceStyle {
    PixelRect Margins;
    int FrameIndex = 1;
    int FrameCount = 1;
    bool Tile = false;
    bool Vertical = false;
};

// Tiles `sourceRect` of `source` over `destRect`, column by column from the top-left corner; the last
// column and row are whole tiles that may run past the right and bottom sides. The source is cut to the
// strip's pixels first; nothing for a source without area.
void TileBitmapRect(HDC dc, const RECT& destRect, const FrameStrip& source, const RECT& sourceRect);

// Paints the nine-slice picture of width x height with its top-left corner at `origin` on `dc`, with the
// stretch mode COLORONCOLOR (restored afterwards). Without `withCentre` the centre is left untouched.
void PaintNineSlice(HDC dc, POINT origin, int width, int height, const FrameStrip& strip,
                    const NineSliceStyle& style, bool withCentre = true);

// A new bitmap of `rect`'s size (only the size matters) holding the nine-slice picture; the caller owns
// it. Empty when the rectangle has no area.
std::unique_ptr<TBitmap> CreateNineSliceBitmap(const RECT& rect, const FrameStrip& strip,
                                               const NineSliceStyle& style);

// Composes the picture off screen and copies it to `rect` on `dc`, with the skin key colour transparent
// when `transparent`. Nothing for a rectangle with Right < Left or Bottom < Top, or without area.
void DrawNineSlice(HDC dc, const RECT& rect, const FrameStrip& strip, const NineSliceStyle& style,
                   bool transparent);

// The eight border pieces straight onto `dc`, without a picture in between; the centre of `rect` is left
// as it is. The style's Tile flag plays no part.
void DrawNineSliceBorder(HDC dc, const RECT& rect, const FrameStrip& strip, const NineSliceStyle& style);

} // namespace veneer
