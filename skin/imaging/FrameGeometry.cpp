/*
 * Works out, without drawing, where a frame lies in its strip and how its nine pieces map onto a
 * destination of another size. PlanNineSlice first settles the margins, then lists copies with
 * destinations relative to the target's corner and sources in strip coordinates. Pieces without
 * area are left out.
 */
#include "skin/imaging/FrameGeometry.h"

namespace veneer {

FrameCell LocateFrame(int stripWidth, int stripHeight, int frameIndex, int frameCount, bool vertical) {
    // A count of zero or less is taken as one frame, which also prevents a division by zero.
    frameCount = LargerInt(frameCount, 1);
    if (vertical) {
        const int frameHeight = stripHeight / frameCount;
        return {0, (frameIndex - 1) * frameHeight, stripWidth, frameHeight};
    }
    // The division drops the remainder: a strip 103 wide with 5 frames gives frames of 20, frame 3
    // starts at 40 and the last 3 columns go unused.
    const int frameWidth = stripWidth / frameCount;
    return {(frameIndex - 1) * frameWidth, 0, frameWidth, stripHeight};
}

std::array<PixelRect, 4> PiecesAround(const PixelRect& o, const PixelRect& h) {
    // The top and bottom pieces take the full width and the side pieces only the hole's rows, so
    // with the hole inside the outer rectangle no corner is covered twice.
    return {{{o.Left, o.Top, o.Right, h.Top},
             {o.Left, h.Bottom, o.Right, o.Bottom},
             {o.Left, h.Top, h.Left, h.Bottom},
             {h.Right, h.Top, o.Right, h.Bottom}}};
}

PixelRect ClipToStrip(const PixelRect& source, int stripWidth, int stripHeight) {
    // A source wholly outside the strip comes out inverted or without width or height, so callers
    // test HasArea before using it.
    return {LargerInt(source.Left, 0), LargerInt(source.Top, 0), SmallerInt(source.Right, stripWidth),
            SmallerInt(source.Bottom, stripHeight)};
}

PixelRect CollapseMargins(PixelRect margins, int width, int height) {
    margins.Left = LargerInt(margins.Left, 0);
    margins.Top = LargerInt(margins.Top, 0);
    margins.Right = LargerInt(margins.Right, 0);
    margins.Bottom = LargerInt(margins.Bottom, 0);
    // Margins of 10 and 12 do not fit a width of 20, so both become 0 and the centre spans the
    // whole width. At a width of 22 they stay and the centre is empty. Each axis is decided on its
    // own.
    if (margins.Left + margins.Right > width) margins.Left = margins.Right = 0;
    if (margins.Top + margins.Bottom > height) margins.Top = margins.Bottom = 0;
    return margins;
}

const SliceCopy* NineSlicePlan::Find(SlicePiece piece) const {
    for (const SliceCopy& copy : *this)
        if (copy.Piece == piece) return &copy;
    // The piece was left out of the plan for want of area, so callers must expect nullptr.
    return nullptr;
}

// For a 100 x 30 target, a 20 x 20 frame at X 40, Y 0 and margins of 5, the top edge goes from
// {45, 0, 55, 5} in the strip to {5, 0, 95, 5}. Corners keep their size; edges and centre take up
// the difference.
NineSlicePlan PlanNineSlice(int width, int height, const FrameCell& frame, const PixelRect& margins) {
    const PixelRect m = CollapseMargins(margins, width, height);
    const int fw = frame.Width;
    const int fh = frame.Height;
    NineSlicePlan plan;
    // Source rectangles are written relative to the frame and moved to it here.
    const auto add = [&](SlicePiece piece, PixelRect destination, PixelRect source) {
        source = {source.Left + frame.X, source.Top + frame.Y, source.Right + frame.X,
                  source.Bottom + frame.Y};
        if (destination.HasArea() && source.HasArea()) plan.Add({piece, destination, source});
    };
    // Upper left corner.
    add(SlicePiece::TopLeftCorner, {0, 0, m.Left, m.Top}, {0, 0, m.Left, m.Top});
    // Lower left corner.
    add(SlicePiece::BottomLeftCorner, {0, height - m.Bottom, m.Left, height}, {0, fh - m.Bottom, m.Left, fh});
    // Upper right corner.
    add(SlicePiece::TopRightCorner, {width - m.Right, 0, width, m.Top}, {fw - m.Right, 0, fw, m.Top});
    // Left edge, stretched vertically.
    add(SlicePiece::LeftEdge, {0, m.Top, m.Left, height - m.Bottom}, {0, m.Top, m.Left, fh - m.Bottom});
    // Top edge, stretched horizontally.
    add(SlicePiece::TopEdge, {m.Left, 0, width - m.Right, m.Top}, {m.Left, 0, fw - m.Right, m.Top});
    // Centre, stretched or tiled.
    add(SlicePiece::Centre, {m.Left, m.Top, width - m.Right, height - m.Bottom},
        {m.Left, m.Top, fw - m.Right, fh - m.Bottom});
    // Lower right corner.
    add(SlicePiece::BottomRightCorner, {width - m.Right, height - m.Bottom, width, height},
        {fw - m.Right, fh - m.Bottom, fw, fh});
    // Right edge, stretched vertically.
    add(SlicePiece::RightEdge, {width - m.Right, m.Top, width, height - m.Bottom},
        {fw - m.Right, m.Top, fw, fh - m.Bottom});
    // Bottom edge, stretched horizontally.
    add(SlicePiece::BottomEdge, {m.Left, height - m.Bottom, width - m.Right, height},
        {m.Left, fh - m.Bottom, fw - m.Right, fh});
    return plan;
}

} // namespace veneer
