#include "skin/imaging/StretchedFrame.h"

#include <algorithm>
#include <iterator>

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
    // Only the few looks a button shows are kept, found by their index: a skin may claim millions of frames.
    auto found = std::find_if(FFrames.begin(), FFrames.end(),
                              [&](const auto& kept) { return kept.first == frameIndex; });
    if (found == FFrames.end()) {
        auto picture = std::make_unique<ScratchSurface>(width, height); // a new DIB section is black
        StretchFrame(picture->Dc(), width, height, strip, frame);
        FFrames.emplace_back(frameIndex, std::move(picture));
        found = std::prev(FFrames.end());
    }
    const std::unique_ptr<ScratchSurface>& picture = found->second;
    DrawTransparentBitmap(dc, rect, StripOf(*picture), SkinKeyColor);
}

} // namespace veneer
