/*
 * Draws the progress bar from the skin's pictures and keeps the repaint after a position change
 * small. OtherMessage notes the old position and the waiting update region before the control
 * moves the bar. NarrowRepaint then uses that note once: from WMPaint if the control paints while
 * handling the message, otherwise from OtherMessageDone. DrawSkin has ComposeLying build the bar
 * horizontally in an offscreen picture, and turns the result for a vertical bar.
 */
#include "skin/controls/SkinProgress.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/ProgressLayout.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/PixelEffects.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/core/ClassBuilder.h"

#include <commctrl.h>

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSkinProgress) {}

namespace {

// Chunk mode wins over Tile, and a Tile value other than 1 means stretched.
BarGrowth GrowthOf(const TDataSkinBorder& element, bool chunked) {
    if (chunked) return BarGrowth::Chunks;
    return element.Tile == 1 ? BarGrowth::Tiled : BarGrowth::Stretched;
}

} // namespace

TSkinProgress::TSkinProgress(TComponent* owner) : TSkinControl(owner) {}

namespace {

// Range messages such as PBM_SETRANGE32 are not among these, so the repaint they cause is not
// narrowed.
bool ChangesPosition(UINT msg) {
    return msg == PBM_SETPOS || msg == PBM_DELTAPOS || msg == PBM_STEPIT;
}

} // namespace

TSkinControl::THandled TSkinProgress::WMPaint(HDC dc) {
    if (!Element()) return std::nullopt; // the bar paints itself
    // Narrowing comes before the paint because the update region decides what the paint is clipped
    // to. When a DC is handed in, the pending change is left for later.
    if (FChange && !dc) NarrowRepaint();
    return PaintWholeWindow(dc);
}

TSkinControl::THandled TSkinProgress::WMEraseBkgnd(HDC) {
    return 1;
}

TSkinControl::THandled TSkinProgress::OtherMessage(UINT msg, WPARAM, LPARAM) {
    if (!ChangesPosition(msg) || !Element()) return std::nullopt;
    // Read now, while the control still has its old position. GetUpdateRgn copies into an existing
    // region, hence the empty one made here; if nothing waits it stays empty, which is a valid
    // answer.
    PendingChange change{static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0)),
                         ScopedRegion(CreateRectRgn(0, 0, 0, 0))};
    // Without knowing what waits, the bar's whole repaint stands.
    if (change.Waiting && GetUpdateRgn(Handle(), change.Waiting.get(), FALSE) != ERROR)
        FChange = std::move(change);
    // The message still goes to the control, which does the moving.
    return std::nullopt;
}

void TSkinProgress::OtherMessageDone(UINT msg, WPARAM, LPARAM) {
    // No paint came (a hidden bar): the narrowed repaint waits for the next one.
    if (ChangesPosition(msg) && FChange) NarrowRepaint();
}

void TSkinProgress::NarrowRepaint() {
    // Moving the value out leaves the optional engaged, so it is reset at once; otherwise
    // OtherMessageDone would narrow a second time after a paint.
    const PendingChange change = std::move(*FChange);
    FChange.reset();
    // Validating comes first, as it clears the whole update region; the earlier damage and the
    // changed span are then added back. Waiting must not be null here, since InvalidateRgn with a
    // null region invalidates the whole client area. OtherMessage stores a change only when the
    // region exists.
    ValidateRect(Handle(), nullptr);
    InvalidateRgn(Handle(), change.Waiting.get(), FALSE);
    InvalidateChange(change.Before);
}

void TSkinProgress::InvalidateChange(int before) {
    TDataSkinBorder* element = Element();
    RECT client;
    if (!element || !GetClientRect(Handle(), &client)) return;
    const bool vertical = Vertical();
    const int length = vertical ? client.bottom : client.right,
              thickness = vertical ? client.right : client.bottom;
    const bool chunked = element->Style == 1;
    const ChunkSize chunk{element->Image2.Width(), element->Image2.Height()};
    ProgressRange range = Range();
    // The lambda holds `range` by reference, so setting Position between the two calls gives the
    // old bar with the same limits and sizes as the new one.
    const auto barAt = [&] {
        return PlaceProgressBar(length, thickness, range, chunked ? &chunk : nullptr, element->LeftWidth,
                                element->RightWidth)
            .Bar;
    };
    const PixelRect after = barAt();
    range.Position = before;
    const PixelRect previous = barAt();
    PixelRect span = ProgressChangedSpan(previous, after, GrowthOf(*element, chunked), element->LeftWidth,
                                         element->RightWidth);
    // A step too small to move the bar's end by a pixel can leave nothing to repaint.
    if (!span.HasArea()) return;
    // The span was worked out lying down; it has to be stood up the same way as DrawSkin turns the
    // picture.
    if (vertical) span = StandUp(span, length);
    const RECT changed = ToRECT(span);
    InvalidateRect(Handle(), &changed, FALSE);
}

