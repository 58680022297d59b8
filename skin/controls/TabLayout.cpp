/*
 * Works out the places of tabs and page frame from rectangles and style bits alone, keeping no
 * state. The results build on each other: the side shapes the page frame, the frame bounds the
 * strip, and the strip's drawn width is needed to place left-hand tabs. TabFrame stands apart and
 * only picks a picture frame.
 */
#include "skin/controls/TabLayout.h"

namespace veneer {

namespace {
constexpr std::uint32_t BottomOrRightBit = 0x2; // TCS_BOTTOM, TCS_RIGHT
constexpr std::uint32_t VerticalBit = 0x80;     // TCS_VERTICAL
constexpr int PageFrameGrowth = 4;
} // namespace

TabSide TabSideOfStyle(std::uint32_t style) {
    // The two bits combine: 0x82 gives right, 0x80 left, 0x2 bottom and 0 top.
    const bool vertical = (style & VerticalBit) != 0;
    if (style & BottomOrRightBit) return vertical ? TabSide::Right : TabSide::Bottom;
    return vertical ? TabSide::Left : TabSide::Top;
}

PixelRect TabPageFrame(const PixelRect& display, TabSide side) {
    // With tabs on top, a display of 4, 25, 196, 146 grows to 0, 21, 200, 150, and its top then
    // moves in to 22.
    PixelRect page{display.Left - PageFrameGrowth, display.Top - PageFrameGrowth,
                   display.Right + PageFrameGrowth, display.Bottom + PageFrameGrowth};
    switch (side) {
    case TabSide::Top: ++page.Top; break;
    case TabSide::Bottom: --page.Bottom; break;
    case TabSide::Left: ++page.Left; break;
    case TabSide::Right: --page.Right; break;
    }
    return page;
}

PixelRect TabStripArea(const PixelRect& window, const PixelRect& page, TabSide side) {
    switch (side) {
    case TabSide::Top: return {window.Left, window.Top, window.Right, page.Top};
    case TabSide::Bottom: return {window.Left, page.Bottom, window.Right, window.Bottom};
    case TabSide::Left: return {window.Left, window.Top, page.Left, window.Bottom};
    case TabSide::Right: return {page.Right, window.Top, window.Right, window.Bottom};
    }
    return {};
}

TabStripSize TabStripDrawnSize(const PixelRect& area, TabSide side) {
    // A page frame reaching past the window's edge makes the strip's size negative; it is drawn as
    // 0.
    const int width = area.Width() > 0 ? area.Width() : 0;
    const int height = area.Height() > 0 ? area.Height() : 0;
    if (side == TabSide::Left || side == TabSide::Right) return {height, width};
    return {width, height};
}

PixelRect TabInStrip(const PixelRect& tab, TabSide side, const PixelRect& window, const PixelRect& page,
                     int drawnWidth) {
    switch (side) {
    case TabSide::Top: return {tab.Left, tab.Top + 1, tab.Right, tab.Bottom + 1};
    case TabSide::Bottom:
        // The strip starts at the page's bottom edge: with that at 170, a tab top of 172 becomes
        // 1.
        return {tab.Left, tab.Top - page.Bottom - 1, tab.Right, tab.Bottom - page.Bottom - 1};
    // Lower tabs come first once the strip lies down: with a drawn width of 200, the tab 2, 10,
    // 22, 60 becomes 140, 2, 190, 22.
    case TabSide::Left: return {drawnWidth - tab.Bottom, tab.Left, drawnWidth - tab.Top, tab.Right};
    // Turned the other way, so the order is kept: with the window's right at 150, the tab 128, 10,
    // 148, 60 becomes 10, 2, 60, 22.
    case TabSide::Right: return {tab.Top, window.Right - tab.Right, tab.Bottom, window.Right - tab.Left};
    }
    return tab;
}

int TabFrame(const TabLook& look, int frameCount) {
    TabFace face = TabFace::Normal;
    if (look.Selected)
        face = TabFace::Selected;
    else if (!look.Enabled)
        face = TabFace::Disabled;
    else if (look.Hot)
        face = TabFace::Hot;
    const int frame = static_cast<int>(face);
    return frame <= frameCount ? frame : 1;
}

} // namespace veneer
