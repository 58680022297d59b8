// Where a tab skin draws: the side the tabs sit on, the page frame, the strip of tabs, the strip lying
// down for tabs on the left or right (drawn as a top strip and turned a quarter), each tab's place in
// that strip, and the frame of the Tabs strip for a tab's state. Pure geometry and rules.
#pragma once

#include "skin/imaging/FrameGeometry.h"

#include <cstdint>

namespace veneer {

enum class TabSide : std::uint8_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// From a tab control's style: the bottom bit ($2) gives bottom tabs, or right tabs with the vertical bit
// ($80); otherwise top, or left with the vertical bit.
TabSide TabSideOfStyle(std::uint32_t style);

// The page frame around the display rectangle of a tab control: grown by 4 on each side, then its edge
// on the tabs' side one pixel in.
PixelRect TabPageFrame(const PixelRect& display, TabSide side);

// The strip the tabs sit in: the window from its edge on the tabs' side to the page frame.
PixelRect TabStripArea(const PixelRect& window, const PixelRect& page, TabSide side);

// The strip as it is drawn: as it is for top and bottom tabs, lying down (height x width) for left and
// right ones.
struct TabStripSize {
    int Width = 0;
    int Height = 0;
};
TabStripSize TabStripDrawnSize(const PixelRect& area, TabSide side);

// A tab's rectangle (the control's own, client coordinates) in the strip as it is drawn: moved one pixel
// towards the page for top and bottom tabs, turned with the strip for left and right ones (so that, once
// the strip is turned back, they cover the control's rectangle). `window`, `page`: as above; `drawnWidth`:
// TabStripDrawnSize's width.
PixelRect TabInStrip(const PixelRect& tab, TabSide side, const PixelRect& window, const PixelRect& page,
                     int drawnWidth);

// The frames of the Tabs strip, numbered from 1 as the strip holds them.
enum class TabFace : int { Normal = 1, Selected = 2, Disabled = 3, Hot = 4 };

struct TabLook {
    bool Selected = false;
    bool Hot = false; // under the mouse
    bool Enabled = true;
};

// The selected tab keeps its face in a disabled control; a strip with fewer frames than the face shows its
// first.
int TabFrame(const TabLook& look, int frameCount);

} // namespace veneer
