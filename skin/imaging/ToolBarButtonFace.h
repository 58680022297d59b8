// The skinned face of a tool-bar button, painted from the skin's Buttons element during the tool bar's
// custom draw; the tool bar then draws the button's image and caption over it.
#pragma once

#include <windows.h>

#include <optional>

#include "skin/imaging/FrameBlit.h"
#include "ui/graphics/Color.h"

namespace veneer {

// What the face painter needs of the Buttons element: its five-frame strip, margins and Trans flag, and
// the caption colours the skin gives (the element's NormalColour2, MouseOverColour2 and PressedColour2,
// present only where HasNormalColour2 and its siblings are set).
struct ButtonFaceSkin {
    FrameStrip Image;
    PixelRect Margins;
    bool Transparent = false;
    std::optional<TColor> NormalTextColor;
    std::optional<TColor> HotTextColor;
    std::optional<TColor> PressedTextColor;
};

// The frame a button in custom-draw state `itemState` (CDIS_* flags) shows: 2 when selected, else 4 when
// focused or hot, else none when grayed or disabled, else 1 when default, else none. 0 means no face.
int ToolBarButtonFrame(UINT itemState);

// Paints the face for `itemState` into `buttonBounds` shrunk by one pixel on every side. Answers the
// colour the tool bar's caption font should take for that frame, when the skin gives one. Paints nothing
// and answers nothing when the state shows no face. The caller paints faces only while the form skin is
// Ready and the skin has a Buttons element, and leaves the default drawing on.
std::optional<TColor> PaintToolBarButtonFace(HDC dc, const RECT& buttonBounds, UINT itemState,
                                             const ButtonFaceSkin& skin);

} // namespace veneer
