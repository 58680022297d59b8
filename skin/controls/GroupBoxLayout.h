// Where a group-box skin draws: the two one-pixel rings that cover the control's own etched frame, the
// rounded line, and the box the caption starts in. Pure geometry.
#pragma once

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

struct GroupBoxPlacement {
    PixelRect Erase; // its edge and the edge one pixel inside are filled with the face
    PixelRect Line;  // the rounded one-pixel line (RoundRect's box: right and bottom exclusive)
    PixelRect Caption;
};

// The caption's text and the line meet half way down a "0" of the caption font.
inline constexpr int GroupBoxCaptionIndent = 9;
inline constexpr int GroupBoxCornerSize = 5;

// `control`: the window rectangle at the origin; `textHeight`: the height of "0" in the caption font.
GroupBoxPlacement PlaceGroupBox(const PixelRect& control, int textHeight);

} // namespace veneer
