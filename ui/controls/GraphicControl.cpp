/*
 * Paints a windowless control by lending its canvas the DC that arrives in WM_PAINT's WParam;
 * other messages go on to TControl.
 */
#include "ui/controls/GraphicControl.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

namespace veneer {

VENEER_PUBLISH(TGraphicControl) {}

void PaintOnCanvas(TCanvas& canvas, HDC dc, const std::function<void()>& paint) {
    // The binding lasts for this scope, so it also ends when paint throws.
    ScopedCanvasDC lent(canvas, dc);
    paint();
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(std::make_unique<TCanvas>()) {}

// Defined here because the header only forward-declares TCanvas, which unique_ptr must see
// complete to delete.
TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Paint() {}

void TGraphicControl::WndProc(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        WMPaint(message);
        return;
    }
    TControl::WndProc(message);
}

void TGraphicControl::WMPaint(TMessage& message) {
    if (!message.WParam) return; // only the parent paints a control without a window
    PaintOnCanvas(*FCanvas, reinterpret_cast<HDC>(message.WParam), [this] { Paint(); });
}

} // namespace veneer
