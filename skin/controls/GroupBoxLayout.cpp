#include "skin/controls/GroupBoxLayout.h"

#include <algorithm>

namespace veneer {

GroupBoxPlacement PlaceGroupBox(const PixelRect& control, int textHeight) {
    // A font that measures nothing (no font, a broken one) still leaves the line inside the control.
    const int top = std::max(textHeight, 0) / 2 - 1;
    GroupBoxPlacement place;
    place.Erase = {control.Left, std::max(top, control.Top), control.Right, control.Bottom};
    place.Line = {control.Left + 1, top, control.Right - 1, control.Bottom - 1};
    place.Caption = {control.Left + GroupBoxCaptionIndent, control.Top, control.Right, control.Bottom};
    return place;
}

} // namespace veneer
