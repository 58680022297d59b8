// The drawing every control skin shares: the button face fill, one frame of a skin element, one frame
// of a mark or arrow strip, and captions. Skins decide what to draw; these routines are the only place
// that draws it, so no two skins carry their own copy of a loop.
#pragma once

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
// DrawGlyphFrame into a skin's own off-screen picture, over what the picture already holds: the frame is
// stretched into a scratch picture of `rect`'s size and its pixels other than the key colour are copied
// in memory (a glyph over a face drawn just before, without a masked copy).
void DrawGlyphFrameOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                        int frameCount);
// DrawElement into a skin's own off-screen picture, over what it already holds, the same way: an element
// with Trans 1 lets the picture show through its key-colour pixels (a scroll thumb over its track).
void DrawElementOver(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                     int frameIndex, int frameCount);

// A layer drawn over what `picture` already holds at `rect`, with the key colour see-through. The picture's
// rows from `workspace.y` down are spare: `draw` paints the whole layer there, with rect's top-left corner
// at the origin it is given, clipped to the part of `rect` that lies above the spare rows and filled with
// the key colour first; the pixels other than the key colour are then copied up to their place. A
// transparent draw without a masked copy or a second picture (the thread lends one surface; a second is
// made afresh each time).
void DrawOver(const ScratchPicture& picture, const RECT& rect, POINT workspace,
              const std::function<void(HDC dc, POINT origin)>& draw);
// Frame `frameIndex` (from 1) of `frameCount` of the element, nine-sliced to `rect` by DrawOver, its key
// colour see-through whatever the element's Trans.
void DrawElementOver(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                     int frameIndex, int frameCount, POINT workspace);
// DrawGlyphFrameOver by DrawOver: the frame stretched into the picture's spare rows from `workspace`.
void DrawGlyphFrameOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                        int frameCount, POINT workspace);
// Copies the pixels of `source` (an area of `from`) that are not the skin key colour to `to` with the
// area's top-left corner at `target`, cut to both surfaces. The areas may lie in one surface if they do
// not overlap.
void CopyUnkeyedPixels(const ScratchSurface& from, const RECT& source, const ScratchSurface& to,
                       POINT target);
// DrawElement over what `dc` already holds, for pictures laid over a control's own paint: the area is read
// back into a scratch picture, the frame's pixels other than the key colour are written into it straight
// from the strip's rows (nine-sliced, nearest pixel), and it goes back in one copy. A masked copy costs
// twenty times the group box's own paint under Wine. Opaque elements and strips with a palette take
// DrawElement's way.
void DrawElementOver(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount);

// Leaves `child`'s window rectangle out of the clip region of `dc`, a DC of `parent`'s whole window: a
// child window (scroll arrows in a strip the skin copies) keeps its own look. The caller saves the DC.
void ExcludeChildWindow(HDC dc, HWND parent, HWND child);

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
