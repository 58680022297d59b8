// One frame of a horizontal strip stretched as a whole, without margins: caption buttons, up-down
// buttons and the buttons of the menu bar.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "skin/imaging/FrameBlit.h"

namespace veneer {

// Stretches frame `frameIndex` of `frameCount` onto `rect` (composed off screen, then copied with the
// skin key colour transparent when `transparent`). Nothing for a rectangle with Right < Left or
// Bottom < Top.
void DrawStretchedFrame(HDC dc, const RECT& rect, const FrameStrip& strip, int frameIndex, int frameCount,
                        bool transparent);

// The frames of one strip stretched to one size and kept, so that an element shown in turn in each of
// its looks (a caption button under the mouse) stretches each look once per skin and size, not per paint.
class StretchedFrames {
public:
    // Draws frame `frameIndex` of `frameCount` of `strip` onto `rect` with the skin key colour
    // transparent, the same pixels as DrawStretchedFrame. The kept pictures are made again when the
    // strip (its DC or the bitmap selected in it), the count or the size differs from the last call's.
    void Draw(HDC dc, const RECT& rect, const FrameStrip& strip, int frameIndex, int frameCount);
    void Clear() { FFrames.clear(); }

private:
    FrameStrip FStrip;
    HGDIOBJ FBitmap = nullptr; // selected in the strip's DC: an image loaded again keeps its DC
    int FCount = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::pair<int, std::unique_ptr<ScratchSurface>>> FFrames; // (frame index, look) drawn so far
};

} // namespace veneer
