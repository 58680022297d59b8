#include "skin/imaging/ToolBarButtonFace.h"

#include <commctrl.h>

#include "skin/imaging/NineSlice.h"

namespace veneer {

namespace {
constexpr int kNormalFrame = 1;
constexpr int kPressedFrame = 2;
constexpr int kHotFrame = 4;
constexpr int kButtonFrameCount = 5;
} // namespace

int ToolBarButtonFrame(UINT itemState) {
    if (itemState & CDIS_SELECTED) return kPressedFrame;
    if (itemState & (CDIS_FOCUS | CDIS_HOT)) return kHotFrame;
    if (itemState & (CDIS_GRAYED | CDIS_DISABLED)) return 0;
    if (itemState & CDIS_DEFAULT) return kNormalFrame;
    return 0;
}

std::optional<TColor> PaintToolBarButtonFace(HDC dc, const RECT& buttonBounds, UINT itemState,
                                             const ButtonFaceSkin& skin) {
    const int frame = ToolBarButtonFrame(itemState);
    if (frame == 0) return std::nullopt;
    const RECT face{buttonBounds.left + 1, buttonBounds.top + 1, buttonBounds.right - 1,
                    buttonBounds.bottom - 1};
    DrawNineSlice(dc, face, skin.Image, {skin.Margins, frame, kButtonFrameCount, false, false},
                  skin.Transparent);
    switch (frame) {
    case kPressedFrame: return skin.PressedTextColor;
    case kHotFrame: return skin.HotTextColor;
    default: return skin.NormalTextColor;
    }
}

} // namespace veneer
