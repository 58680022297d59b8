#include "skin/menus/MenuBarLayout.h"

namespace veneer {

namespace {

// Where the first item starts without a MenuBar picture, and when the band is narrower than the margin.
constexpr int PlainFirstItemX = 6;
constexpr int NarrowBandFirstItemX = 12;

} // namespace

int MenuBarFirstItemX(const MenuBarElementMargins& element, bool rightToLeft, int bandWidth) {
    if (!element.HasPicture) return PlainFirstItemX;
    const int firstX = rightToLeft ? element.RightWidth + 8 : element.LeftWidth + 4;
    return bandWidth < firstX ? NarrowBandFirstItemX : firstX;
}

std::vector<PixelRect> LayOutMenuBar(const PixelRect& band, const MenuBarElementMargins& element,
                                     bool rightToLeft, std::span<const MenuBarItemSlot> items) {
    std::vector<PixelRect> plan(items.size());
    const int firstX = MenuBarFirstItemX(element, rightToLeft, band.Width());
    int x = rightToLeft ? band.Width() - firstX : firstX;
    const int bottom = band.Top + band.Height() - 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].Visible) continue;
        const int w = items[i].CaptionWidth > 0 ? items[i].CaptionWidth + MenuCaptionPadding : 0;
        const int left = rightToLeft ? x - w : x;
        plan[i] = {band.Left + left, band.Top, band.Left + left + w, bottom};
        x += rightToLeft ? -w : w;
    }
    return plan;
}

int MenuBarItemAt(const std::vector<PixelRect>& plan, std::span<const MenuBarItemSlot> items, int x, int y) {
    for (std::size_t i = 0; i < plan.size() && i < items.size(); ++i) {
        const PixelRect& r = plan[i];
        if (items[i].CaptionWidth > 0 && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace veneer
