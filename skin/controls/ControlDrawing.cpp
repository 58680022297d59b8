#include "skin/controls/ControlDrawing.h"

#include "skin/controls/ControlFrames.h"
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/FrameGeometry.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/StretchedFrame.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/CommonControlsLibrary.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace veneer {

namespace {

bool Inverted(const RECT& rect) {
    return rect.right < rect.left || rect.bottom < rect.top;
}

// Sets every key-colour pixel of `area` (clipped to the picture) to `replacement`.
void ReplaceKeyColour(const ScratchPicture& picture, const RECT& area, COLORREF replacement) {
    const ScratchSurface& surface = picture.Surface();
    DWORD* pixels = surface.Pixels();
    if (!pixels) return;
    GdiFlush(); // the DIB's bits are read and written behind GDI's back
    const DWORD key = static_cast<DWORD>(GetRValue(SkinKeyColor) << 16 | GetGValue(SkinKeyColor) << 8 |
                                         GetBValue(SkinKeyColor));
    const DWORD face = static_cast<DWORD>(GetRValue(replacement) << 16 | GetGValue(replacement) << 8 |
                                          GetBValue(replacement));
    const int left = std::max<int>(area.left, 0), right = std::min<int>(area.right, picture.Width());
    const int top = std::max<int>(area.top, 0), bottom = std::min<int>(area.bottom, picture.Height());
    for (int y = top; y < bottom; ++y) {
        DWORD* row = pixels + static_cast<std::ptrdiff_t>(y) * surface.Width();
        for (int x = left; x < right; ++x)
            if ((row[x] & 0xFFFFFF) == key) row[x] = face;
    }
}

// Bytes per pixel of a strip whose rows can be read straight (24 or 32-bit pixels); 0 for a palette.
int DirectBytesPerPixel(const TBitmap& strip) {
    switch (strip.PixelFormat()) {
    case pf24bit: return 3;
    case pf32bit:
    case pfDevice: return 4;
    default: return 0;
    }
}

// The source pixel, of `sourceLength`, that GDI's nearest-pixel stretch (COLORONCOLOR) puts at `offset` of
// `destinationLength`: the pixel under the centre when growing; when shrinking, the last of each group of
// columns (the last but one for a single column) and the nearest row. Measured on Wine for every pair of
// lengths up to 60 and 127, so a stretched piece copied here has the pixels GDI gives it.
int StretchedSource(int offset, int destinationLength, int sourceLength, bool row) {
    const long long o = offset, d = destinationLength, s = sourceLength;
    if (d >= s) return static_cast<int>(((2 * o + 1) * s - 1) / (2 * d));
    if (row) return static_cast<int>((2 * o * s + d) / (2 * d));
    if (d == 1) return sourceLength - 2;
    return static_cast<int>(((2 * o + 2) * s - d) / (2 * d));
}

// The frame of `strip` nine-sliced to `rect` with its pixels other than the key colour copied straight from
// the strip's rows into `picture`: corners at their size, edges stretched and the centre stretched or
// tiled, as GDI draws them. No GDI call and no layer: under Wine a masked copy costs twenty
// times a group box's own paint, and a fresh layer more than a scroll thumb's. False, with nothing drawn,
// for a strip with a palette or a piece whose source lies outside the frame: a skin whose margins are
// larger than its picture plans such pieces, which GDI clips and this loop would read beyond the strip.
bool CopyNineSlicePixels(const ScratchPicture& picture, const RECT& rect, TBitmap& strip,
                         const NineSliceStyle& style) {
    const int bytesPerPixel = DirectBytesPerPixel(strip);
    if (!bytesPerPixel) return false;
    const FrameCell frame =
        LocateFrame(strip.Width(), strip.Height(), style.FrameIndex, style.FrameCount, style.Vertical);
    const PixelRect cell{frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height};
    if (!cell.HasArea() || ClipToStrip(cell, strip.Width(), strip.Height()) != cell) return false;
    // Margins are fitted to the drawn size, not to the frame.
    const NineSlicePlan plan =
        PlanNineSlice(rect.right - rect.left, rect.bottom - rect.top, frame, style.Margins);
    for (const SliceCopy& copy : plan)
        if (copy.Source.Left < cell.Left || copy.Source.Top < cell.Top || copy.Source.Right > cell.Right ||
            copy.Source.Bottom > cell.Bottom)
            return false;
    DWORD* to = picture.Surface().Pixels();
    if (!to) return false;
    GdiFlush(); // the picture's bits are written behind GDI's back
    // Rows found once: ScanLine flushes GDI at every call.
    const std::uint8_t* firstRow = strip.ScanLine(0);
    const std::ptrdiff_t stride = strip.Height() > 1 ? strip.ScanLine(1) - firstRow : 0;
    const auto isKey = [](const std::uint8_t* p) { return RGB(p[2], p[1], p[0]) == SkinKeyColor; };
    const std::ptrdiff_t pictureStride = picture.Surface().Width();
    const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, picture.Width());
    const int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, picture.Height());
    std::vector<std::ptrdiff_t> columns; // where in a strip row each drawn column of a piece is read
    for (const SliceCopy& copy : plan) {
        const PixelRect d = Offset(copy.Destination, rect.left, rect.top);
        const PixelRect& s = copy.Source;
        const int x0 = std::max(d.Left, left), x1 = std::min(d.Right, right);
        const int y0 = std::max(d.Top, top), y1 = std::min(d.Bottom, bottom);
        if (x0 >= x1 || y0 >= y1) continue;
        // A piece that is all key colour (the hollow middle of an edge picture) changes nothing.
        bool seeThrough = true;
        for (int y = s.Top; y < s.Bottom && seeThrough; ++y)
            for (int x = s.Left; x < s.Right && seeThrough; ++x)
                seeThrough = isKey(firstRow + y * stride + static_cast<std::ptrdiff_t>(x) * bytesPerPixel);
        if (seeThrough) continue;
        const bool tile = style.Tile && copy.Piece == SlicePiece::Centre;
        const auto sourceOf = [tile](int offset, int destinationLength, int sourceStart, int sourceLength,
                                     bool row) {
            return sourceStart + (tile ? offset % sourceLength
                                       : StretchedSource(offset, destinationLength, sourceLength, row));
        };
        columns.clear();
        for (int x = x0; x < x1; ++x)
            columns.push_back(
                static_cast<std::ptrdiff_t>(sourceOf(x - d.Left, d.Width(), s.Left, s.Width(), false)) *
                bytesPerPixel);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row =
                firstRow + sourceOf(y - d.Top, d.Height(), s.Top, s.Height(), true) * stride;
            DWORD* out = to + y * pictureStride + x0;
            for (const std::ptrdiff_t column : columns) {
                const std::uint8_t* p = row + column;
                if (!isKey(p)) *out = static_cast<DWORD>(p[2] << 16 | p[1] << 8 | p[0]);
                ++out;
            }
        }
    }
    return true;
}

