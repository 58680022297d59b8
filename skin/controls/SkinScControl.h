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
    // The system would hot-track its own bar over the skin's.
    THandled WMNCMouse(TMouseAction event, WPARAM hit, POINT screen) override;
    // The part a scroll shows pressed; the bar paints again once the control has moved.
    THandled WMScroll(BarOrientation bar, int code) override;
    void Scrolled(BarOrientation bar, int code) override;
    // SBM_SETSCROLLINFO: the bar paints again with its new range or position.
    void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The thumb from the control's Min, Max, PageSize and Position (a range of Max - Min + 1 positions).
    void CalcThumb(const PixelRect& bar, BarOrientation orientation);

    ScrollPart FPressedPart = ScrollPart::None;
    BarMetrics FMetrics;
};

} // namespace veneer
