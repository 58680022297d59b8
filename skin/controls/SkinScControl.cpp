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

bool TSkinScControl::BeforeDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_NCMOUSEMOVE:
        if (message.WParam == HTHSCROLL || message.WParam == HTVSCROLL) {
            message.Result = 0;
            return false;
        }
        return true;
    case SBM_SETSCROLLINFO: CallPreviousAndRepaint(message); return false;
    case CN_HSCROLL:
    case CN_VSCROLL: {
        const bool horizontal = message.Msg == CN_HSCROLL;
        switch (LOWORD(message.WParam)) {
        case SB_LINEUP: FPressedPart = horizontal ? ScrollPart::LeftArrow : ScrollPart::UpArrow; break;
        case SB_LINEDOWN: FPressedPart = horizontal ? ScrollPart::RightArrow : ScrollPart::DownArrow; break;
        case SB_THUMBTRACK: FPressedPart = horizontal ? ScrollPart::HorzThumb : ScrollPart::VertThumb; break;
        default: FPressedPart = ScrollPart::None; break;
        }
        CallPreviousAndRepaint(message);
        return false;
    }
    default: return TSkinControl::BeforeDefault(message);
    }
}

void TSkinScControl::CallPreviousAndRepaint(TMessage& message) {
    const std::weak_ptr<const bool> alive = AliveToken();
    CallPrevious(message);
    if (!alive.expired()) PaintControl(nullptr);
}

void TSkinScControl::DrawSkin(HDC dc, const RECT& rect) {
    if (!FSkinData || !SkinPaintsScrollBars(*FSkinData)) return;
    auto* bar = dynamic_cast<TScrollBar*>(FControl);
    const BarOrientation orientation =
        bar && bar->Kind() == sbVertical ? BarOrientation::Vertical : BarOrientation::Horizontal;
    const PixelRect whole = ToPixelRect(rect);
    CalcThumb(whole, orientation);
    PaintScrollBar(dc, whole, orientation, FMetrics, FPressedPart, *FSkinData);
}

void TSkinScControl::CalcThumb(const PixelRect& bar, BarOrientation orientation) {
    auto* control = dynamic_cast<TScrollBar*>(FControl);
    const int arrow = GetSystemMetrics(SM_CXHSCROLL);
    const int length = orientation == BarOrientation::Horizontal ? bar.Width() : bar.Height();
    FMetrics.ArrowSize = arrow;
    FMetrics.TrackLength = length - 2 * arrow;
    if (!control) return;
    const bool consumerSystem = (GetVersion() & 0x80000000u) != 0;
    const ScrollRange range{control->Min(), control->Max(), static_cast<unsigned>(control->PageSize()),
                            control->Position()};
    CalcControlThumb(range, length, arrow, MinimumThumb(arrow, consumerSystem), GetSystemMetrics(SM_CXHTHUMB),
                     FMetrics);
}

} // namespace veneer
