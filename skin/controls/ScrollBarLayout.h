// Where the parts of a skinned scroll bar go: the bars and the size box of a scrolled window, the
// arrows, track and thumb of one bar from its scroll range, what a point on the bar hits, and the
// position a dragged thumb stands for. Pure integer geometry, free of <windows.h>, so the painter,
// the hit test and the dragging loop share one layout that is tested without GDI.
#pragma once

#include "skin/imaging/FrameGeometry.h"

#include <cstdint>

namespace veneer {

// The part of the bars shown pressed.
enum class ScrollPart : int {
    None = 0,
    LeftArrow = 1,
    RightArrow = 2,
    UpArrow = 3,
    DownArrow = 4,
    HorzThumb = 5,
    VertThumb = 6,
};

enum class BarOrientation : int { Horizontal = 0, Vertical = 1 };

// The values of a SCROLLINFO that the layout reads.
struct ScrollRange {
    int Min = 0;
    int Max = 0;
    unsigned Page = 0;
    int Pos = 0;
};

// One bar along its length: the arrow squares at both ends, the track between them and the thumb in
// it (ThumbPos counts from the start of the track).
struct BarMetrics {
    int ArrowSize = 0;
    int TrackLength = 0;
    int ThumbSize = 0;
    int ThumbPos = 0;
    friend constexpr bool operator==(const BarMetrics&, const BarMetrics&) = default;
};

// The bars of a scrolled window and the size box where both show, in window coordinates from its
// top-left corner; a bar that is not there is empty.
struct ScrollBarRects {
    PixelRect Horizontal;
    PixelRect Vertical;
    PixelRect SizeBox;
};

// The window's shape as the bars see it. `ArrowSize` is SM_CXHSCROLL, which is also the bars' thickness.
struct ScrolledWindowShape {
    int Width = 0;
    int Height = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int ArrowSize = 0;
    bool HasHorizontal = false;
    bool HasVertical = false;
    bool VerticalOnLeft = false; // WS_EX_LEFTSCROLLBAR
};

// The frame inset is what the border leaves on each side besides the bar; the vertical bar goes right
// (or left), the horizontal one at the bottom, the size box between their ends.
ScrollBarRects LayOutScrollBars(const ScrolledWindowShape& shape);

// The least thumb: 8 pixels on the NT family, half an arrow on the old consumer systems.
int MinimumThumb(int arrowSize, bool consumerSystem);

// The thumb of a window's own bar of `barLength` pixels. Nothing changes (false) when the range is
// empty or negative: the last metrics stay. `defaultThumb` (SM_CXHTHUMB) sizes the thumb of a range
// without a page. The range counts Max - Min, without the + 1 of the scroll-bar control.
bool CalcBarThumb(const ScrollRange& range, int barLength, int arrowSize, int minimumThumb, int defaultThumb,
                  BarMetrics& metrics);

// The same for the stand-alone scroll-bar control, whose range counts Max - Min + 1 positions.
bool CalcControlThumb(const ScrollRange& range, int barLength, int arrowSize, int minimumThumb,
                      int defaultThumb, BarMetrics& metrics);

// What `pos` (pixels from the start of the bar) hits, as the scroll code a click there sends:
// SB_LINEUP 0, SB_LINEDOWN 1, SB_PAGEUP 2, SB_PAGEDOWN 3, SB_THUMBTRACK 5; -1 past the end.
int HitTestBar(int pos, const BarMetrics& metrics);

// The part a scroll of `code` shows pressed: the arrow for SB_LINEUP and SB_LINEDOWN, the thumb for
// SB_THUMBTRACK; nothing for the page codes, the thumb's release and the end of scrolling.
ScrollPart PressedByScrollCode(BarOrientation orientation, int code);

// Where a dragged thumb lands and the position it stands for.
struct ThumbDrag {
    int ThumbPos = 0; // from the start of the track, inside it
    int Position = 0;
};

// The thumb moved to `thumbPos` (may lie outside the track) over a bar laid out as `metrics`. The thumb
// stays whole inside the track, so it stays under the mouse; its far end gives the last position the
// page allows (Max - Page + 1), or Max without a page. The inverse of the thumb placement above. The
// dragging loop draws the thumb from it, and takes the position from it only when the system shows no
// thumb of its own to take it from (SystemDragPosition below).
ThumbDrag DragThumb(const ScrollRange& range, const BarMetrics& metrics, int thumbPos);

// The system's own bar along its length as the system reports it (GetScrollBarInfo), from the start of
// the bar: its length, the length of an arrow and where its thumb stands.
struct SystemBar {
    int Length = 0;
    int ArrowSize = 0;
    int ThumbTop = 0;
    int ThumbBottom = 0;
};

// The position the system gives its own thumb dragged `travel` pixels from where it stood: the thumb's
// start, kept inside the track, scaled over the positions the page leaves to move through (Max - Min -
// Page + 1, or Max - Min without a page). Skinned thumbs have other sizes; giving the position this way
// makes the same mouse travel scroll a window exactly as far as its unskinned self. Min when the
// system's thumb has no room to move.
int SystemDragPosition(const ScrollRange& range, const SystemBar& bar, int travel);

// Whether the mouse at (x, y) still drags the thumb of `bar`: the system lets it stray from the bar
// by twice the bar's thickness along the bar and eight times across it; beyond that the thumb goes back
// to where the drag began, and comes forward again when the mouse returns.
bool ThumbDragHolds(const PixelRect& bar, BarOrientation orientation, int x, int y);

// What one bar shows along its length L: two arrow squares (half the bar each when the bar is shorter
// than two arrows), the track between the full-length arrows, and the thumb, if it fits the track.
struct BarPaintPlan {
    int ArrowLength = 0;
    PixelRect FirstArrow;
    PixelRect SecondArrow;
    PixelRect Track;
    PixelRect Thumb; // empty when the thumb is longer than the track
};

// The plan of a bar `length` long and `thickness` across, laid along x (a vertical bar is the same plan
// turned: the caller swaps the axes).
BarPaintPlan PlanBar(int length, int thickness, const BarMetrics& metrics);

// Frames of the 23-frame arrow strip for the arrows of one bar: first and second arrow, pressed or not.
struct ArrowFrames {
    int First = 0;
    int Second = 0;
};
ArrowFrames ArrowFramesOf(BarOrientation orientation, ScrollPart pressed);

// The thumb frame (1 normal, 2 pressed) of a bar.
int ThumbFrameOf(BarOrientation orientation, ScrollPart pressed);

// Windows' MulDiv for the layout: a * b / c rounded half away from zero in 64 bits, -1 when c is 0 or
// the result leaves the 32-bit range.
int ScaleMulDiv(std::int64_t a, std::int64_t b, std::int64_t c);

} // namespace veneer
