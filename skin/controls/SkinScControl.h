// TSkinScControl: the stand-alone scroll-bar control, whose whole window is one bar, horizontal or
// vertical. The control keeps its own dragging and repeating; the skin paints after every change of
// its range or position and after every scroll it reports.
#pragma once

#include "skin/controls/ScrollBarLayout.h"
#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinScControl : public TSkinControl {
    VENEER_CLASS(TSkinScControl, TSkinControl)
public:
    explicit TSkinScControl(TComponent* owner);

    ScrollPart PressedPart() const { return FPressedPart; }

protected:
    bool BeforeDefault(TMessage& message) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The thumb from the control's Min, Max, PageSize and Position (a range of Max - Min + 1 positions).
    void CalcThumb(const PixelRect& bar, BarOrientation orientation);
    // The control's own handling, then a repaint.
    void CallPreviousAndRepaint(TMessage& message);

    ScrollPart FPressedPart = ScrollPart::None;
    BarMetrics FMetrics;
};

} // namespace veneer