TDataSkinBorder* TSkinProgress::Element() const {
    TDataSkinBorder* element = SkinData() ? SkinData()->Progress() : nullptr;
    if (!element || element->Image.Empty()) return nullptr;
    if (element->Style == 1 && element->Image2.Empty()) return nullptr;
    return element;
}

ProgressRange TSkinProgress::Range() const {
    // The order is position, low limit, high limit: PBM_GETRANGE returns the low limit for TRUE
    // and the high one for FALSE.
    return {static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0)),
            static_cast<int>(SendMessageW(Handle(), PBM_GETRANGE, TRUE, 0)),
            static_cast<int>(SendMessageW(Handle(), PBM_GETRANGE, FALSE, 0))};
}

bool TSkinProgress::Vertical() const {
    return (GetWindowLongPtrW(Handle(), GWL_STYLE) & PBS_VERTICAL) != 0;
}

void TSkinProgress::DrawSkin(HDC dc, const RECT&) {
    TDataSkinBorder* element = Element();
    // The client area: the bar's own edge (a static edge under Wine) stays the system's frame around it.
    RECT rect;
    if (!element || !GetClientRect(Handle(), &rect)) return;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    const ProgressRange range = Range();
    if (!Vertical()) {
        // Only what the paint asks for is composed: a step of the bar repaints a sliver.
        RECT clip;
        const int kind = GetClipBox(dc, &clip);
        if (kind == NULLREGION) return;
        // If the clip is unknown or misses the client area, the whole client area is composed.
        if (kind == ERROR || !IntersectRect(&clip, &clip, &rect)) clip = rect;
        const int clipWidth = clip.right - clip.left, clipHeight = clip.bottom - clip.top;
        // The upper half takes the picture and the lower half is workspace. For a clip 12 wide and
        // 16 high starting at x 40, the surface is 12 x 32 and the bar's origin is -40, which
        // brings the wanted sliver to x 0.
        const OffscreenPicture picture(dc, clip, SIZE{clipWidth, clipHeight * 2});
        ComposeLying(picture.Picture(), POINT{rect.left - clip.left, rect.top - clip.top}, clipHeight, width,
                     height, *element, range);
        return;
    }
    // A vertical bar is composed lying down (height x width), then stood up below the spare rows.
    OffscreenPicture picture(dc, rect, SIZE{std::max(width, height), 2 * width + height});
    ComposeLying(picture.Picture(), POINT{0, 0}, width, height, width, *element, range);
    GdiFlush(); // the pixels are turned behind GDI's back
    const ScratchSurface& surface = picture.Picture().Surface();
    RotatePixels(SurfaceRows(surface, 0, height, width), SurfaceRows(surface, 2 * width, width, height),
                 Rotation::Left);
    picture.LandFrom(POINT{0, 2 * width});
}

void TSkinProgress::ComposeLying(const ScratchPicture& picture, POINT origin, int spareTop, int length,
                                 int thickness, TDataSkinBorder& element, const ProgressRange& range) {
    const POINT workspace{0, spareTop};
    HDC dc = picture.Dc();
    // The face goes in first because the element's key colour lets it show through; the workspace
    // rows are not filled.
    FillFace(dc, RECT{0, 0, picture.Width(), workspace.y});
    const RECT track{origin.x, origin.y, origin.x + length, origin.y + thickness};
    const bool chunked = element.Style == 1;
    // In chunk mode the element's picture is the track alone.
    DrawElementOver(picture, track, element, 1, chunked ? 1 : 2, KeyColour::SeeThrough);
    const ChunkSize chunk{element.Image2.Width(), element.Image2.Height()};
    // Placed as if the track began at 0, then moved to the origin, so a clipped paint gets the
    // same layout as a full one.
    const PixelRect bar = Offset(PlaceProgressBar(length, thickness, range, chunked ? &chunk : nullptr,
                                                  element.LeftWidth, element.RightWidth)
                                     .Bar,
                                 origin.x, origin.y);
    if (!bar.HasArea()) return;
    if (!chunked) {
        DrawElementOver(picture, ToRECT(bar), element, 2, 2, KeyColour::SeeThrough);
        return;
    }
    const FrameStrip chunkImage(element.Image2);
    const int count = ProgressChunkCount(bar.Width(), chunk.Length);
    // The layer is the bar: the last chunk is cut at its end.
    DrawOver(picture, ToRECT(bar), workspace, [&](HDC target, POINT at) {
        // If the bar is 30 long and a chunk 8, four chunks start at 0, 8, 16 and 24, and the last
        // one runs 2 past the end.
        for (int k = 0; k < count; ++k)
            BitBlt(target, at.x + k * chunk.Length, at.y, chunk.Length, chunk.Thickness, chunkImage.Dc, 0, 0,
                   SRCCOPY);
    });
}

} // namespace veneer