// `font` as it is, or a copy without styles when it has any; the copy lives in `holder`.
HFONT PlainFont(TFont& font, ScopedFont& holder) {
    HFONT handle = font.Handle();
    if (font.Style().Empty()) return handle;
    LOGFONTW description{};
    if (!GetObjectW(handle, sizeof description, &description)) return handle;
    description.lfWeight = FW_NORMAL;
    description.lfItalic = description.lfUnderline = description.lfStrikeOut = FALSE;
    holder.reset(CreateFontIndirectW(&description));
    return holder ? holder.get() : handle;
}

// How an element's frame is cut and stretched.
NineSliceStyle ElementStyle(const TDataSkinObject& element, int frameIndex, int frameCount) {
    NineSliceStyle style;
    style.Margins = element.Margins();
    style.FrameIndex = frameIndex;
    style.FrameCount = frameCount;
    style.Tile = element.Tile == 1;
    return style;
}

} // namespace

COLORREF SkinColorRef(TColor color) {
    return static_cast<COLORREF>(ColorToRGB(color));
}

void FillFace(HDC dc, const RECT& rect, TColor faceColor, HBRUSH faceBrush) {
    if (faceBrush) {
        ::FillRect(dc, &rect, faceBrush);
        return;
    }
    const ScopedBrush brush(CreateSolidBrush(SkinColorRef(faceColor)));
    ::FillRect(dc, &rect, brush.get());
}

void DrawElement(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount) {
    if (Inverted(rect) || element.Image.Empty()) return;
    const NineSliceStyle style = ElementStyle(element, frameIndex, frameCount);
    if (element.Trans == 1) {
        DrawNineSlice(dc, rect, element.Image, style, true);
        return;
    }
    // Opaque: straight onto the DC, which the skins always give as their own off-screen picture.
    PaintNineSlice(dc, POINT{rect.left, rect.top}, rect.right - rect.left, rect.bottom - rect.top,
                   element.Image, style);
}

void DrawGlyphFrame(HDC dc, const RECT& rect, TBitmap& strip, int frameIndex, int frameCount) {
    if (strip.Empty()) return;
    DrawStretchedFrame(dc, rect, strip, frameIndex, frameCount, true);
}

