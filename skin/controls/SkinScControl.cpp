/*
 * Draws a scroll-bar control from the skin, with the thumb worked out afresh from the control at
 * each paint. WMScroll notes the pressed part before the control acts, and Scrolled paints after
 * it has moved, so both part and position are current.
 */
#include "skin/controls/SkinScControl.h"

#include "skin/controls/ScrollBarPainter.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "ui/controls/Messages.h"
#include "ui/controls/RangeControls.h"
#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TSkinScControl) {}

TSkinScControl::TSkinScControl(TComponent* owner) : TSkinControl(owner) {}

TSkinControl::THandled TSkinScControl::WMNCMouse(TMouseAction event, WPARAM hit, POINT) {
    if (event == TMouseAction::Move && (hit == HTHSCROLL || hit == HTVSCROLL)) return 0;
    return std::nullopt;
}

TSkinControl::THandled TSkinScControl::WMScroll(BarOrientation bar, int code) {
    FPressedPart = PressedByScrollCode(bar, code);
    // The scroll itself is left to the control.
    return std::nullopt;
}

void TSkinScControl::Scrolled(BarOrientation, int) {
    PaintControl(nullptr);
}

void TSkinScControl::OtherMessageDone(UINT msg, WPARAM, LPARAM) {
    if (msg == SBM_SETSCROLLINFO) PaintControl(nullptr);
}

void TSkinScControl::DrawSkin(HDC dc, const RECT& rect) {
    if (!SkinData() || !SkinPaintsScrollBars(*SkinData())) return;
    auto* bar = dynamic_cast<TScrollBar*>(Control());
    // A control that is not a TScrollBar is drawn as horizontal.
    const BarOrientation orientation =
        bar && bar->Kind() == sbVertical ? BarOrientation::Vertical : BarOrientation::Horizontal;
    const PixelRect whole = ToPixelRect(rect);
    // Has to run before PaintScrollBar, which reads the metrics it fills in.
    CalcThumb(whole, orientation);
    PaintScrollBar(dc, whole, orientation, FMetrics, FPressedPart, *SkinData());
}

void TSkinScControl::CalcThumb(const PixelRect& bar, BarOrientation orientation) {
    auto* control = dynamic_cast<TScrollBar*>(Control());
    const int arrow = GetSystemMetrics(SM_CXHSCROLL);
    const int length = orientation == BarOrientation::Horizontal ? bar.Width() : bar.Height();
    FMetrics.ArrowSize = arrow;
    // A bar 200 long with arrows of 17 leaves a track of 166.
    FMetrics.TrackLength = length - 2 * arrow;
    // Without a TScrollBar there is no range to read, so the thumb's metrics stay as they were.
    if (!control) return;
    // GetVersion sets its top bit on the Windows 95 family and leaves it clear on NT.
    const bool consumerSystem = (GetVersion() & 0x80000000u) != 0;
    const ScrollRange range{control->Min(), control->Max(), static_cast<unsigned>(control->PageSize()),
                            control->Position()};
    CalcControlThumb(range, length, arrow, MinimumThumb(arrow, consumerSystem), GetSystemMetrics(SM_CXHTHUMB),
                     FMetrics);
}

} // namespace veneer
