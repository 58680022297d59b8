#include "skin/controls/SkinTrackBar.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/TrackBarThumb.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/ScratchPicture.h"
#include "ui/controls/Messages.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

#include <windowsx.h>

namespace veneer {

VENEER_PUBLISH(TSkinTrackBar) {}

TSkinTrackBar::TSkinTrackBar(TComponent* owner) : TSkinControl(owner) {}

bool TSkinTrackBar::BeforeDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND: message.Result = 1; return false;
    case WM_NOTIFY:
    case CN_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
        if (!header || header->code != static_cast<UINT>(NM_CUSTOMDRAW)) return true;
        message.Result = CustomDraw(*reinterpret_cast<const NMCUSTOMDRAW*>(message.LParam));
        return false;
    }
    // Before the bar's own handling, which repaints the thumb at once.
    case WM_LBUTTONDOWN: {
        const RECT thumb = ThumbRect();
        const POINT at{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        if (PtInRect(&thumb, at)) ShowPressed(true);
        return true;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: ShowPressed(false); return true;
    default: return TSkinControl::BeforeDefault(message);
    }
}

void TSkinTrackBar::ShowPressed(bool pressed) {
    const bool was = (FMouseState & MouseState::Pressed) != 0;
    if (was == pressed) return;
    FMouseState = pressed ? FMouseState | MouseState::Pressed : FMouseState & ~MouseState::Pressed;
    const RECT thumb = ThumbRect();
    InvalidateRect(FHandle, &thumb, FALSE);
}

LRESULT TSkinTrackBar::CustomDraw(const NMCUSTOMDRAW& draw) {
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec == TBCD_THUMB) {
        DrawThumb(draw);
        return CDRF_SKIPDEFAULT;
    }
    // The channel and the tick marks are the bar's own.
    return CDRF_DODEFAULT;
}

RECT TSkinTrackBar::ThumbRect() const {
    RECT thumb{};
    SendMessageW(FHandle, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

TDataSkinObject* TSkinTrackBar::ThumbElement() const {
    if (!FSkinData) return nullptr;
    const auto usable = [](TDataSkinObject* element) { return element && !element->Image.Empty(); };
    if ((GetWindowLongPtrW(FHandle, GWL_STYLE) & TBS_VERT) && usable(FSkinData->TrackbarThumbVert()))
        return FSkinData->TrackbarThumbVert();
    return usable(FSkinData->TrackbarThumbHorz()) ? FSkinData->TrackbarThumbHorz() : nullptr;
}

void TSkinTrackBar::DrawThumb(const NMCUSTOMDRAW& draw) {
    const RECT thumb = ThumbRect();
    TDataSkinObject* element = ThumbElement();
    if (!element) {
        const ScopedPen pen(
            CreatePen(PS_SOLID, 1, SkinColorRef(FSkinData ? FSkinData->ButtonShadowColor : clBtnShadow)));
        const ScopedBrush face(CreateSolidBrush(SkinColorRef(FaceColor())));
        const ScopedSelectObject penSelected(draw.hdc, pen.get());
        const ScopedSelectObject brushSelected(draw.hdc, face.get());
        Rectangle(draw.hdc, thumb.left, thumb.top, thumb.right, thumb.bottom);
        return;
    }
    ThumbLook look;
    look.Enabled = IsWindowEnabled(FHandle) != FALSE;
    look.Pressed = (FMouseState & MouseState::Pressed) != 0;
    look.Hot = (draw.uItemState & CDIS_HOT) != 0;
    look.Focused = GetFocus() == FHandle;
    const int frameCount = element->FrameCount > 0 ? element->FrameCount : 1;
    const int width = thumb.right - thumb.left, height = thumb.bottom - thumb.top;
    if (width <= 0 || height <= 0) return;
    // What the bar drew beneath, the frame over it with its key colour see-through, and back in one copy:
    // under Wine a masked copy of the thumb costs more than the whole bar's own paint.
    const ScratchPicture picture(width, height);
    BitBlt(picture.Dc(), 0, 0, width, height, draw.hdc, thumb.left, thumb.top, SRCCOPY);
    DrawGlyphFrameOver(picture, RECT{0, 0, width, height}, element->Image, ThumbFrame(look, frameCount),
                       frameCount);
    BitBlt(draw.hdc, thumb.left, thumb.top, width, height, picture.Dc(), 0, 0, SRCCOPY);
}

} // namespace veneer
