/*
 * Turns scroll ranges into pixels and back. LayOutScrollBars places the bars in a window; for one
 * bar, CalcBarThumb or CalcControlThumb counts the positions and PlaceThumb fills the BarMetrics
 * that HitTestBar, DragThumb and PlanBar read. DragThumb works back from that placement, while
 * SystemDragPosition starts from the system's own thumb and takes no BarMetrics. Nothing is kept
 * between calls, and range differences are taken in 64 bits because Max - Min can exceed an int.
 */
#include "skin/controls/ScrollBarLayout.h"

#include <algorithm>
#include <climits>

namespace veneer {

namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The thumb's size from its share of the track, clamped to the track; the range counts `positions`.
// The thumb of a page that spans every position fills the track less one pixel and sits at the start.
bool PlaceThumb(const ScrollRange& range, std::int64_t positions, int barLength, int arrowSize,
                int minimumThumb, int defaultThumb, BarMetrics& metrics) {
    const int track = barLength - 2 * arrowSize;
    // With 100 positions, a page of 10, a bar of 232 and arrows of 16, the track is 200 and the
    // thumb 10 * 200 / 100 = 20. At 45 positions past Min it stands at 45 * (200 - 20) / (100 -
    // 10) = 90.
    int thumb =
        range.Page != 0 ? std::max(ScaleMulDiv(range.Page, track, positions), minimumThumb) : defaultThumb;
    if (thumb >= track) thumb = track;
    int thumbPos = 0;
    if (range.Page == positions) {
        --thumb;
    } else {
        const std::int64_t spare = positions - static_cast<std::int64_t>(range.Page);
        // A page larger than the range leaves nothing to move through: the thumb stays at the start.
        thumbPos = spare > 0
                       ? ScaleMulDiv(static_cast<std::int64_t>(range.Pos) - range.Min, track - thumb, spare)
                       : 0;
    }
    // A Pos below Min, or the -1 that ScaleMulDiv gives for a result out of range, ends at 0; a
    // Pos past the last position ends with the thumb against the far arrow.
    thumbPos = std::max(0, std::min(thumbPos, track - thumb));
    metrics.ArrowSize = arrowSize;
    metrics.TrackLength = track;
    metrics.ThumbSize = thumb;
    metrics.ThumbPos = thumbPos;
    return true;
}

} // namespace

int ScaleMulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
    if (c == 0) return -1;
    const std::int64_t product = a * b;
    // The sign is set aside so that adding half the divisor rounds away from zero on both sides:
    // -7 * 1 / 2 becomes (7 + 1) / 2 = 4, then -4.
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -c : c;
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    const std::int64_t result = negative ? -quotient : quotient;
    if (result < INT_MIN || result > INT_MAX) return -1;
    return static_cast<int>(result);
}

ScrollBarRects LayOutScrollBars(const ScrolledWindowShape& shape) {
    const int w = shape.Width, h = shape.Height, b = shape.ArrowSize;
    // With both bars the inset comes from the width alone: a window 200 wide with a client width
    // of 180 and bars of 16 has (200 - 180 - 16) / 2 = 2.
    int a = 0; // the frame inset
    if (shape.HasVertical)
        a = (w - shape.ClientWidth - b) / 2;
    else if (shape.HasHorizontal)
        a = (h - shape.ClientHeight - b) / 2;

    ScrollBarRects rects;
    if (shape.HasHorizontal && shape.HasVertical) {
        if (shape.VerticalOnLeft) {
            rects.Horizontal = {a + b, h - a - b, w - a, h - a};
            rects.Vertical = {a, a, a + b, h - a - b};
            rects.SizeBox = {a, h - a - b, a + b, h - a};
        } else {
            // Both bars stop short of the corner that the size box fills. In a 200 x 100 window
            // with inset 2 and bars of 16, the box is {182, 82, 198, 98}.
            rects.Horizontal = {a, h - a - b, w - a - b, h - a};
            rects.Vertical = {w - a - b, a, w - a, h - a - b};
            rects.SizeBox = {w - a - b, h - a - b, w - a, h - a};
        }
    } else if (shape.HasVertical) {
        rects.Vertical =
            shape.VerticalOnLeft ? PixelRect{a, a, a + b, h - a} : PixelRect{w - a - b, a, w - a, h - a};
    } else if (shape.HasHorizontal) {
        rects.Horizontal = {a, h - a - b, w - a, h - a};
    }
    return rects;
}

