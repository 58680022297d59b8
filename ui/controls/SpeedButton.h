// TSpeedButton: a button without a window (a graphic control) with a glyph, a flat look that rises
// under the mouse, and group behaviour: buttons of one GroupIndex stay down one at a time.
#pragma once

#include "ui/controls/ButtonGlyphs.h"
#include "ui/controls/GraphicControl.h"

namespace veneer {

class TBitmap;

class TSpeedButton : public TGraphicControl {
    VENEER_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value);
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    // Flat: no frame until the mouse is over the button.
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    // Buttons of the same non-zero GroupIndex and parent: at most one is Down.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    // Only a grouped button stays down; a click on the down button raises it only with AllowAllUp.
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // The mouse is over the button (the flat look shows its frame).
    bool MouseInControl() const { return FMouseInControl; }

    void Click() override;
    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    TButtonState State() const { return FState; }

private:
    void UpdateExclusive();

    TButtonGlyph FGlyph;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    bool FFlat = false;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FTransparent = true;
    bool FMouseInControl = false;
    bool FDragging = false; // the left button went down on the button
    TButtonState FState = TButtonState::Up;
};

} // namespace veneer
