/*
 * Gives direct access to a memory DC's pixels when its bitmap is a ScratchSurface and its
 * coordinates map one to one. Direct writes bypass GDI's clipping, so DrawsWhole is the separate
 * check to make before writing.
 */
#include "skin/imaging/DirectPixels.h"

#include "skin/imaging/ScratchPicture.h"

namespace veneer {

namespace {

bool PlacesPixelsAsTheyAre(HDC dc) {
    POINT viewport{}, window{};
    return GetMapMode(dc) == MM_TEXT && GetGraphicsMode(dc) == GM_COMPATIBLE && GetLayout(dc) == 0 &&
           GetViewportOrgEx(dc, &viewport) && GetWindowOrgEx(dc, &window) && viewport.x == 0 &&
           viewport.y == 0 && window.x == 0 && window.y == 0;
}

} // namespace

std::optional<PixelRows> DirectPixels(HDC dc) {
    if (!dc || GetObjectType(dc) != OBJ_MEMDC) return std::nullopt;
    std::optional<PixelRows> pixels =
        ScratchSurface::PixelsOf(static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)));
    if (!pixels || !PlacesPixelsAsTheyAre(dc)) return std::nullopt;
    GdiFlush();
    return pixels;
}

bool DrawsWhole(HDC dc, const RECT& rect) {
    RECT clip{};
    // A complex clip region is refused even if its box holds the rectangle, because the box does
    // not show the gaps.
    if (GetClipBox(dc, &clip) != SIMPLEREGION) return false;
    return rect.left >= clip.left && rect.top >= clip.top && rect.right <= clip.right &&
           rect.bottom <= clip.bottom;
}

} // namespace veneer
