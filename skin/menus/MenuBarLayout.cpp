/*
 * Plans the skinned menu bar in plain integers, without drawing or asking a window. Positions run
 * from the band's left edge and gain band.Left only when a rectangle is stored. Hit-testing takes
 * the finished plan with the same item slots, so both must come from one layout.
 */
#include "skin/menus/MenuBarLayout.h"

#include <algorithm>

namespace veneer {

namespace {

// Where the first item starts without a MenuBar picture, and when the band is narrower than the margin.
constexpr int PlainFirstItemX = 6;
constexpr int NarrowBandFirstItemX = 12;

} // namespace

int MenuBarFirstItemX(const MenuBarElementMargins& element, bool rightToLeft, int bandWidth) {
    if (!element.HasPicture) return PlainFirstItemX;
    const int firstX = rightToLeft ? element.RightWidth + 8 : element.LeftWidth + 4;
    // With a LeftWidth of 20 the first item starts at 24; a band only 18 wide falls back to 12.
    return bandWidth < firstX ? NarrowBandFirstItemX : firstX;
}

std::vector<PixelRect> LayOutMenuBar(const PixelRect& band, const MenuBarElementMargins& element,
                                     bool rightToLeft, std::span<const MenuBarItemSlot> items,
                                     int reservedEnd) {
    std::vector<PixelRect> plan(items.size());
    const int firstX = MenuBarFirstItemX(element, rightToLeft, band.Width());
    int x = rightToLeft ? band.Width() - firstX : firstX;
    const int bottom = band.Top + band.Height() - 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].Visible) continue;
        // A caption 40 wide makes an item of 50; an item without text gets width 0 and does not
        // move x.
        const int w = items[i].CaptionWidth > 0 ? items[i].CaptionWidth + MenuCaptionPadding : 0;
        const int left = rightToLeft ? x - w : x;
        const bool reachesButtons = rightToLeft ? left < reservedEnd : left + w > band.Width() - reservedEnd;
        // The rest stay empty even where a narrower one would fit, so no later item takes an
        // earlier one's place.
        if (reservedEnd > 0 && reachesButtons) break; // this item and the ones after it
        plan[i] = {band.Left + left, band.Top, band.Left + left + w, bottom};
        x += rightToLeft ? -w : w;
    }
    return plan;
}

PixelRect MdiButtonOnMenuBar(const PixelRect& band, int margin, bool rightToLeft, int xCoord, int width,
                             int height) {
    const int left = rightToLeft ? band.Left + margin + xCoord : band.Right - margin - xCoord;
    const int top = band.Top + (band.Height() - height) / 2;
    return {left, top, left + width, top + height};
}

int MdiButtonsReach(const PixelRect& band, bool rightToLeft, std::span<const PixelRect> buttons) {
    // Measured from the same end as reservedEnd in LayOutMenuBar.
    int reach = 0;
    for (const PixelRect& button : buttons)
        reach = std::max(reach, rightToLeft ? button.Right - band.Left : band.Right - button.Left);
    return reach;
}

int MenuBarItemAt(const std::vector<PixelRect>& plan, std::span<const MenuBarItemSlot> items, int x, int y) {
    for (std::size_t i = 0; i < plan.size() && i < items.size(); ++i) {
        const PixelRect& r = plan[i];
        // Right and Bottom are exclusive, so neighbours never share a pixel and unplaced items
        // match nothing.
        if (items[i].CaptionWidth > 0 && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace veneer
