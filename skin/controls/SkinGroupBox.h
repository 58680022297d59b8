// Group boxes, radio groups and check groups: the control paints itself in the skin's face colour, then
// the skin draws its edge picture (or a rounded line in the shadow colour) over the etched frame, with
// the caption set into it on the skin's label plate (or a face-coloured band).
#pragma once

#include "skin/controls/ComposedOverlay.h"
#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinGroupBox : public TSkinControl {
    VENEER_CLASS(TSkinGroupBox, TSkinControl)
public:
    explicit TSkinGroupBox(TComponent* owner);

    void SkinChanged() override;

protected:
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The window text, or the library control's Caption when the window has none.
    std::wstring CaptionText() const;
    // The library control's font, or the window's own (WM_GETFONT) for a raw window; null: the DC's.
    HFONT CaptionFont() const;

    // The skin's edge and label pictures, kept between paints.
    ComposedOverlay FEdge;
    ComposedOverlay FLabel;
};

} // namespace veneer