int MinimumThumb(int arrowSize, bool consumerSystem) {
    return consumerSystem ? arrowSize / 2 : 8;
}

bool CalcBarThumb(const ScrollRange& range, int barLength, int arrowSize, int minimumThumb, int defaultThumb,
                  BarMetrics& metrics) {
    const std::int64_t positions = static_cast<std::int64_t>(range.Max) - range.Min;
    if (positions <= 0) return false;
    return PlaceThumb(range, positions, barLength, arrowSize, minimumThumb, defaultThumb, metrics);
}

bool CalcControlThumb(const ScrollRange& range, int barLength, int arrowSize, int minimumThumb,
                      int defaultThumb, BarMetrics& metrics) {
    const std::int64_t span = static_cast<std::int64_t>(range.Max) - range.Min;
    // Min equal to Max still counts as one position here, unlike in CalcBarThumb. The upper bound
    // keeps span + 1 within an int.
    if (span < 0 || span >= INT_MAX) return false;
    return PlaceThumb(range, span + 1, barLength, arrowSize, minimumThumb, defaultThumb, metrics);
}

int HitTestBar(int pos, const BarMetrics& m) {
    const std::int64_t p = pos;
    // The tests run outward from the start, so each needs only its far edge, and a negative pos
    // counts as the first arrow. With arrows of 16, a track of 200 and a thumb of 20 at 90, the
    // thumb covers 106 to 125 and the second arrow 216 to 231.
    if (p < m.ArrowSize) return 0;                                          // SB_LINEUP
    if (p < std::int64_t{m.ArrowSize} + m.ThumbPos) return 2;               // SB_PAGEUP
    if (p < std::int64_t{m.ArrowSize} + m.ThumbPos + m.ThumbSize) return 5; // SB_THUMBTRACK
    if (p < std::int64_t{m.ArrowSize} + m.TrackLength) return 3;            // SB_PAGEDOWN
    if (p < 2 * std::int64_t{m.ArrowSize} + m.TrackLength) return 1;        // SB_LINEDOWN
    return -1;
}

ScrollPart PressedByScrollCode(BarOrientation orientation, int code) {
    const bool horizontal = orientation == BarOrientation::Horizontal;
    switch (code) {
    case 0: return horizontal ? ScrollPart::LeftArrow : ScrollPart::UpArrow;    // SB_LINEUP
    case 1: return horizontal ? ScrollPart::RightArrow : ScrollPart::DownArrow; // SB_LINEDOWN
    case 5: return horizontal ? ScrollPart::HorzThumb : ScrollPart::VertThumb;  // SB_THUMBTRACK
    default: return ScrollPart::None;
    }
}

ThumbDrag DragThumb(const ScrollRange& range, const BarMetrics& metrics, int thumbPos) {
    const int span = metrics.TrackLength - metrics.ThumbSize; // where the thumb's start can go
    const std::int64_t positions = static_cast<std::int64_t>(range.Max) - range.Min;
    ThumbDrag drag;
    drag.ThumbPos = std::max(0, std::min(thumbPos, span));
    // Leaves before the divisions by span below.
    if (span <= 0 || positions <= 0) {
        drag.ThumbPos = 0;
        drag.Position = range.Min;
        return drag;
    }
    std::int64_t pos = range.Min;
    if (range.Page != 0) {
        const std::int64_t moving = positions - static_cast<std::int64_t>(range.Page);
        if (moving > 0) pos += ScaleMulDiv(drag.ThumbPos, moving, span);
        // Scaling over Max - Min - Page stops one short of the last position, so reaching Max -
        // Page is pushed on by one. For 0 to 100 with a page of 10 and a span of 180, thumb
        // position 90 gives 45, and 180 gives 90, raised to 91.
        const std::int64_t last = static_cast<std::int64_t>(range.Max) - range.Page;
        if (pos >= last) pos = last + 1;
    } else {
        pos += ScaleMulDiv(drag.ThumbPos, positions, span);
        pos = std::min<std::int64_t>(pos, range.Max);
    }
    // A page larger than the range puts last + 1 below Min, and this brings it back.
    drag.Position = ClampToInt(std::max<std::int64_t>(pos, range.Min));
    return drag;
}

