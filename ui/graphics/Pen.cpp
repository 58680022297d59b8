/*
 * Stores a pen's colour, width and style and builds the HPEN only when Handle() is called. Changes
 * go through PenChanged(), which marks the pen stale and then calls Changed().
 */
#include "ui/graphics/Pen.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TPen) {
    published.Property("Color", &TPen::Color, &TPen::SetColor).Default(clBlack).Idents(ColorIdents());
    published.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    published.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(const TPersistent& source) {
    if (const auto* pen = dynamic_cast<const TPen*>(&source)) {
        // Fields are copied directly so that PenChanged() runs once, not once per property.
        FColor = pen->FColor;
        FWidth = pen->FWidth;
        FStyle = pen->FStyle;
        PenChanged();
        return;
    }
    TGraphicsObject::Assign(source);
}

// An HPEN obtained earlier is replaced here after a change, so callers should ask again rather
// than keep it.
HPEN TPen::Handle() {
    if (FHandleStale || !FHandle) {
        // TPenStyle lists the styles in the order of the PS_* constants.
        FHandle.reset(CreatePen(static_cast<int>(FStyle), FWidth, ColorToRGB(FColor)));
        FHandleStale = false;
    }
    return FHandle.get();
}

void TPen::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    PenChanged();
}

void TPen::SetWidth(int width) {
    if (width < 0) width = 0;
    if (width == FWidth) return;
    FWidth = width;
    PenChanged();
}

void TPen::SetStyle(TPenStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    PenChanged();
}

void TPen::PenChanged() {
    FHandleStale = true;
    Changed();
}

} // namespace veneer
