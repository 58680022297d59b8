/*
 * Gives a windowed control its own canvas and routes painting through it: PaintWindow passes
 * canvas and DC to PaintOnCanvas, with the virtual Paint as callback.
 */
#include "ui/controls/CustomControl.h"

#include "ui/controls/GraphicControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

namespace veneer {

VENEER_PUBLISH(TCustomControl) {}

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint() {}

void TCustomControl::PaintWindow(HDC dc) {
    PaintOnCanvas(*FCanvas, dc, [this] { Paint(); });
}

} // namespace veneer
