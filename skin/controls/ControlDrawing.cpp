#include "skin/controls/ControlDrawing.h"

#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/FrameGeometry.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/StretchedFrame.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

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

// A glyph drawn at its own size from a strip of 24 or 32-bit pixels: its pixels other than the key colour
// are copied straight from the strip's rows into the picture. Arrows and grips are drawn this way on every
// paint, and a scratch picture to stretch them into costs more than the whole combo box's own paint. False
// when the frame must be stretched, lies partly outside the strip, or the strip has a palette.
bool CopyGlyphPixels(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                     int frameCount) {
    const TPixelFormat format = strip.PixelFormat();
    if (format != pf24bit && format != pf32bit && format != pfDevice) return false;
    const FrameCell frame = LocateFrame(strip.Width(), strip.Height(), frameIndex, frameCount, false);
    const PixelRect cell{frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height};
    if (!cell.HasArea() || ClipToStrip(cell, strip.Width(), strip.Height()) != cell) return false;
    if (frame.Width != rect.right - rect.left || frame.Height != rect.bottom - rect.top) return false;
    DWORD* to = picture.Surface().Pixels();
    if (!to) return false;
    const int bytesPerPixel = format == pf24bit ? 3 : 4;
    const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, picture.Width());
    const int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, picture.Height());
    GdiFlush(); // the picture's bits are written behind GDI's back
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* source = strip.ScanLine(frame.Y + y - rect.top) +
                                     static_cast<std::ptrdiff_t>(frame.X + left - rect.left) * bytesPerPixel;
        DWORD* row = to + static_cast<std::ptrdiff_t>(y) * picture.Surface().Width();
        for (int x = left; x < right; ++x, source += bytesPerPixel) {
            const COLORREF colour = RGB(source[2], source[1], source[0]);
            if (colour != SkinKeyColor)
                row[x] = static_cast<DWORD>(source[2] << 16 | source[1] << 8 | source[0]);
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

void DrawGlyphFrameOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                        int frameCount) {
    if (Inverted(rect) || strip.Empty()) return;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    if (CopyGlyphPixels(picture, rect, strip, frameIndex, frameCount)) return;
    const ScratchPicture glyph(width, height);
    const RECT local{0, 0, width, height};
    // Drawn on the key colour, so whatever the frame leaves out stays see-through.
    veneer::FillFace(glyph.Dc(), local, SkinKeyColor);
    DrawGlyphFrameOnFace(glyph, local, strip, frameIndex, frameCount, SkinKeyColor);
    CopyUnkeyedPixels(glyph.Surface(), local, picture.Surface(), POINT{rect.left, rect.top});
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

void DrawElementOver(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                     int frameIndex, int frameCount, POINT workspace) {
    if (element.Image.Empty()) return;
    const NineSliceStyle style = ElementStyle(element, frameIndex, frameCount);
    DrawOver(picture, rect, workspace, [&](HDC dc, POINT origin) {
        PaintNineSlice(dc, origin, rect.right - rect.left, rect.bottom - rect.top, element.Image, style);
    });
}

void DrawGlyphFrameOver(const ScratchPicture& picture, const RECT& rect, TBitmap& strip, int frameIndex,
                        int frameCount, POINT workspace) {
    if (strip.Empty()) return;
    const FrameStrip source(strip);
    const FrameCell frame = LocateFrame(source.Width, source.Height, frameIndex, frameCount, false);
    if (!FrameHasPixels(source, frame)) return;
    DrawOver(picture, rect, workspace, [&](HDC dc, POINT origin) {
        const ScopedStretchBltMode stretchMode(dc, COLORONCOLOR);
        StretchCopy(
            dc,
            {origin.x, origin.y, origin.x + (rect.right - rect.left), origin.y + (rect.bottom - rect.top)},
            source, {frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height});
    });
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

void DrawElementOver(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount) {
    if (Inverted(rect) || element.Image.Empty()) return;
    TBitmap& strip = element.Image;
    const TPixelFormat format = strip.PixelFormat();
    const FrameCell frame = LocateFrame(strip.Width(), strip.Height(), frameIndex, frameCount, false);
    const PixelRect cell{frame.X, frame.Y, frame.X + frame.Width, frame.Y + frame.Height};
    const bool direct = element.Trans == 1 && (format == pf24bit || format == pf32bit || format == pfDevice);
    if (!direct || !cell.HasArea() || ClipToStrip(cell, strip.Width(), strip.Height()) != cell) {
        DrawElement(dc, rect, element, frameIndex, frameCount);
        return;
    }
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    // Margins are fitted to the drawn size, not to the frame: a skin whose margins are larger than its
    // picture plans pieces beyond the frame, which GDI clips and the pixel loop below would not.
    const NineSlicePlan plan = PlanNineSlice(width, height, frame, element.Margins());
    for (const SliceCopy& copy : plan)
        if (copy.Source.Left < cell.Left || copy.Source.Top < cell.Top || copy.Source.Right > cell.Right ||
            copy.Source.Bottom > cell.Bottom) {
            DrawElement(dc, rect, element, frameIndex, frameCount);
            return;
        }
    const ScratchPicture picture(width, height);
    BitBlt(picture.Dc(), 0, 0, width, height, dc, rect.left, rect.top, SRCCOPY);
    DWORD* to = picture.Surface().Pixels();
    if (!to) return;
    GdiFlush(); // the picture's bits are written behind GDI's back
    const int bytesPerPixel = format == pf24bit ? 3 : 4;
    // Rows found once: ScanLine flushes GDI at every call.
    const std::uint8_t* firstRow = strip.ScanLine(0);
    const std::ptrdiff_t stride = strip.Height() > 1 ? strip.ScanLine(1) - firstRow : 0;
    const auto pixelAt = [&](int x, int y) {
        return firstRow + y * stride + static_cast<std::ptrdiff_t>(x) * bytesPerPixel;
    };
    const auto isKey = [](const std::uint8_t* p) { return RGB(p[2], p[1], p[0]) == SkinKeyColor; };
    const bool tile = element.Tile == 1;
    for (const SliceCopy& copy : plan) {
        const PixelRect& d = copy.Destination;
        const PixelRect& s = copy.Source;
        // A piece that is all key colour (the hollow middle of an edge picture) changes nothing.
        bool seeThrough = true;
        for (int y = s.Top; y < s.Bottom && seeThrough; ++y)
            for (int x = s.Left; x < s.Right && seeThrough; ++x)
                seeThrough = isKey(pixelAt(x, y));
        if (seeThrough) continue;
        // Corners keep their size; the rest is tiled or stretched (nearest pixel).
        const auto sourceOf = [&](int offset, int destinationLength, int sourceLength, int sourceStart) {
            return sourceStart + (tile ? offset % sourceLength : offset * sourceLength / destinationLength);
        };
        for (int y = std::max(d.Top, 0); y < std::min(d.Bottom, height); ++y) {
            const std::uint8_t* row = pixelAt(0, sourceOf(y - d.Top, d.Height(), s.Height(), s.Top));
            DWORD* out = to + static_cast<std::ptrdiff_t>(y) * picture.Surface().Width();
            for (int x = std::max(d.Left, 0); x < std::min(d.Right, width); ++x) {
                const std::uint8_t* p =
                    row + static_cast<std::ptrdiff_t>(sourceOf(x - d.Left, d.Width(), s.Width(), s.Left)) *
                              bytesPerPixel;
                if (!isKey(p)) out[x] = static_cast<DWORD>(p[2] << 16 | p[1] << 8 | p[0]);
            }
        }
    }
    BitBlt(dc, rect.left, rect.top, width, height, picture.Dc(), 0, 0, SRCCOPY);
}

void DrawElementOver(const ScratchPicture& picture, const RECT& rect, TDataSkinObject& element,
                     int frameIndex, int frameCount) {
    if (Inverted(rect) || element.Image.Empty()) return;
    if (element.Trans != 1) {
        DrawElement(picture.Dc(), rect, element, frameIndex, frameCount); // opaque: nothing shows through
        return;
    }
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    const ScratchPicture layer(width, height);
    const RECT local{0, 0, width, height};
    // Drawn on the key colour, so whatever the element leaves out stays see-through.
    veneer::FillFace(layer.Dc(), local, SkinKeyColor);
    DrawElementOnFace(layer, local, element, frameIndex, frameCount, SkinKeyColor);
    CopyUnkeyedPixels(layer.Surface(), local, picture.Surface(), POINT{rect.left, rect.top});
}

void ExcludeChildWindow(HDC dc, HWND parent, HWND child) {
    RECT childRect, parentRect;
    if (!GetWindowRect(child, &childRect) || !GetWindowRect(parent, &parentRect)) return;
    ExcludeClipRect(dc, childRect.left - parentRect.left, childRect.top - parentRect.top,
                    childRect.right - parentRect.left, childRect.bottom - parentRect.top);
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
    if (imageList) ImageList_GetIconSize(imageList, &iconWidth, &iconHeight);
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
        ImageList_Draw(imageList, imageIndex, dc, rect.left + dx, rect.top + (height - iconHeight) / 2,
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
