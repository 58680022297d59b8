// TBrush: the fill of a canvas (solid, hatched or none). Its HBRUSH is made on demand.
#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/graphics/GraphicsObject.h"

namespace veneer {

VENEER_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
            bsDiagCross)

class TBrush : public TGraphicsObject {
    VENEER_CLASS(TBrush, TGraphicsObject)
public:
    void Assign(const TPersistent& source) override;

    // The GDI brush for the current properties (the stock null brush for bsClear), owned by this object.
    HBRUSH Handle();

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style);

private:
    void BrushChanged();

    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    ScopedBrush FHandle;
    bool FHandleStale = true;
};

} // namespace veneer
