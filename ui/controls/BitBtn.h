// TBitBtn: an owner-drawn push button that shows a glyph beside its caption (Layout, Margin,
// Spacing), and whose Kind gives it a standard caption and modal result.
#pragma once

#include "ui/controls/ButtonGlyphs.h"
#include "ui/controls/Buttons.h"

#include <memory>

namespace veneer {

class TBitmap;
class TCanvas;

VENEER_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll)

class TBitBtn : public TButton {
    VENEER_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value); // copies the picture; nullptr clears it
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // Distance of the glyph from the edge on its side; -1 centres glyph and caption together.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // Gap between glyph and caption; -1 spreads them evenly.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    // A standard button: its caption, modal result, and Default or Cancel (bkOK, bkCancel ...).
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind value);

    void WndProc(TMessage& message) override;

protected:
    DWORD ButtonStyle() const override { return BS_OWNERDRAW; }
    // Paints the button for WM_DRAWITEM: face, glyph and caption, focus.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    void CNDrawItem(TMessage& message);

private:
    void Changed();

    TButtonGlyph FGlyph;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    TBitBtnKind FKind = bkCustom;
};

} // namespace veneer
