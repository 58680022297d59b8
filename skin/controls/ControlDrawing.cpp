#include "skin/controls/ControlDrawing.h"

#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/StretchedFrame.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <optional>

namespace veneer {

namespace {

bool Inverted(const RECT& rect) {
    return rect.right < rect.left || rect.bottom < rect.top;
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

} // namespace

COLORREF SkinColorRef(TColor color) {
    return static_cast<COLORREF>(ColorToRGB(color));
}

void FillFace(HDC dc, const RECT& rect, TColor faceColor) {
    const ScopedBrush brush(CreateSolidBrush(SkinColorRef(faceColor)));
    ::FillRect(dc, &rect, brush.get());
}

void DrawElement(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount) {
    if (Inverted(rect) || element.Image.Empty()) return;
    NineSliceStyle style;
    style.Margins = element.Margins();
    style.FrameIndex = frameIndex;
    style.FrameCount = frameCount;
    style.Tile = element.Tile == 1;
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
