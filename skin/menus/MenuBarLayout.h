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
// its caption with padding, one row shorter than the band.
std::vector<PixelRect> LayOutMenuBar(const PixelRect& band, const MenuBarElementMargins& element,
                                     bool rightToLeft, std::span<const MenuBarItemSlot> items);

// The index of the first item with a caption whose rectangle holds (x, y), or -1.
int MenuBarItemAt(const std::vector<PixelRect>& plan, std::span<const MenuBarItemSlot> items, int x, int y);

} // namespace veneer
