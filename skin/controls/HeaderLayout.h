// Which frame of the skin's Headerbar strip a header section shows, and where the empty rest of a header
// lies. Pure rules and geometry.
#pragma once

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

// The frames of the Headerbar strip, numbered from 1 as the strip holds them.
enum class HeaderFace : int { Normal = 1, Pressed = 2, Disabled = 3, Hot = 4, Sorted = 5 };

struct HeaderSectionLook {
    bool Enabled = true;
    bool Hot = false;     // the mouse is over the section
    bool Pressed = false; // the section is held down (headers with buttons only)
    bool Sorted = false;  // the section shows a sort arrow
};

// A disabled header shows every section disabled; pressed wins over hot, hot over sorted.
HeaderFace HeaderSectionFace(const HeaderSectionLook& look);

// The part of a header of `header` (at the origin) that no section covers, when the sections end at
// `sectionsRight` before its right edge; empty otherwise.
PixelRect HeaderRest(const PixelRect& header, int sectionsRight);

} // namespace veneer
