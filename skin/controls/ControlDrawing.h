// The drawing every control skin shares: the button face fill, one frame of a skin element, one frame
// of a mark or arrow strip, and captions. Skins decide what to draw; these routines are the only place
// that draws it, so no two skins carry their own copy of a loop.
#pragma once

#include "skin/imaging/PixelEffects.h"
#include "ui/graphics/Color.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string_view>

namespace veneer {

class ScratchPicture;
class ScratchSurface;
class TBitmap;
class TDataSkinObject;
class TFont;
struct NineSliceStyle;

// A skin colour ready for a raw GDI call: system-colour codes become the system's RGB.
COLORREF SkinColorRef(TColor color);

// Fills `rect` with the skin's button face: `faceBrush` when the skin made one, else a solid brush of
// `faceColor` made for the call.
void FillFace(HDC dc, const RECT& rect, TColor faceColor, HBRUSH faceBrush = nullptr);

// Frame `frameIndex` (from 1) of `frameCount` of the element's strip, nine-sliced to `rect` with the
// element's margins and Tile flag; the key colour is left out when the element's Trans is 1. Nothing
// for an inverted rectangle or an empty image.
void DrawElement(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount);

// Frame `frameIndex` (from 1) of `frameCount` of a horizontal strip, stretched to `rect` as a whole,
// with the skin key colour transparent. Check and radio marks, up-down arrows.
void DrawGlyphFrame(HDC dc, const RECT& rect, TBitmap& strip, int frameIndex, int frameCount);

// The two draws above for a skin's own off-screen picture with the button face under the frame: the
// frame is copied opaque and its key-colour pixels are then set to `faceColor`. Same pixels as filling
// the face and drawing the frame transparent, without a second picture and a masked copy per frame
// (under Wine a masked copy costs far more than the whole button; see bench/controls).
void DrawElementOnFace(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                       int frameIndex, int frameCount, TColor faceColor);
void DrawGlyphFrameOnFace(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                          int frameCount, TColor faceColor);
// Frame `style.FrameIndex` of `strip`, nine-sliced to `rect` over what `picture` already holds, its key
// colour see-through. The one way a see-through picture is laid over a skin's own off-screen picture: the
// pixels of a 24 or 32-bit strip go straight from its rows into the picture (nearest pixel, as GDI
// stretches); a strip with a palette, or margins that reach beyond its frame, are drawn by GDI into a layer
// on the key colour whose other pixels are then copied. No masked copy: under Wine it costs far more than
// the controls' own paint (bench/controls).
void DrawNineSliceOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip,
                       const NineSliceStyle& style);
// Whether an element drawn over a picture lets it show through its key-colour pixels.
enum class KeyColour {
    AsTheElementSays, // when its Trans is 1; otherwise the element is drawn opaque
    SeeThrough        // whatever its Trans (progress bars, pictures laid over a control's own paint)
};
// DrawElement by DrawNineSliceOver: a scroll thumb over its track, a progress bar over its track.
void DrawElementOver(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                     int frameIndex, int frameCount, KeyColour key = KeyColour::AsTheElementSays);
// DrawGlyphFrame by DrawNineSliceOver: the whole frame stretched to `rect`, over what the picture holds.
void DrawGlyphFrameOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                        int frameCount);

// A layer drawn over what `picture` already holds at `rect`, with the key colour see-through, for layers
// that are not one strip's frame (a row of progress chunks). The picture's rows from `workspace.y` down
// are spare: `draw` paints the whole layer there, with rect's top-left corner at the origin it is given,
// clipped to the part of `rect` that lies above the spare rows and filled with the key colour first; the
// pixels other than the key colour are then copied up to their place (the thread lends one surface; a
// second is made afresh each time).
void DrawOver(const ScratchPicture& picture, const RECT& rect, POINT workspace,
              const std::function<void(HDC dc, POINT origin)>& draw);
// Copies the pixels of `source` (an area of `from`) that are not the skin key colour to `to` with the
// area's top-left corner at `target`, cut to both surfaces. The areas may lie in one surface if they do
// not overlap.
void CopyUnkeyedPixels(const ScratchSurface& from, const RECT& source, const ScratchSurface& to,
                       POINT target);

// The size grip (frame SizeGripFrame of the ExtraImages strip, at its own size) in the bottom-right corner
// of `rect`, one pixel in from both edges, over what `picture` holds. Nothing when the strip has no picture.
void DrawSizeGrip(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& extraImages);

// Rows `top` to `top + height` of a colour surface, `width` pixels from its left side, as the pixel
// effects take them (a picture turned below the one it was drawn from).
PixelRows SurfaceRows(const ScratchSurface& surface, int top, int width, int height);

// `text` in the DC's font and text colour, transparent background, measured over several lines; centred
// with DT_CENTER (otherwise aligned by `alignment` across the full width), and one pixel above the
// vertical centre. Tabs are expanded.
void DrawCaption(HDC dc, const RECT& rect, UINT alignment, std::wstring_view text);

// DrawCaption in `font` without its bold, italic, underline and strike-out, in the font's colour, or the
// system's button shadow colour when not `enabled`. The DC's font and text colour are put back.
void DrawCaptionText(HDC dc, const RECT& rect, UINT alignment, bool enabled, TFont& font,
                     std::wstring_view text);

// An image-list icon and a one-line caption side by side in `rect`, the pair aligned left (0), centred
// (1) or right (2), at least 2 pixels in from the left; the caption ends in an ellipsis when cut. No
// icon for a null list, an index of -1, or an icon not narrower than the rectangle. The caption is in
// the DC's font, and in the button shadow colour when not `enabled`.
void DrawIconText(HDC dc, const RECT& rect, int alignment, std::wstring_view text, int imageIndex,
                  HIMAGELIST imageList, bool enabled);

} // namespace veneer
