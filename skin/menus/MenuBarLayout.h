// Where the items of a skinned menu bar lie, as a pure function of the band, the skin's menu-bar element
// and the items' measured caption widths. Painting and hit-testing both read this plan, so an item is
// clicked where it is drawn even before the bar's first paint. Free of <windows.h>.
#pragma once

#include "skin/imaging/FrameGeometry.h"

#include <span>
#include <vector>

namespace veneer {

// Space around a caption inside its item.
inline constexpr int MenuCaptionPadding = 10;

// What the bar's skin element says about the first item's place.
struct MenuBarElementMargins {
    bool HasPicture = false; // without a picture the band is a plain colour
    int LeftWidth = 0;
    int RightWidth = 0;
};

// X (from the band's left edge, or its right edge when right to left) of the first item.
int MenuBarFirstItemX(const MenuBarElementMargins& element, bool rightToLeft, int bandWidth);

// One item: whether it shows and the width of its caption as drawn (0 for an item without text).
struct MenuBarItemSlot {
    bool Visible = false;
    int CaptionWidth = 0;
};

// The items' rectangles in window coordinates, one per slot; empty for a hidden item. Items run from the
// first item's place one after the other (right to left: leftwards from the right end), each as wide as
// its caption with padding, one row shorter than the band. The last `reservedEnd` pixels of the far end
// belong to the MDI buttons: an item that would reach into them is not placed (it cannot be clicked
// under a button).
std::vector<PixelRect> LayOutMenuBar(const PixelRect& band, const MenuBarElementMargins& element,
                                     bool rightToLeft, std::span<const MenuBarItemSlot> items,
                                     int reservedEnd = 0);

// A button of a maximized MDI child on the band (window coordinates), `width` x `height`: its left edge
// `xCoord` in from the band's right end past the element's `margin` (right to left: `xCoord` past the
// margin from the left end), centred in the band's height.
PixelRect MdiButtonOnMenuBar(const PixelRect& band, int margin, bool rightToLeft, int xCoord, int width,
                             int height);

// How far the MDI buttons at `buttons` reach into the band from its far end (the right end, the left end
// right to left); 0 without buttons.
int MdiButtonsReach(const PixelRect& band, bool rightToLeft, std::span<const PixelRect> buttons);

// The index of the first item with a caption whose rectangle holds (x, y), or -1.
int MenuBarItemAt(const std::vector<PixelRect>& plan, std::span<const MenuBarItemSlot> items, int x, int y);

} // namespace veneer
