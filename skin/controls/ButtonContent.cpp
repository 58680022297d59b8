/*
 * Collects a button's glyph, image list, caption and placement through property names, then paints
 * them over a face that is already drawn. ReadGlyphButtonContent fills a plain struct, and
 * DrawGlyphButtonContent measures the caption, has CalcButtonLayout place glyph and text together,
 * and draws first the picture, then the caption. A glyph strip takes precedence over an image list
 * both in measuring and in drawing, so the space reserved belongs to the picture shown.
 */
#include "skin/controls/ButtonContent.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/BitmapEffects.h"
#include "skin/imaging/TransparentBlit.h"
#include "ui/core/PropertyAccess.h"
#include "ui/core/Text.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/graphics/ImageList.h"

#include <algorithm>
#include <cctype>

namespace veneer {

namespace {

// The characters go through unsigned char because tolower is undefined for negative values, which
// a plain char above 127 may be.
String Lower(String text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An integer property, or `fallback` when the class has none of that name.
int IntegerProperty(const TObject* control, std::string_view name, int fallback) {
    // The property is looked up first, so a class without it yields the fallback and its value is
    // never asked for.
    if (!GetPropInfo(control, name)) return fallback;
    return static_cast<int>(GetOrdPropByName(control, name));
}

TButtonLayout LayoutOf(const String& identifier) {
    const String lower = Lower(identifier);
    if (lower == "blglyphright") return blGlyphRight;
    if (lower == "blglyphtop") return blGlyphTop;
    if (lower == "blglyphbottom") return blGlyphBottom;
    return blGlyphLeft; // also for a control without Layout, or a value of no known name
}

} // namespace

bool IsTrueIdentifier(const std::string& identifier) {
    return Lower(identifier) == "true";
}

// Faces other than these three, and faces whose Has flag is unset, take the fallback.
TColor FaceTextColour(const TDataSkinButton& buttons, ButtonFace face, TColor fallback) {
    switch (face) {
    case ButtonFace::Normal: return buttons.HasNormalColour2 ? buttons.NormalColour2 : fallback;
    case ButtonFace::Hot: return buttons.HasMouseOverColour2 ? buttons.MouseOverColour2 : fallback;
    case ButtonFace::Pressed: return buttons.HasPressedColour2 ? buttons.PressedColour2 : fallback;
    default: return fallback;
    }
}

bool GlyphButtonContent::HasGlyph() const {
    return Glyph && !Glyph->Empty();
}

// The size of one image, not of the strip: a 64 x 16 strip of 4 gives 16 x 16. With neither a
// glyph nor an image index the size is zero.
SIZE GlyphButtonContent::GlyphSize() const {
    if (HasGlyph()) return {Glyph->Width() / std::max(NumGlyphs, 1), Glyph->Height()};
    if (Images && ImageIndex != -1) return {Images->Width(), Images->Height()};
    return {0, 0};
}

// The glyph, image list and font stay the control's: the content holds bare pointers and must not
// outlive them.
GlyphButtonContent ReadGlyphButtonContent(const TObject* control, std::wstring caption) {
    GlyphButtonContent content;
    content.Glyph = GetObjectPropByName<TBitmap>(control, "Glyph");
    content.NumGlyphs = std::max(IntegerProperty(control, "NumGlyphs", 1), 1);
    content.Images = GetObjectPropByName<TImageList>(control, "Images");
    content.ImageIndex = IntegerProperty(control, "ImageIndex", -1);
    content.DisabledIndex = IntegerProperty(control, "DisabledIndex", -1);
    content.Margin = IntegerProperty(control, "Margin", 0);
    content.Spacing = IntegerProperty(control, "Spacing", 0);
    content.Layout = LayoutOf(GetEnumPropByName(control, "Layout"));
    content.Centre = Lower(GetEnumPropByName(control, "Alignment")) == "tacenter";
    content.Font = GetObjectPropByName<TFont>(control, "Font");
    content.Caption = std::move(caption);
    return content;
}

void DrawButtonGlyph(HDC dc, POINT position, TBitmap& glyph, int numGlyphs, int glyphNumber) {
    numGlyphs = std::max(numGlyphs, 1);
    const int width = glyph.Width() / numGlyphs;
    const int height = glyph.Height();
    // A strip with fewer pixels across than images divides to width 0 and draws nothing.
    if (width <= 0 || height <= 0) return;
    const int image = GlyphImageOfStrip(numGlyphs, glyphNumber);
    // Working on a copy keeps the greying below out of the control's own glyph.
    TBitmap copy;
    copy.SetPixelFormat(pf24bit);
    copy.SetSize(width, height);
    // Images count from 1: in a strip of 16-pixel images, image 2 starts at x = 16.
    BitBlt(copy.Canvas().Handle(), 0, 0, width, height, glyph.Canvas().Handle(), width * (image - 1), 0,
           SRCCOPY);
    // The test is on the number asked for, not on the image picked, so a strip without a disabled
    // image is greyed too.
    if (glyphNumber == 2) GrayscaleBitmap(copy);
    // The key is read after the greying; read before, it would no longer match the greyed
    // background, which would then show.
    const TColor key = copy.Canvas().Pixel(0, height - 1);
    DrawTransparentBitmap(dc, RECT{position.x, position.y, position.x + width, position.y + height}, copy,
                          key);
}

void DrawGlyphButtonContent(HDC dc, SIZE client, const GlyphButtonContent& content, ButtonFace face,
                            bool enabled, COLORREF textColour, int centredMarginExtra) {
    SIZE text{0, 0};
    if (!content.Caption.empty()) {
        // DT_CALCRECT measures without drawing, using the font now selected in dc. An empty
        // caption skips this and keeps a zero size.
        RECT measured{0, 0, client.cx, client.cy};
        DrawTextW(dc, content.Caption.c_str(), static_cast<int>(content.Caption.size()), &measured,
                  DT_CALCRECT);
        text = {measured.right - measured.left, measured.bottom - measured.top};
    }
    const TButtonLayoutResult layout =
        CalcButtonLayout(client, content.GlyphSize(), text, content.Margin, content.Spacing, content.Layout,
                         content.Centre, centredMarginExtra);

    if (content.HasGlyph()) {
        DrawButtonGlyph(dc, layout.GlyphPos, *content.Glyph, content.NumGlyphs, GlyphNumberOfFace(face));
    } else if (content.Images) {
        // With ImageIndex 5 and DisabledIndex 7 a disabled button shows 7; with DisabledIndex -1
        // it shows 5, and the image list is told it is disabled.
        const int index = enabled
                              ? content.ImageIndex
                              : (content.DisabledIndex != -1 ? content.DisabledIndex : content.ImageIndex);
        if (index != -1) {
            // The image list draws on a canvas, so dc is lent to a temporary one; declared after
            // it, the loan ends before the canvas is destroyed.
            TCanvas canvas;
            const ScopedCanvasDC lent(canvas, dc);
            content.Images->Draw(canvas, layout.GlyphPos.x, layout.GlyphPos.y, index, enabled);
        }
    }

    const RECT textBox{layout.TextPos.x, layout.TextPos.y, layout.TextPos.x + text.cx,
                       layout.TextPos.y + text.cy};
    // An opaque background would put a filled box behind the letters, over the face.
    const ScopedBkMode transparent(dc, TRANSPARENT);
    const ScopedTextColor colour(dc, textColour);
    DrawTextWide(dc, content.Caption, textBox, layout.TextFlag);
}

} // namespace veneer
