// What glyph buttons (TBitBtn, TSpeedButton) share: where the glyph and the caption go
// (CalcButtonLayout, pure geometry) and TButtonGlyph, the glyph strip with its NumGlyphs images that
// draws a button's glyph and caption for a state.
#pragma once

#include "ui/core/TypeInfo.h"

#include <windows.h>

#include <memory>

namespace veneer {

class TBitmap;

VENEER_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)

// The look a glyph button is drawn in; the glyph strip holds images in this order (up, disabled,
// clicked, down).
enum class TButtonState { Up, Disabled, Down, Exclusive };

struct TButtonLayoutResult {
    POINT GlyphPos{}; // top-left of the glyph in the client area
    POINT TextPos{};  // top-left of the caption's box
    UINT TextFlag = DT_LEFT; // DT_LEFT beside a left glyph, DT_RIGHT beside a right one, else DT_CENTER
};

// Lays out a glyph of glyphSize and a caption of textSize in a client area of clientSize. margin is
// the distance from the edge on the glyph's side (-1: centre the pair), spacing the gap between
// glyph and caption (-1: spread evenly). centre forces the centred layout whatever margin says;
// centredMarginExtra is added to a margin computed for a centred pair with a fixed spacing. With no
// caption or no glyph the spacing is 0. Divisions truncate toward zero.
TButtonLayoutResult CalcButtonLayout(SIZE clientSize, SIZE glyphSize, SIZE textSize, int margin, int spacing,
                                     TButtonLayout layout, bool centre = false, int centredMarginExtra = 0);

class TButtonGlyph {
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    TBitmap* Glyph() const { return FGlyph.get(); }
    // 1 to 4 images side by side; values outside are clamped.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    // The size of one image; (0, 0) without a glyph.
    SIZE ImageSize() const;

    // Draws the glyph image of state and the caption into client (in dc's coordinates), both moved
    // by offset (a pressed button moves its face down and right). The caption uses dc's font and
    // text colour; a disabled caption is drawn embossed. The glyph's bottom-left pixel is transparent.
    void Draw(HDC dc, const RECT& client, POINT offset, const String& caption, TButtonLayout layout, int margin,
              int spacing, TButtonState state) const;

private:
    void DrawImage(HDC dc, POINT position, TButtonState state) const;

    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
};

// The size the caption takes in dc's font (multi-line text measured line by line); (0, 0) when empty.
SIZE MeasureButtonCaption(HDC dc, const String& caption, const RECT& client);

} // namespace veneer
