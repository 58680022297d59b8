// The three-slice bar behind the caption text and the menu-bar items: two caps and a middle repeated at
// its own width, all stretched to the bar's height.
#pragma once

#include <windows.h>

#include "skin/imaging/FrameBlit.h"

namespace veneer {

// Draws frame `frameIndex` of `frameCount` of the strip as a bar onto `rect`. Only the Left and Right
// margins are used, and they never collapse. Composed off screen, then copied with the skin key colour
// transparent when `transparent`. Nothing for a rectangle with Right < Left or Bottom < Top.
void DrawThreeSliceBar(HDC dc, const RECT& rect, const FrameStrip& strip, const PixelRect& margins,
                       int frameIndex, int frameCount, bool transparent, bool vertical);

} // namespace veneer
