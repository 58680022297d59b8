// Where each piece of a skin frame goes: frame selection in a strip, margin collapse, the nine-slice,
// three-slice and tiling layouts. Pure integer geometry, free of <windows.h>; the blitters sit on top.
#pragma once

#include <array>
#include <cstddef>

namespace veneer {

// A rectangle with the field names and layout of a Win32 RECT (and of the margins record of a skin
// element, whose four widths lie in the same order: LeftWidth, TopHeight, RightWidth, BottomHeight).
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool HasArea() const { return Right > Left && Bottom > Top; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The two integer helpers the scroll bars and the region builder use.
constexpr int LargerInt(int a, int b) {
    return a > b ? a : b;
}
constexpr int SmallerInt(int a, int b) {
    return a < b ? a : b;
}

// The four pieces of `outer` around `hole` (which lies inside it): the rows above and below, and the
// columns left and right of it; a piece may be empty.
std::array<PixelRect, 4> PiecesAround(const PixelRect& outer, const PixelRect& hole);

// Where one frame of a strip lies, in strip pixels.
struct FrameCell {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const FrameCell&, const FrameCell&) = default;
};

// Frame `frameIndex` (from 1) of a strip of `frameCount` equal frames, side by side or stacked when
// `vertical`. Remainder columns (rows) past the last whole frame are never used. Frame counts come from
// skin files, so a count below 1 is taken as 1. The index is not range-checked: a frame outside the
// strip is cut away by ClipToStrip and nothing is copied from it.
FrameCell LocateFrame(int stripWidth, int stripHeight, int frameIndex, int frameCount, bool vertical);

// `source` cut to the strip's own pixels. Margins are not checked against the frame, so a source may
// reach past the strip; the blitters copy only what exists instead of asking GDI to read beyond it.
PixelRect ClipToStrip(const PixelRect& source, int stripWidth, int stripHeight);

// Margins that do not fit the target are dropped per axis: when Left + Right exceeds `width` both become
// 0, when Top + Bottom exceeds `height` both become 0 (equal is kept: the corners touch, the centre is
// empty). Negative margins, which only a damaged skin file gives, count as 0.
PixelRect CollapseMargins(PixelRect margins, int width, int height);

// The nine pieces, in the order they are drawn. The order matters: a tiled centre may run past its
// rectangle, and the bottom-right corner, right edge and bottom edge drawn after it cover the overrun.
enum class SlicePiece {
    TopLeftCorner,
    BottomLeftCorner,
    TopRightCorner,
    LeftEdge,
    TopEdge,
    Centre,
    BottomRightCorner,
    RightEdge,
    BottomEdge
};

// One copy: `source` (strip pixels) is stretched onto `destination` (target pixels).
struct SliceCopy {
    SlicePiece Piece = SlicePiece::Centre;
    PixelRect Destination;
    PixelRect Source;
    friend constexpr bool operator==(const SliceCopy&, const SliceCopy&) = default;
};

// The copies of one nine-slice drawing, at most nine, in drawing order.
class NineSlicePlan {
public:
    void Add(const SliceCopy& copy) { copies_[count_++] = copy; }
    const SliceCopy* begin() const { return copies_.data(); }
    const SliceCopy* end() const { return copies_.data() + count_; }
    std::size_t size() const { return count_; }
    // The copy for `piece`, or null when that piece is not drawn.
    const SliceCopy* Find(SlicePiece piece) const;

private:
    std::array<SliceCopy, 9> copies_{};
    std::size_t count_ = 0;
};

// The nine-slice layout of `frame` cut by `margins` onto a width x height target at the origin. Margins
// are collapsed first. A piece is listed only when both its rectangles have area: a margin larger than
// the frame would otherwise give an inverted source, which GDI would mirror.
NineSlicePlan PlanNineSlice(int width, int height, const FrameCell& frame, const PixelRect& margins);

// Top-left corners of the tiles that cover `destination` with tiles of tileWidth x tileHeight, column by
// column. The last column and row are whole tiles and may run past the right and bottom sides. Nothing
// for a tile without area.
template <class Visit>
void ForEachTile(const PixelRect& destination, int tileWidth, int tileHeight, Visit&& visit) {
    if (tileWidth <= 0 || tileHeight <= 0) return;
    for (int x = destination.Left; x < destination.Right; x += tileWidth)
        for (int y = destination.Top; y < destination.Bottom; y += tileHeight)
            visit(x, y);
}

// The three-slice bar: left cap, the middle repeated at its own width (stretched vertically), right cap
// drawn last over any overrun of the middle. The Top and Bottom margins play no part and the side margins
// do not collapse (the right cap overlaps the left one on a narrow bar). When the caps leave no middle in
// the frame, the innermost column of the left cap (column 0 without a left cap) is stretched across the
// gap, so the bar stays continuous. Copies without area are not listed.
template <class Visit>
void ForEachThreeSliceCopy(int width, int height, const FrameCell& frame, int leftWidth, int rightWidth,
                           Visit&& visit) {
    const auto emit = [&](SlicePiece piece, PixelRect destination, PixelRect source) {
        if (destination.HasArea() && source.HasArea()) visit(SliceCopy{piece, destination, source});
    };
    leftWidth = LargerInt(leftWidth, 0);
    rightWidth = LargerInt(rightWidth, 0);
    const int top = frame.Y;
    const int bottom = frame.Y + frame.Height;
    emit(SlicePiece::LeftEdge, {0, 0, leftWidth, height}, {frame.X, top, frame.X + leftWidth, bottom});

    const int middleWidth = frame.Width - leftWidth - rightWidth;
    if (middleWidth > 0) {
        const PixelRect source{frame.X + leftWidth, top, frame.X + leftWidth + middleWidth, bottom};
        for (int x = leftWidth; x < width - rightWidth; x += middleWidth)
            emit(SlicePiece::Centre, {x, 0, x + middleWidth, height}, source);
    } else if (frame.Width > 0) {
        const int seam = frame.X + SmallerInt(LargerInt(leftWidth - 1, 0), frame.Width - 1);
        emit(SlicePiece::Centre, {leftWidth, 0, width - rightWidth, height}, {seam, top, seam + 1, bottom});
    }

    emit(SlicePiece::RightEdge, {width - rightWidth, 0, width, height},
         {frame.X + frame.Width - rightWidth, top, frame.X + frame.Width, bottom});
}

} // namespace veneer
