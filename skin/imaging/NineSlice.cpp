/*
 * Puts one strip frame on a DC as nine pieces. PaintNineSlice is the shared core: it locates the
 * frame, lets PlanNineSlice lay out the copies and blits them in that order. CreateNineSliceBitmap
 * and DrawNineSlice run it at origin (0, 0) of a picture, while DrawNineSliceBorder runs it
 * straight on the target without the centre.
 */
#include "skin/imaging/NineSlice.h"

#include "skin/imaging/OffscreenPicture.h"

namespace veneer {

namespace {
bool IsInverted(const RECT& rect) {
    return rect.right < rect.left || rect.bottom < rect.top;
}
} // namespace

void TileBitmapRect(HDC dc, const RECT& destRect, const FrameStrip& source, const RECT& sourceRect) {
    // The tile pitch is the clipped size: source columns 90 to 110 of a strip 100 wide give tiles
    // 10 wide.
    const PixelRect tile = ClipToStrip(ToPixelRect(sourceRect), source.Width, source.Height);
    ForEachTile(ToPixelRect(destRect), tile.Width(), tile.Height(), [&](int x, int y) {
        BitBlt(dc, x, y, tile.Width(), tile.Height(), source.Dc, tile.Left, tile.Top, SRCCOPY);
    });
}

void PaintNineSlice(HDC dc, POINT origin, int width, int height, const FrameStrip& strip,
                    const NineSliceStyle& style, bool withCentre) {
    const FrameCell frame =
        LocateFrame(strip.Width, strip.Height, style.FrameIndex, style.FrameCount, style.Vertical);
    ScopedStretchBltMode stretchMode(dc, COLORONCOLOR);
    for (const SliceCopy& copy : PlanNineSlice(width, height, frame, style.Margins)) {
        const PixelRect destination = Offset(copy.Destination, origin.x, origin.y);
        if (copy.Piece != SlicePiece::Centre) {
            StretchCopy(dc, destination, strip, copy.Source);
        } else if (!withCentre) {
            continue;
        } else if (style.Tile) {
            // Tiles are not clipped here: a centre 50 wide with 20-pixel tiles paints 60 columns,
            // and the right edge, later in the plan, paints over the extra 10.
            TileBitmapRect(dc, ToRECT(destination), strip, ToRECT(copy.Source));
        } else {
            StretchCopy(dc, destination, strip, copy.Source);
        }
    }
}

std::unique_ptr<TBitmap> CreateNineSliceBitmap(const RECT& rect, const FrameStrip& strip,
                                               const NineSliceStyle& style) {
    auto picture = std::make_unique<TBitmap>();
    if (IsInverted(rect)) return picture;
    // A zero width or height passes IsInverted, hence the Empty test before the canvas is used.
    picture->SetSize(rect.right - rect.left, rect.bottom - rect.top);
    if (!picture->Empty())
        PaintNineSlice(picture->Canvas().Handle(), {0, 0}, picture->Width(), picture->Height(), strip, style);
    return picture;
}

void DrawNineSlice(HDC dc, const RECT& rect, const FrameStrip& strip, const NineSliceStyle& style,
                   bool transparent) {
    if (IsInverted(rect) || rect.right == rect.left || rect.bottom == rect.top) return;
    // Must come before the picture exists: it starts black and lands when the scope ends, so an
    // opaque one left unpainted would black out the target.
    if (!FrameHasPixels(strip, LocateFrame(strip.Width, strip.Height, style.FrameIndex, style.FrameCount,
                                           style.Vertical)))
        return;
    OffscreenPicture picture(dc, rect, transparent);
    PaintNineSlice(picture.Dc(), {0, 0}, picture.Width(), picture.Height(), strip, style);
}

void DrawNineSliceBorder(HDC dc, const RECT& rect, const FrameStrip& strip, const NineSliceStyle& style) {
    if (IsInverted(rect)) return;
    PaintNineSlice(dc, {rect.left, rect.top}, rect.right - rect.left, rect.bottom - rect.top, strip, style,
                   false);
}

} // namespace veneer
