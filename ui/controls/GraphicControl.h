// TGraphicControl: a control without a window. Its parent paints it (WM_PAINT with the parent's DC,
// moved to the control's origin and clipped to it) and routes the mouse messages over it to it.
#pragma once

#include "ui/controls/Control.h"

#include <memory>

namespace veneer {

class TCanvas;

class TGraphicControl : public TControl {
    VENEER_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    // Draws on the parent's DC while Paint runs; has no DC at other times.
    TCanvas* Canvas() const { return FCanvas.get(); }

    void WndProc(TMessage& message) override;

protected:
    virtual void Paint();
    void WMPaint(TMessage& message);

private:
    std::unique_ptr<TCanvas> FCanvas;
};

// Runs paint with canvas bound to dc, and unbinds it afterwards whatever happens.
void PaintOnCanvas(TCanvas& canvas, HDC dc, const std::function<void()>& paint);

} // namespace veneer
