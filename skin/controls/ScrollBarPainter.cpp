/*
 * Composes a bar in a scratch picture and copies it to the target in a single stretch. PlanBar
 * gives the parts along x, Placed swaps their axes for a vertical bar, and they are drawn back to
 * front, since later parts cover earlier ones. A missing arrow strip stops the whole paint, while
 * a missing track or thumb element leaves out only that part.
 */
#include "skin/controls/ScrollBarPainter.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/ScratchPicture.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>

namespace veneer {

namespace {

constexpr int LongestBar = 10000;
constexpr int TrackFrames = 4; // only the first is drawn
constexpr int DefaultThumbFrames = 3;

// A rectangle of the plan, which runs along x, in the picture of a bar of `orientation`.
RECT Placed(const PixelRect& along, BarOrientation orientation) {
    if (orientation == BarOrientation::Horizontal) return ToRECT(along);
    // Swapping x and y puts a thumb at {106, 0, 126, 16} at left 0, top 106, right 16, bottom 126.
    return RECT{along.Top, along.Left, along.Bottom, along.Right};
}

} // namespace

bool SkinPaintsScrollBars(const TSkinData& skinData) {
    // PaintScrollBar makes the same test first, so when this is false a paint call leaves the dc
    // untouched.
    const TDataSkinObject* arrows = skinData.Scrollbar();
    return arrows && !arrows->Image.Empty();
}

void PaintScrollBar(HDC dc, const PixelRect& bar, BarOrientation orientation, const BarMetrics& metrics,
                    ScrollPart pressed, const TSkinData& skinData) {
    TDataSkinObject* arrows = skinData.Scrollbar();
    if (!arrows || arrows->Image.Empty()) return;
    const bool horizontal = orientation == BarOrientation::Horizontal;
    const int length = horizontal ? bar.Width() : bar.Height();
    // Checked before the scratch picture is made, so the limit also bounds its size.
    if (length <= 0 || length > LongestBar) return;
    const int pictureWidth = horizontal ? length : ScrollArtThickness;
    const int pictureHeight = horizontal ? ScrollArtThickness : length;

    const ScratchPicture picture(pictureWidth, pictureHeight);
    FillFace(picture.Dc(), RECT{0, 0, pictureWidth, pictureHeight}, skinData.ScrollbarColor);
    // Planned at the art's thickness, not the bar's, because the parts go into the scratch
    // picture.
    const BarPaintPlan plan = PlanBar(length, ScrollArtThickness, metrics);

    // The track over the bar colour, then the arrows and the thumb over the track.
    if (TDataSkinObject* track = horizontal ? skinData.HorzScroll() : skinData.VertScroll())
        if (plan.Track.HasArea())
            DrawElementOver(picture, Placed(plan.Track, orientation), *track, 1, TrackFrames);
    const ArrowFrames frames = ArrowFramesOf(orientation, pressed);
    DrawGlyphFrameOver(picture, Placed(plan.FirstArrow, orientation), arrows->Image, frames.First,
                       ScrollArrowFrames);
    DrawGlyphFrameOver(picture, Placed(plan.SecondArrow, orientation), arrows->Image, frames.Second,
                       ScrollArrowFrames);
    if (TDataSkinObject* thumb = horizontal ? skinData.HorzScrollThumb() : skinData.VertScrollThumb();
        thumb && plan.Thumb.HasArea()) {
        // The count also caps the frame below: a thumb with a single frame shows frame 1 even
        // while pressed.
        const int thumbFrames = thumb->FrameCount > 0 ? thumb->FrameCount : DefaultThumbFrames;
        DrawElementOver(picture, Placed(plan.Thumb, orientation), *thumb,
                        std::min(ThumbFrameOf(orientation, pressed), thumbFrames), thumbFrames);
    }

    // Lengths map one to one; the 16 pixels across stretch to the bar's real thickness.
    const ScopedStretchBltMode mode(dc, COLORONCOLOR);
    StretchBlt(dc, bar.Left, bar.Top, bar.Width(), bar.Height(), picture.Dc(), 0, 0, pictureWidth,
               pictureHeight, SRCCOPY);
}

} // namespace veneer