int SystemDragPosition(const ScrollRange& range, const SystemBar& bar, int travel) {
    const int track = bar.Length - 2 * bar.ArrowSize;
    const int span = track - (bar.ThumbBottom - bar.ThumbTop);
    if (span <= 0) return range.Min;
    // ThumbTop counts from the start of the bar, so the arrow is taken off to get a place on the
    // track.
    const std::int64_t start = std::int64_t{bar.ThumbTop} - bar.ArrowSize + travel;
    const std::int64_t along = std::clamp<std::int64_t>(start, 0, span);
    std::int64_t positions = static_cast<std::int64_t>(range.Max) - range.Min;
    if (range.Page != 0) positions += 1 - static_cast<std::int64_t>(range.Page);
    if (positions <= 0) return range.Min;
    // along * positions / span, rounded half up like MulDiv, in parts that cannot overflow: a range of
    // up to 2^32 positions times a span of up to 2^31 pixels does not fit 64 bits in one product.
    const std::int64_t whole = positions / span, rest = positions % span;
    // Doubling both sides adds the rounding half without a fraction. For 91 positions, a span of
    // 180 and along 90, whole is 0 and rest 91: (16380 + 180) / 360 = 46, from 45.5.
    const std::int64_t offset = along * whole + (2 * along * rest + span) / (2 * std::int64_t{span});
    return ClampToInt(range.Min + offset);
}

bool ThumbDragHolds(const PixelRect& bar, BarOrientation orientation, int x, int y) {
    const bool horizontal = orientation == BarOrientation::Horizontal;
    const std::int64_t thickness = horizontal ? bar.Height() : bar.Width();
    // A vertical bar 16 wide lets the mouse stray 128 pixels to either side and 32 past either
    // end.
    const std::int64_t acrossX = horizontal ? 2 * thickness : 8 * thickness;
    const std::int64_t acrossY = horizontal ? 8 * thickness : 2 * thickness;
    return x >= bar.Left - acrossX && x < bar.Right + acrossX && y >= bar.Top - acrossY &&
           y < bar.Bottom + acrossY;
}

BarPaintPlan PlanBar(int length, int thickness, const BarMetrics& metrics) {
    BarPaintPlan plan;
    const int full = metrics.ArrowSize;
    plan.ArrowLength = length < 2 * full ? length / 2 : full;
    plan.FirstArrow = {0, 0, plan.ArrowLength, thickness};
    plan.SecondArrow = {length - plan.ArrowLength, 0, length, thickness};
    // Uses the full arrow size, so on a bar shorter than two arrows the right edge falls left of
    // the left one: length 20 with arrows of 16 gives 16 to 4. Check for area before drawing it.
    plan.Track = {full, 0, length - full, thickness};
    if (metrics.ThumbSize > 0 && metrics.TrackLength > 0 && metrics.ThumbSize <= metrics.TrackLength) {
        const int start = full + metrics.ThumbPos;
        plan.Thumb = {start, 0, start + metrics.ThumbSize, thickness};
    }
    return plan;
}

ArrowFrames ArrowFramesOf(BarOrientation orientation, ScrollPart pressed) {
    // In each pair the pressed frame follows the normal one. A pressed part of the other
    // orientation matches neither arrow, so both stay normal.
    if (orientation == BarOrientation::Horizontal)
        return {pressed == ScrollPart::LeftArrow ? 2 : 1, pressed == ScrollPart::RightArrow ? 6 : 5};
    return {pressed == ScrollPart::UpArrow ? 10 : 9, pressed == ScrollPart::DownArrow ? 14 : 13};
}

int ThumbFrameOf(BarOrientation orientation, ScrollPart pressed) {
    const ScrollPart thumb =
        orientation == BarOrientation::Horizontal ? ScrollPart::HorzThumb : ScrollPart::VertThumb;
    return pressed == thumb ? 2 : 1;
}

} // namespace veneer
