// TCustomControl: a windowed control of the library's own class that paints itself on a Canvas
// (panels, custom-drawn controls).
#pragma once

#include "ui/controls/WinControl.h"

#include <memory>

namespace veneer {

class TCanvas;

class TCustomControl : public TWinControl {
    VENEER_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    // Draws on the window's paint DC while Paint runs.
    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    virtual void Paint();
    void PaintWindow(HDC dc) override;

private:
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace veneer
