#include "ui/graphics/Brush.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TBrush) {
    published.Property("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite).Idents(ColorIdents());
    published.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(const TPersistent& source) {
    if (const auto* brush = dynamic_cast<const TBrush*>(&source)) {
        FColor = brush->FColor;
        FStyle = brush->FStyle;
        BrushChanged();
        return;
    }
    TGraphicsObject::Assign(source);
}

HBRUSH TBrush::Handle() {
    if (FStyle == bsClear) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    if (FHandleStale || !FHandle) {
        const COLORREF color = ColorToRGB(FColor);
        // TBrushStyle lists the hatches in the order of the HS_* constants, after bsSolid and bsClear.
        FHandle.reset(FStyle == bsSolid ? CreateSolidBrush(color)
                                        : CreateHatchBrush(FStyle - bsHorizontal, color));
        FHandleStale = false;
    }
    return FHandle.get();
}

void TBrush::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    BrushChanged();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    BrushChanged();
}

void TBrush::BrushChanged() {
    FHandleStale = true; // replaced at the next Handle(), after OnChange let a canvas deselect it
    Changed();
}

} // namespace veneer
