#include "skin/imaging/StretchedFrame.h"

#include "skin/imaging/OffscreenPicture.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/TransparentBlit.h"

namespace veneer {

namespace {

// Stretches `frame` over width x height of `dc`, whose pixels start black.
void StretchFrame(HDC dc, int width, int height, const FrameStrip& strip, const FrameCell& frame) {
    // A fresh DC would stretch in BLACKONWHITE, which ANDs the dropped pixels of a shrunk frame into
    // its neighbours and leaves dark, no longer key-coloured fringes; drop them plainly instead.
    ScopedStretchBltMode stretchMode(dc, COLORONCOLOR);
    StretchCopy(dc, {0, 0, width, height}, strip,
                {frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height});
}

} // namespace

void DrawStretchedFrame(HDC dc, const RECT& rect, const FrameStrip& strip, int frameIndex, int frameCount,
                        bool transparent) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const FrameCell frame = LocateFrame(strip.Width, strip.Height, frameIndex, frameCount, false);
    if (width <= 0 || height <= 0 || !FrameHasPixels(strip, frame)) return;
    OffscreenPicture picture(dc, rect, transparent);
    StretchFrame(picture.Dc(), width, height, strip, frame);
}

void StretchedFrames::Draw(HDC dc, const RECT& rect, const FrameStrip& strip, int frameIndex,
                           int frameCount) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const FrameCell frame = LocateFrame(strip.Width, strip.Height, frameIndex, frameCount, false);
    if (width <= 0 || height <= 0 || !FrameHasPixels(strip, frame)) return;
    const HGDIOBJ bitmap = GetCurrentObject(strip.Dc, OBJ_BITMAP);
    if (strip.Dc != FStrip.Dc || bitmap != FBitmap || strip.Width != FStrip.Width ||
        strip.Height != FStrip.Height || frameCount != FCount || width != FWidth || height != FHeight) {
        FFrames.clear();
        FStrip = strip;
        FBitmap = bitmap;
        FCount = frameCount;
        FWidth = width;
        FHeight = height;
    }
    // A frame with pixels starts inside the strip: its index is at least 1 and at most one past the count.
    const auto slot = static_cast<std::size_t>(frameIndex - 1);
    if (FFrames.size() <= slot) FFrames.resize(slot + 1);
    std::unique_ptr<ScratchSurface>& picture = FFrames[slot];
    if (!picture) {
        picture = std::make_unique<ScratchSurface>(width, height); // a new DIB section is black
        StretchFrame(picture->Dc(), width, height, strip, frame);
    }
    DrawTransparentBitmap(dc, rect, StripOf(*picture), SkinKeyColor);
}

} // namespace veneer
