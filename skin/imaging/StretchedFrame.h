// One frame of a horizontal strip stretched as a whole, without margins: caption buttons, up-down
// buttons and the buttons of the menu bar.
#pragma once

#include <windows.h>

#include "skin/imaging/FrameBlit.h"

namespace veneer {

// Stretches frame `frameIndex` of `frameCount` onto `rect` (composed off screen, then copied with the
// skin key colour transparent when `transparent`). Nothing for a rectangle with Right < Left or
// Bottom < Top.
void DrawStretchedFrame(HDC dc, const RECT& rect, const FrameStrip& strip, int frameIndex, int frameCount,
                        bool transparent);

} // namespace veneer
