/*
 * Copies strip pieces and composed pictures to a DC. StretchCopy cuts only the source, so whatever
 * part of it remains is stretched over the full destination.
 */
#include "skin/imaging/FrameBlit.h"

#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/TransparentBlit.h"

namespace veneer {

bool FrameHasPixels(const FrameStrip& strip, const FrameCell& frame) {
    const PixelRect cell{frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height};
    // In a strip 100 wide with five frames of 20, frame 6 starts at 100 and is clipped to zero
    // width.
    return strip.Dc && ClipToStrip(cell, strip.Width, strip.Height).HasArea();
}

void StretchCopy(HDC dc, const PixelRect& destination, const FrameStrip& strip, const PixelRect& source) {
    const PixelRect clipped = ClipToStrip(source, strip.Width, strip.Height);
    if (!clipped.HasArea() || !destination.HasArea()) return;
    StretchBlt(dc, destination.Left, destination.Top, destination.Width(), destination.Height(), strip.Dc,
               clipped.Left, clipped.Top, clipped.Width(), clipped.Height(), SRCCOPY);
}

void PutPicture(HDC dc, const RECT& rect, const ScratchPicture& picture, bool transparent) {
    if (transparent) {
        DrawTransparentBitmap(dc, rect, {picture.Dc(), picture.Width(), picture.Height()}, SkinKeyColor);
        return;
    }
    // Only the corner of rect is used here; the size is the picture's own, with no stretching.
    BitBlt(dc, rect.left, rect.top, picture.Width(), picture.Height(), picture.Dc(), 0, 0, SRCCOPY);
}

} // namespace veneer
