// TFont: the font a canvas writes with and a control shows its text in. Its HFONT is made on demand
// from the properties and made again after any of them changes.
#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/graphics/GraphicsObject.h"

namespace veneer {

VENEER_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
VENEER_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)

// The identifiers of the character sets (ANSI_CHARSET, DEFAULT_CHARSET, ...) for form descriptions.
const TIdentMap& CharsetIdents();

class TFont : public TGraphicsObject {
    VENEER_CLASS(TFont, TGraphicsObject)
public:
    TFont();

    void Assign(const TPersistent& source) override;

    // The GDI font for the current properties, owned by this object. It is replaced after a change,
    // so do not keep it selected into a DC past a change (TCanvas takes care of this).
    HFONT Handle();
    // Takes ownership of font and reads the properties back from it.
    void SetHandle(HFONT font);

    const String& Name() const { return FName; }
    void SetName(const String& name);
    // Negative: character height in pixels; positive: cell height (the LOGFONT rule).
    int Height() const { return FHeight; }
    void SetHeight(int height);
    // Points at the screen's PixelsPerInch.
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);

    static int PixelsPerInch();

private:
    void FontChanged(); // the HFONT must be made again

    String FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    int FCharset = 1; // DEFAULT_CHARSET
    TFontPitch FPitch = fpDefault;
    ScopedFont FHandle;
    bool FHandleStale = true;
};

} // namespace veneer
