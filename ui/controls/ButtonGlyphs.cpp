/*
 * Places a glyph and a caption inside a button face and paints them. Draw measures the caption,
 * passes the sizes to CalcButtonLayout and adds the client origin and the pressed offset to the
 * positions it returns. The image is painted first and the caption after it. Measuring and drawing
 * both use the font selected in dc, so the caller must select it before calling Draw.
 */
#include "ui/controls/ButtonGlyphs.h"

#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>

namespace veneer {

// Works on one shared axis, x for left and right glyphs and y for top and bottom; on the other
// axis each part is centred by itself. Example: client 69 x 19, glyph 16 x 16, text 30 x 13,
// margin -1, spacing 4, glyph left. The margin is (69 - 50) / 2 = 9, so the glyph starts at x 9
// and the text at 29.
TButtonLayoutResult CalcButtonLayout(SIZE client, SIZE glyph, SIZE text, int margin, int spacing,
                                     TButtonLayout layout, bool centre, int centredMarginExtra) {
    TButtonLayoutResult result;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    if (horizontal) {
        // The added 1 puts an odd spare pixel above: height 19 and glyph 16 give y 2, leaving 1
        // below.
        result.GlyphPos.y = (client.cy - glyph.cy + 1) / 2;
        result.TextPos.y = (client.cy - text.cy + 1) / 2;
    } else {
        result.GlyphPos.x = (client.cx - glyph.cx + 1) / 2;
        result.TextPos.x = (client.cx - text.cx + 1) / 2;
    }
    // This also replaces a spacing of -1, so a lone glyph or caption is centred by halves below,
    // not by thirds.
    if (text.cx == 0 || glyph.cx == 0) spacing = 0;

    // Lengths along the axis the glyph and the caption share.
    const int axis = horizontal ? client.cx : client.cy;
    const int glyphLength = horizontal ? glyph.cx : glyph.cy;
    const int textLength = horizontal ? text.cx : text.cy;
    if (margin == -1 || centre) {
        if (spacing == -1) {
            // Three equal gaps: an axis of 69 with lengths 16 and 30 gives 23 / 3 = 7 for both
            // margin and spacing.
            margin = (axis - (glyphLength + textLength)) / 3;
            spacing = margin;
        } else {
            margin = (axis - (glyphLength + spacing + textLength)) / 2 + centredMarginExtra;
        }
    } else if (spacing == -1) {
        // The margin is fixed, so the text is centred in what remains: axis 69, margin 5 and
        // lengths 16 and 30 give a spacing of 9.
        spacing = (axis - margin - glyphLength - textLength) / 2;
    }

    switch (layout) {
    case blGlyphLeft:
        result.GlyphPos.x = margin;
        result.TextPos.x = margin + glyph.cx + spacing;
        result.TextFlag = DT_LEFT;
        break;
    case blGlyphRight:
        // Measured back from the far edge: with margin 9 and spacing 4 in a width of 69, a 16-wide
        // glyph starts at 44 and a 30-wide text at 10.
        result.GlyphPos.x = client.cx - margin - glyph.cx;
        result.TextPos.x = result.GlyphPos.x - spacing - text.cx;
        result.TextFlag = DT_RIGHT;
        break;
    case blGlyphTop:
        result.GlyphPos.y = margin;
        result.TextPos.y = margin + glyph.cy + spacing;
        result.TextFlag = DT_CENTER;
        break;
    case blGlyphBottom:
        result.GlyphPos.y = client.cy - margin - glyph.cy;
        result.TextPos.y = result.GlyphPos.y - spacing - text.cy;
        result.TextFlag = DT_CENTER;
        break;
    }
    return result;
}

SIZE MeasureButtonCaption(HDC dc, const String& caption, const RECT& client) {
    if (caption.empty()) return {0, 0};
    const std::wstring wide = Widen(caption);
    RECT r{0, 0, client.right - client.left, 0};
    // DT_CALCRECT only resizes r and draws nothing. Without DT_WORDBREAK, long lines are not
    // wrapped to the client width.
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

TButtonGlyph::TButtonGlyph() : FGlyph(std::make_unique<TBitmap>()) {}

TButtonGlyph::~TButtonGlyph() = default;

void TButtonGlyph::SetNumGlyphs(int value) {
    FNumGlyphs = std::clamp(value, 1, 4);
}

SIZE TButtonGlyph::ImageSize() const {
    if (FGlyph->Empty()) return {0, 0};
    // FNumGlyphs is at least 1, so the division is defined; a 32-pixel strip with 2 images gives
    // 16.
    return {FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
}

void TButtonGlyph::Draw(HDC dc, const RECT& client, POINT offset, const String& caption, TButtonLayout layout,
                        int margin, int spacing, TButtonState state) const {
    const SIZE clientSize{client.right - client.left, client.bottom - client.top};
    const SIZE textSize = MeasureButtonCaption(dc, caption, client);
    const TButtonLayoutResult placed =
        CalcButtonLayout(clientSize, ImageSize(), textSize, margin, spacing, layout);
    const POINT origin{client.left + offset.x, client.top + offset.y};

    if (!FGlyph->Empty()) DrawImage(dc, {origin.x + placed.GlyphPos.x, origin.y + placed.GlyphPos.y}, state);
    if (caption.empty()) return;

    RECT textBox{origin.x + placed.TextPos.x, origin.y + placed.TextPos.y, 0, 0};
    textBox.right = textBox.left + textSize.cx;
    textBox.bottom = textBox.top + textSize.cy;
    const std::wstring wide = Widen(caption);
    // Without a transparent background the second pass of the embossed text would paint over the
    // first.
    ScopedBkMode transparent(dc, TRANSPARENT);
    if (state == TButtonState::Disabled) {
        // Embossed: a highlight copy one pixel down and right under the shadow-coloured text.
        ScopedTextColor highlight(dc, ColorToRGB(clBtnHighlight));
        RECT shifted = textBox;
        OffsetRect(&shifted, 1, 1);
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &shifted, DT_CENTER | DT_VCENTER);
        SetTextColor(dc, ColorToRGB(clBtnShadow));
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &textBox, DT_CENTER | DT_VCENTER);
    } else {
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &textBox, DT_CENTER | DT_VCENTER);
    }
}

void TButtonGlyph::DrawImage(HDC dc, POINT position, TButtonState state) const {
    const SIZE size = ImageSize();
    // The strip's image for the state, or the first one when the strip has no image for it.
    int index = static_cast<int>(state);
    // With 3 images of width 16, Down (2) copies from x 32; with only 2 images it falls back to x
    // 0.
    if (index >= FNumGlyphs) index = 0;
    TCanvas& source = FGlyph->Canvas();
    // The first image's bottom-left pixel sets the transparent colour for the whole strip.
    const COLORREF transparent = ColorToRGB(source.Pixel(0, FGlyph->Height() - 1));
    TransparentBlt(dc, position.x, position.y, size.cx, size.cy, source.Handle(), index * size.cx, 0, size.cx,
                   size.cy, transparent);
}

} // namespace veneer
