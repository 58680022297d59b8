/*
 * Finds one frame of the strip and stretches its slices one by one into an off-screen picture,
 * which then goes onto the target.
 */
#include "skin/imaging/ThreeSliceBar.h"

#include "skin/imaging/OffscreenPicture.h"

namespace veneer {

void DrawThreeSliceBar(HDC dc, const RECT& rect, const FrameStrip& strip, const PixelRect& margins,
                       int frameIndex, int frameCount, bool transparent, bool vertical) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const FrameCell frame = LocateFrame(strip.Width, strip.Height, frameIndex, frameCount, vertical);
    if (width <= 0 || height <= 0 || !FrameHasPixels(strip, frame)) return;
    OffscreenPicture picture(dc, rect, transparent);
    // Shrinking a 20-pixel-high frame to 10 drops rows; this mode discards them without mixing
    // colours, so key-coloured pixels still match exactly.
    ScopedStretchBltMode stretchMode(picture.Dc(), COLORONCOLOR);
    ForEachThreeSliceCopy(width, height, frame, margins.Left, margins.Right, [&](const SliceCopy& copy) {
        StretchCopy(picture.Dc(), copy.Destination, strip, copy.Source);
    });
}

} // namespace veneer
