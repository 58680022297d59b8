/*
 * Tests a section's states in order of precedence, so the first that holds picks the frame, and
 * measures the strip left over to the right of the last section.
 */
#include "skin/controls/HeaderLayout.h"

namespace veneer {

HeaderFace HeaderSectionFace(const HeaderSectionLook& look) {
    if (!look.Enabled) return HeaderFace::Disabled;
    if (look.Pressed) return HeaderFace::Pressed;
    if (look.Hot) return HeaderFace::Hot;
    return look.Sorted ? HeaderFace::Sorted : HeaderFace::Normal;
}

PixelRect HeaderRest(const PixelRect& header, int sectionsRight) {
    const int left = LargerInt(sectionsRight, header.Left);
    if (left >= header.Right) return {};
    return {left, header.Top, header.Right, header.Bottom};
}

} // namespace veneer
