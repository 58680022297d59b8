// Where a check box or radio button skin puts its mark: the box of the mark frame and the strip it
// first fills with the button face, over the square or circle the control drew. Pure geometry.
#pragma once

#include "skin/controls/ControlFrames.h"
#include "skin/imaging/FrameGeometry.h"

namespace veneer {

struct CheckMarkPlacement {
    PixelRect Mark; // the frame's own size, centred vertically in the control
    PixelRect Fill; // the full height of the control, as wide as the system's mark and 3 pixels more
};

// `control`: the window rectangle at the origin; `frameWidth` x `frameHeight`: one frame of the mark
// strip; `systemMarkWidth`: the system's check-mark width (SM_CXMENUCHECK); `markOnRight`: the caption
// is on the left (BS_LEFTTEXT). Marks narrower than the system's 14-pixel box are centred in it; a
// check box sits 2 pixels further in from the left than a radio button.
CheckMarkPlacement PlaceCheckMark(MarkKind kind, const PixelRect& control, int frameWidth, int frameHeight,
                                  int systemMarkWidth, bool markOnRight);

} // namespace veneer
