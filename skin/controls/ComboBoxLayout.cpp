/*
 * Picks a combo box's frame from its state and splits its rectangle into text, button and arrow
 * areas, mirrored for a button on the left.
 */
#include "skin/controls/ComboBoxLayout.h"

namespace veneer {

ComboFace ComboBoxFace(const ComboLook& look) {
    ComboFace face = look.Enabled ? ComboFace::Normal : ComboFace::Disabled;
    // Later tests override earlier ones, so the order is the precedence.
    if (look.Focused) face = ComboFace::Hot;
    if (look.Pressed)
        face = ComboFace::Pressed;
    else if (look.Hot)
        face = ComboFace::Hot;
    return face;
}

ComboBoxAreas LayOutComboBox(const PixelRect& r, int e, bool buttonOnLeft) {
    if (buttonOnLeft)
        return {{r.Left + e + 4, r.Top + 2, r.Right - 2, r.Bottom - 2},
                {r.Left, r.Top, r.Left + e + 2, r.Bottom},
                {r.Left + 2, r.Top, r.Left + e + 2, r.Bottom}};
    // For a box 100 wide and e = 17, the text ends at 79, the button spans 81 to 100 and the arrow
    // area 81 to 98.
    return {{r.Left + 2, r.Top + 2, r.Right - e - 4, r.Bottom - 2},
            {r.Right - e - 2, r.Top, r.Right, r.Bottom},
            {r.Right - e - 2, r.Top, r.Right - 2, r.Bottom}};
}

PixelRect CentredBox(const PixelRect& area, int width, int height) {
    const int left = area.Left + (area.Width() - width) / 2;
    const int top = area.Top + (area.Height() - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace veneer
