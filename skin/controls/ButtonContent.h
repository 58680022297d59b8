// What is drawn on a button face besides the face: the caption colour of each face, and the glyph and
// caption of glyph and speed buttons, read from the control's published properties by name so that
// any control class with those properties is served.
#pragma once

#include "skin/controls/ControlFrames.h"
#include "ui/controls/ButtonGlyphs.h"
#include "ui/graphics/Color.h"

#include <windows.h>

#include <string>

namespace veneer {

class TBitmap;
class TDataSkinButton;
class TFont;
class TImageList;
class TObject;

// Whether an enumeration identifier read by name is "True" (compared in lower case).
bool IsTrueIdentifier(const std::string& identifier);

// The caption colour of `face`: the skin's normal, mouse-over or pressed text colour when the skin gives
// it for that face, otherwise `fallback`.
TColor FaceTextColour(const TDataSkinButton& buttons, ButtonFace face, TColor fallback);

// The glyph and caption of a glyph button.
struct GlyphButtonContent {
    TBitmap* Glyph = nullptr; // a strip of NumGlyphs images; nullptr or empty: none
    int NumGlyphs = 1;
    TImageList* Images = nullptr; // used when there is no glyph
    int ImageIndex = -1;
    int DisabledIndex = -1;
    int Margin = -1;
    int Spacing = 4;
    TButtonLayout Layout = blGlyphLeft;
    bool Centre = false; // the control's Alignment is taCenter: the pair is centred whatever Margin says
    TFont* Font = nullptr;
    std::wstring Caption;

    bool HasGlyph() const;
    SIZE GlyphSize() const;
};

// Reads Glyph, NumGlyphs, Images, ImageIndex, DisabledIndex, Margin, Spacing, Layout, Alignment and Font
// from `control`. A property the class lacks keeps the default above; an unknown Layout is glyph-left.
GlyphButtonContent ReadGlyphButtonContent(const TObject* control, std::wstring caption);

// Draws the glyph and caption on `dc` (its font is the content's Font, selected by the caller) in a
// client area of `client` at the origin. `centredMarginExtra` is 1 for speed buttons (their centred
// pair sits one pixel further from the glyph's side).
void DrawGlyphButtonContent(HDC dc, SIZE client, const GlyphButtonContent& content, ButtonFace face,
                            bool enabled, COLORREF textColour, int centredMarginExtra);

// Image `glyphNumber` of a glyph strip of `numGlyphs` (as GlyphImageOfStrip picks it), greyed when it is
// the disabled image, drawn at `position` with its bottom-left pixel's colour transparent.
void DrawButtonGlyph(HDC dc, POINT position, TBitmap& glyph, int numGlyphs, int glyphNumber);

} // namespace veneer
