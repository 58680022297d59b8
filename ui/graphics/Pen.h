// TPen: the lines of a canvas (colour, width, dash style). Its HPEN is made on demand.
#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/graphics/GraphicsObject.h"

namespace veneer {

VENEER_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)

class TPen : public TGraphicsObject {
    VENEER_CLASS(TPen, TGraphicsObject)
public:
    void Assign(const TPersistent& source) override;

    // The GDI pen for the current properties, owned by this object.
    HPEN Handle();

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style);

private:
    void PenChanged();

    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    ScopedPen FHandle;
    bool FHandleStale = true;
};

} // namespace veneer
