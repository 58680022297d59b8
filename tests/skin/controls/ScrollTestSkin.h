// A small skin made in memory for the scroll-bar tests: every frame of the arrow strip, the tracks and
// the thumbs is one known colour, so a pixel read back from a bar tells which piece, and which frame of
// it, is drawn there.
#pragma once

#include "skin/data/SkinData.h"

#include <windows.h>

namespace veneer::testing {

inline constexpr COLORREF ScrollBarBackground = RGB(9, 99, 199); // [Colours] Scrollbar
inline constexpr COLORREF ScrollSizeBox = RGB(201, 202, 203);    // [Colours] ButtonFace

COLORREF ScrollArrowColour(int frame); // the 23 frames of Scrollbar
COLORREF HorzTrackColour(int frame);   // HorzScroll, 4 frames
COLORREF VertTrackColour(int frame);   // VertScroll, 4 frames
COLORREF HorzThumbColour(int frame);   // HorzScrollThumb, 3 frames
COLORREF VertThumbColour(int frame);   // VertScrollThumb, 3 frames

// Loads the scroll test skin into `data`; true on success. Without `arrows` the skin has no arrow
// strip, and so paints no bars.
bool LoadScrollTestSkin(TSkinData& data, bool arrows = true);

} // namespace veneer::testing
