// What a combo box skin draws where: the frame of its strips for the box's state, and the areas of its
// window (the text it leaves alone, the drop button, the arrow's box). Pure rules and geometry.
#pragma once

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

// The frames of the four-frame strips a combo box draws (its edge, its button face, its arrow).
enum class ComboFace : int { Normal = 1, Pressed = 2, Disabled = 3, Hot = 4 };
inline constexpr int ComboFaceCount = 4;

struct ComboLook {
    bool Enabled = true;
    bool Focused = false;
    bool Pressed = false; // the pressed bit of the mouse state
    bool Hot = false;     // the hot bit of the mouse state
};

// Focus alone gives the hot look; the mouse bits win over the rest, pressed over hot.
ComboFace ComboBoxFace(const ComboLook& look);

struct ComboBoxAreas {
    PixelRect Text;   // left as the box drew it
    PixelRect Button; // the drop button face
    PixelRect Arrow;  // the area the arrow glyph is centred in
};

// `control`: the window rectangle at the origin; `scrollWidth`: the system's scroll-bar arrow width
// (SM_CXHSCROLL); `buttonOnLeft`: the right-to-left layout (WS_EX_LEFTSCROLLBAR). The edge keeps 2
// pixels of frame around the text, the button is the arrow width and 2 more, and the arrow stays clear
// of the outer 2 pixels.
ComboBoxAreas LayOutComboBox(const PixelRect& control, int scrollWidth, bool buttonOnLeft);

// A `width` x `height` box centred in `area` (odd leftovers go right and down).
PixelRect CentredBox(const PixelRect& area, int width, int height);

} // namespace veneer
