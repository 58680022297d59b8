/*
 * Holds the properties of a font and turns them into an HFONT only when Handle() is called. The
 * setters ignore a value equal to the current one; otherwise they store it and notify through
 * OnChange. Changes that affect the GDI font pass through FontChanged, which marks the handle
 * stale, while a colour change only notifies. SetHandle works in the opposite direction, taking
 * over an existing HFONT and reading the properties from it.
 */
#include "ui/graphics/Font.h"

#include "ui/core/ClassBuilder.h"

#include <algorithm>
#include <cwchar>

namespace veneer {

const TIdentMap& CharsetIdents() {
    static const TIdentMap idents{{
        {ANSI_CHARSET, "ANSI_CHARSET"},
        {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
        {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
        {MAC_CHARSET, "MAC_CHARSET"},
        {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
        {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
        {JOHAB_CHARSET, "JOHAB_CHARSET"},
        {GB2312_CHARSET, "GB2312_CHARSET"},
        {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
        {GREEK_CHARSET, "GREEK_CHARSET"},
        {TURKISH_CHARSET, "TURKISH_CHARSET"},
        {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
        {HEBREW_CHARSET, "HEBREW_CHARSET"},
        {ARABIC_CHARSET, "ARABIC_CHARSET"},
        {BALTIC_CHARSET, "BALTIC_CHARSET"},
        {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
        {THAI_CHARSET, "THAI_CHARSET"},
        {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
        {OEM_CHARSET, "OEM_CHARSET"},
    }};
    return idents;
}

VENEER_PUBLISH(TFont) {
    published.Property("Charset", &TFont::Charset, &TFont::SetCharset)
        .Default(DEFAULT_CHARSET)
        .Idents(CharsetIdents());
    published.Property("Color", &TFont::Color, &TFont::SetColor).Default(clWindowText).Idents(ColorIdents());
    published.Property("Height", &TFont::Height, &TFont::SetHeight);
    published.Property("Name", &TFont::Name, &TFont::SetName);
    published.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    published.Property("Size", &TFont::Size, &TFont::SetSize).NotStored(); // Height says the same
    published.Property("Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{});
}

TFont::TFont() = default;

int TFont::PixelsPerInch() {
    // Measured once, on the first call, and kept for the life of the process, so point sizes
    // convert with one fixed value.
    static const int pixelsPerInch = [] {
        ClientDC screen(nullptr);
        return GetDeviceCaps(screen.get(), LOGPIXELSY);
    }();
    return pixelsPerInch;
}

void TFont::Assign(const TPersistent& source) {
    if (const auto* font = dynamic_cast<const TFont*>(&source)) {
        // Only the properties are copied, so the two fonts never share an HFONT. Writing the
        // fields directly instead of calling the setters gives one notification for the whole
        // assignment.
        FName = font->FName;
        FHeight = font->FHeight;
        FStyle = font->FStyle;
        FColor = font->FColor;
        FCharset = font->FCharset;
        FPitch = font->FPitch;
        FontChanged();
        return;
    }
    TGraphicsObject::Assign(source);
}

HFONT TFont::Handle() {
    // A failed creation leaves FHandle null, so the next call tries again even though the stale
    // flag has been cleared.
    if (FHandleStale || !FHandle) {
        LOGFONTW font{};
        font.lfHeight = FHeight;
        font.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        font.lfItalic = FStyle.Contains(fsItalic);
        font.lfUnderline = FStyle.Contains(fsUnderline);
        font.lfStrikeOut = FStyle.Contains(fsStrikeOut);
        font.lfCharSet = static_cast<BYTE>(FCharset);
        font.lfOutPrecision = OUT_DEFAULT_PRECIS;
        font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        font.lfQuality = DEFAULT_QUALITY;
        font.lfPitchAndFamily = FPitch == fpFixed      ? FIXED_PITCH
                                : FPitch == fpVariable ? VARIABLE_PITCH
                                                       : DEFAULT_PITCH;
        const std::wstring face = Widen(FName);
        // Copies at most 31 characters; the zeroed LOGFONTW supplies the terminator, so a longer
        // face name is cut.
        wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        FHandle.reset(CreateFontIndirectW(&font));
        FHandleStale = false;
    }
    return FHandle.get();
}

void TFont::SetHandle(HFONT handle) {
    LOGFONTW font{};
    // For a null handle, or one GetObjectW cannot describe, the properties keep their values.
    if (handle && GetObjectW(handle, sizeof font, &font)) {
        FName = Narrow(font.lfFaceName);
        FHeight = font.lfHeight;
        FStyle = {};
        if (font.lfWeight >= FW_BOLD) FStyle.Include(fsBold);
        if (font.lfItalic) FStyle.Include(fsItalic);
        if (font.lfUnderline) FStyle.Include(fsUnderline);
        if (font.lfStrikeOut) FStyle.Include(fsStrikeOut);
        FCharset = font.lfCharSet;
        // The low two bits hold the pitch; the higher bits hold the font family and are dropped.
        const int pitch = font.lfPitchAndFamily & 3;
        FPitch = pitch == FIXED_PITCH ? fpFixed : pitch == VARIABLE_PITCH ? fpVariable : fpDefault;
    }
    FHandle.reset(handle);
    // An adopted font is used as it is, so this calls Changed rather than FontChanged, which would
    // make Handle() replace it. After a null handle, the next Handle() builds a font from the
    // properties.
    FHandleStale = handle == nullptr;
    Changed();
}

void TFont::SetName(const String& name) {
    if (name.empty() || name == FName) return;
    FName = name;
    FontChanged();
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    FontChanged();
}

int TFont::Size() const {
    // The sign flips because a negative height means character height. At 96 pixels per inch the
    // height -11 gives -8.25, rounded to -8, hence 8 points. A positive cell height comes out as a
    // negative size.
    return -MulDiv(FHeight, 72, PixelsPerInch());
}

void TFont::SetSize(int points) {
    // At 96 pixels per inch, 8 points give 10.67, rounded to 11, and so a height of -11. Rounding
    // to whole pixels means that different sizes can share a height, and then nothing changes.
    SetHeight(-MulDiv(points, PixelsPerInch(), 72));
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    FontChanged();
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color; // the text colour is not part of the HFONT
    Changed();
}

void TFont::SetCharset(int charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    FontChanged();
}

void TFont::SetPitch(TFontPitch pitch) {
    if (pitch == FPitch) return;
    FPitch = pitch;
    FontChanged();
}

void TFont::FontChanged() {
    // The old HFONT lives until the next Handle(): OnChange first lets a canvas select it out of its DC.
    FHandleStale = true;
    Changed();
}

} // namespace veneer
