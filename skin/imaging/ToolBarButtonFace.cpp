/*
 * Turns a button's custom-draw flags into a frame number, paints that frame as a nine-slice and
 * answers the caption colour that goes with it.
 */
#include "skin/imaging/ToolBarButtonFace.h"

#include <commctrl.h>

#include "skin/imaging/ButtonFaces.h"
#include "skin/imaging/NineSlice.h"

namespace veneer {

int ToolBarButtonFrame(UINT itemState) {
    // The first match wins: selected and hot gives 2, and hot and disabled gives 4, because the
    // disabled test comes later.
    if (itemState & CDIS_SELECTED) return static_cast<int>(ButtonFace::Pressed);
    if (itemState & (CDIS_FOCUS | CDIS_HOT)) return static_cast<int>(ButtonFace::Hot);
    if (itemState & (CDIS_GRAYED | CDIS_DISABLED)) return 0;
    if (itemState & CDIS_DEFAULT) return static_cast<int>(ButtonFace::Normal);
    return 0;
}

std::optional<TColor> PaintToolBarButtonFace(HDC dc, const RECT& buttonBounds, UINT itemState,
                                             const ButtonFaceSkin& skin) {
    const int frame = ToolBarButtonFrame(itemState);
    if (frame == 0) return std::nullopt;
    const RECT face{buttonBounds.left + 1, buttonBounds.top + 1, buttonBounds.right - 1,
                    buttonBounds.bottom - 1};
    DrawNineSlice(dc, face, skin.Image, {skin.Margins, frame, ButtonFaceCount, false, false},
                  skin.Transparent);
    switch (static_cast<ButtonFace>(frame)) {
    case ButtonFace::Pressed: return skin.PressedTextColor;
    case ButtonFace::Hot: return skin.HotTextColor;
    // Only Normal arrives here, as frame 0 has already returned; an empty colour can therefore
    // also follow a painted face.
    default: return skin.NormalTextColor;
    }
}

} // namespace veneer