void DrawElementOnFace(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                       int frameIndex, int frameCount, TColor faceColor) {
    if (Inverted(rect) || element.Image.Empty()) return;
    const NineSliceStyle style = ElementStyle(element, frameIndex, frameCount);
    PaintNineSlice(picture.Dc(), POINT{rect.left, rect.top}, rect.right - rect.left, rect.bottom - rect.top,
                   element.Image, style);
    if (element.Trans == 1) ReplaceKeyColour(picture, rect, SkinColorRef(faceColor));
}

void DrawGlyphFrameOnFace(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                          int frameCount, TColor faceColor) {
    if (Inverted(rect) || strip.Empty()) return;
    const FrameStrip source(strip);
    const FrameCell frame = LocateFrame(source.Width, source.Height, frameIndex, frameCount, false);
    if (!FrameHasPixels(source, frame)) return;
    const ScopedStretchBltMode stretchMode(picture.Dc(), COLORONCOLOR);
    StretchCopy(picture.Dc(), ToPixelRect(rect), source,
                {frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height});
    ReplaceKeyColour(picture, rect, SkinColorRef(faceColor));
}

void DrawOver(const ScratchPicture& picture, const RECT& rect, POINT workspace,
              const std::function<void(HDC dc, POINT origin)>& draw) {
    RECT visible;
    const RECT composed{0, 0, picture.Width(), workspace.y};
    if (Inverted(rect) || !IntersectRect(&visible, &rect, &composed)) return;
    const RECT spare{workspace.x, workspace.y, workspace.x + (visible.right - visible.left),
                     workspace.y + (visible.bottom - visible.top)};
    HDC dc = picture.Dc();
    veneer::FillFace(dc, spare, SkinKeyColor);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, spare.left, spare.top, spare.right, spare.bottom);
    draw(dc, POINT{workspace.x - (visible.left - rect.left), workspace.y - (visible.top - rect.top)});
    if (saved) RestoreDC(dc, saved);
    CopyUnkeyedPixels(picture.Surface(), spare, picture.Surface(), POINT{visible.left, visible.top});
}

void CopyUnkeyedPixels(const ScratchSurface& from, const RECT& source, const ScratchSurface& to,
                       POINT target) {
    const DWORD* fromPixels = from.Pixels();
    DWORD* toPixels = to.Pixels();
    if (!fromPixels || !toPixels) return;
    GdiFlush(); // the DIBs' bits are read and written behind GDI's back
    const DWORD key = static_cast<DWORD>(GetRValue(SkinKeyColor) << 16 | GetGValue(SkinKeyColor) << 8 |
                                         GetBValue(SkinKeyColor));
    // Cut the area to the source surface, then its landing place to the target surface.
    const int dx = target.x - source.left, dy = target.y - source.top;
    const int left = std::max({static_cast<int>(source.left), 0, -dx});
    const int top = std::max({static_cast<int>(source.top), 0, -dy});
    const int right = std::min({static_cast<int>(source.right), from.Width(), to.Width() - dx});
    const int bottom = std::min({static_cast<int>(source.bottom), from.Height(), to.Height() - dy});
    for (int y = top; y < bottom; ++y) {
        const DWORD* in = fromPixels + static_cast<std::ptrdiff_t>(y) * from.Width();
        DWORD* out = toPixels + static_cast<std::ptrdiff_t>(y + dy) * to.Width();
        for (int x = left; x < right; ++x)
            if ((in[x] & 0xFFFFFF) != key) out[x + dx] = in[x];
    }
}

void DrawNineSliceOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip,
                       const NineSliceStyle& style) {
    if (Inverted(rect) || strip.Empty()) return;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    if (CopyNineSlicePixels(picture, rect, strip, style)) return;
    RECT visible;
    const RECT whole{0, 0, picture.Width(), picture.Height()};
    if (!IntersectRect(&visible, &rect, &whole)) return;
    const RECT local{0, 0, visible.right - visible.left, visible.bottom - visible.top};
    const ScratchPicture layer(local.right, local.bottom);
    // Drawn on the key colour, so whatever the strip leaves out stays see-through.
    veneer::FillFace(layer.Dc(), local, SkinKeyColor);
    PaintNineSlice(layer.Dc(), POINT{rect.left - visible.left, rect.top - visible.top}, width, height, strip,
                   style);
    CopyUnkeyedPixels(layer.Surface(), local, picture.Surface(), POINT{visible.left, visible.top});
}

void DrawElementOver(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                     int frameIndex, int frameCount, KeyColour key) {
    if (element.Trans != 1 && key == KeyColour::AsTheElementSays) {
        DrawElement(picture.Dc(), rect, element, frameIndex, frameCount); // opaque: nothing shows through
        return;
    }
    DrawNineSliceOver(picture, rect, element.Image, ElementStyle(element, frameIndex, frameCount));
}

void DrawGlyphFrameOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                        int frameCount) {
    NineSliceStyle wholeFrame; // no margins: the frame is stretched as a whole
    wholeFrame.FrameIndex = frameIndex;
    wholeFrame.FrameCount = frameCount;
    DrawNineSliceOver(picture, rect, strip, wholeFrame);
}

PixelRows SurfaceRows(const ScratchSurface& surface, int top, int width, int height) {
    auto* first = reinterpret_cast<std::uint8_t*>(surface.Pixels() +
                                                  static_cast<std::ptrdiff_t>(top) * surface.Width());
    return {first, static_cast<std::ptrdiff_t>(surface.Width()) * 4, width, height, 4};
}

void DrawSizeGrip(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& extraImages) {
    if (extraImages.Image.Empty() || extraImages.FrameCount < 1) return;
    const int width = extraImages.Image.Width() / extraImages.FrameCount, height = extraImages.Image.Height();
    const RECT box{rect.right - 1 - width, rect.bottom - 1 - height, rect.right - 1, rect.bottom - 1};
    DrawGlyphFrameOver(picture, box, extraImages.Image, SizeGripFrame, extraImages.FrameCount);
}

void DrawCaption(HDC dc, const RECT& rect, UINT alignment, std::wstring_view text) {
    const ScopedBkMode transparent(dc, TRANSPARENT);
    RECT measured = rect;
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &measured,
              alignment | DT_EXPANDTABS | DT_CALCRECT | DT_NOCLIP);
    const int width = measured.right - measured.left;
    const int height = measured.bottom - measured.top;
    const int dy = ((rect.bottom - rect.top) - height) / 2 - 1;
    RECT box{rect.left, measured.top + dy, rect.right, measured.top + dy + height};
    if (alignment == DT_CENTER) {
        const int dx = ((rect.right - rect.left) - width) / 2;
        box.left = measured.left + dx;
        box.right = box.left + width;
    }
    DrawTextWide(dc, text, box, alignment | DT_EXPANDTABS);
}

void DrawCaptionText(HDC dc, const RECT& rect, UINT alignment, bool enabled, TFont& font,
                     std::wstring_view text) {
    ScopedFont plain;
    const ScopedSelectObject selected(dc, PlainFont(font, plain));
    const ScopedTextColor colour(dc, SkinColorRef(enabled ? font.Color() : clBtnShadow));
    DrawCaption(dc, rect, alignment, text);
}

void DrawIconText(HDC dc, const RECT& rect, int alignment, std::wstring_view text, int imageIndex,
                  HIMAGELIST imageList, bool enabled) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int iconWidth = 0;
    int iconHeight = 0;
    if (imageList) CommonControls::ImageList_GetIconSize(imageList, &iconWidth, &iconHeight);
    const bool hasIcon = imageList && imageIndex != -1 && iconWidth < width;
    if (!hasIcon) iconWidth = iconHeight = 0;

    constexpr UINT format = DT_SINGLELINE | DT_EXPANDTABS | DT_END_ELLIPSIS;
    RECT textBox = rect;
    if (text.empty())
        textBox.right = textBox.left;
    else
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &textBox, format | DT_CALCRECT | DT_NOCLIP);
    const int textWidth = textBox.right - textBox.left;
    const int textHeight = textBox.bottom - textBox.top;

    int dx = 2;
    if (alignment == 1)
        dx = (width - iconWidth - textWidth) / 2;
    else if (alignment == 2)
        dx = width - iconWidth - textWidth - 2;
    if (dx < 2) dx = 2;

    if (hasIcon)
        CommonControls::ImageList_Draw(imageList, imageIndex, dc, rect.left + dx, rect.top + (height - iconHeight) / 2,
                       ILD_TRANSPARENT);
    if (text.empty()) return;
    textBox.left = rect.left + dx + iconWidth + 1;
    textBox.right = textBox.left + textWidth;
    textBox.top = rect.top + (height - textHeight) / 2;
    textBox.bottom = textBox.top + textHeight;
    // The caption never leaves the rectangle sideways.
    if (textBox.left < rect.left) textBox.left = rect.left;
    if (textBox.right > rect.right) textBox.right = rect.right;
    const ScopedBkMode transparent(dc, TRANSPARENT);
    std::optional<ScopedTextColor> shadow;
    if (!enabled) shadow.emplace(dc, SkinColorRef(clBtnShadow));
    DrawTextWide(dc, text, textBox, format);
}

} // namespace veneer
