#include "skin/imaging/StretchedFrame.h"

#include "skin/imaging/OffscreenPicture.h"

namespace veneer {

void DrawStretchedFrame(HDC dc, const RECT& rect, const FrameStrip& strip, int frameIndex, int frameCount,
                        bool transparent) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const FrameCell frame = LocateFrame(strip.Width, strip.Height, frameIndex, frameCount, false);
    if (width <= 0 || height <= 0 || !FrameHasPixels(strip, frame)) return;
    OffscreenPicture picture(dc, rect, transparent);
    // A fresh DC would stretch in BLACKONWHITE, which ANDs the dropped pixels of a shrunk frame into
    // its neighbours and leaves dark, no longer key-coloured fringes; drop them plainly instead.
    ScopedStretchBltMode stretchMode(picture.Dc(), COLORONCOLOR);
    StretchCopy(picture.Dc(), {0, 0, width, height}, strip,
                {frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height});
}

} // namespace veneer
