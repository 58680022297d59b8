/*
 * Takes over the drawing of a track bar's thumb and leaves the rest to the bar. WMNotify passes
 * custom-draw notifications to CustomDraw, which first asks for one per item, then draws the thumb
 * when its turn comes and tells the bar to skip it. WMMouse only watches the button and keeps the
 * Pressed bit, which DrawThumb reads together with the hot flag, the focus and the enabled state
 * to choose the frame.
 */
#include "skin/controls/SkinTrackBar.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/TrackBarThumb.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/Messages.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

VENEER_PUBLISH(TSkinTrackBar) {}

TSkinTrackBar::TSkinTrackBar(TComponent* owner) : TSkinControl(owner) {}

TSkinControl::THandled TSkinTrackBar::WMEraseBkgnd(HDC) {
    return 1;
}

TSkinControl::THandled TSkinTrackBar::WMNotify(const NMHDR& header) {
    // The code is checked before the cast: only this notification carries an NMCUSTOMDRAW behind
    // its header.
    if (header.code != static_cast<UINT>(NM_CUSTOMDRAW)) return std::nullopt;
    return CustomDraw(reinterpret_cast<const NMCUSTOMDRAW&>(header));
}

TSkinControl::THandled TSkinTrackBar::WMMouse(TMouseAction event, POINT client) {
    switch (event) {
    case TMouseAction::LeftDown: {
        const RECT thumb = ThumbRect();
        // A press on the channel does not count, so the thumb stays flat while the bar pages.
        if (PtInRect(&thumb, client)) ShowPressed(true);
        break;
    }
    case TMouseAction::LeftUp:
    case TMouseAction::CaptureLost: ShowPressed(false); break;
    default: break;
    }
    // No answer in any case, so the bar still gets the message and does the dragging itself.
    return std::nullopt;
}

void TSkinTrackBar::ShowPressed(bool pressed) {
    const bool was = (MouseBits() & MouseState::Pressed) != 0;
    // A release is usually followed by the capture's loss; the second call finds the bit already
    // clear and invalidates nothing.
    if (was == pressed) return;
    SetMouseBit(MouseState::Pressed, pressed);
    const RECT thumb = ThumbRect();
    InvalidateRect(Handle(), &thumb, FALSE);
}

LRESULT TSkinTrackBar::CustomDraw(const NMCUSTOMDRAW& draw) {
    // Without this answer the bar would not send the item stage, and the thumb would never reach
    // DrawThumb.
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec == TBCD_THUMB) {
        DrawThumb(draw);
        return CDRF_SKIPDEFAULT;
    }
    // The channel and the tick marks are the bar's own.
    return CDRF_DODEFAULT;
}

RECT TSkinTrackBar::ThumbRect() const {
    // Starts as zeros, an empty rectangle that no point lies in, should the bar not fill it.
    RECT thumb{};
    SendMessageW(Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

TDataSkinObject* TSkinTrackBar::ThumbElement() const {
    TSkinData* skinData = SkinData();
    if (!skinData) return nullptr;
    // An element without a picture counts as missing, so the caller can use the image of what it
    // gets without another test.
    const auto usable = [](TDataSkinObject* element) { return element && !element->Image.Empty(); };
    if ((GetWindowLongPtrW(Handle(), GWL_STYLE) & TBS_VERT) && usable(skinData->TrackbarThumbVert()))
        return skinData->TrackbarThumbVert();
    return usable(skinData->TrackbarThumbHorz()) ? skinData->TrackbarThumbHorz() : nullptr;
}

void TSkinTrackBar::DrawThumb(const NMCUSTOMDRAW& draw) {
    const RECT thumb = ThumbRect();
    TDataSkinObject* element = ThumbElement();
    if (!element) {
        const ScopedPen pen(
            CreatePen(PS_SOLID, 1, SkinColorRef(SkinData() ? SkinData()->ButtonShadowColor : clBtnShadow)));
        const ScopedBrush face(CreateSolidBrush(SkinColorRef(FaceColor())));
        // Selected after the pen and brush are made, so leaving the scope undoes the selections
        // before those objects are deleted.
        const ScopedSelectObject penSelected(draw.hdc, pen.get());
        const ScopedSelectObject brushSelected(draw.hdc, face.get());
        Rectangle(draw.hdc, thumb.left, thumb.top, thumb.right, thumb.bottom);
        return;
    }
    ThumbLook look;
    look.Enabled = IsWindowEnabled(Handle()) != FALSE;
    look.Pressed = (MouseBits() & MouseState::Pressed) != 0;
    look.Hot = (draw.uItemState & CDIS_HOT) != 0;
    look.Focused = GetFocus() == Handle();
    // A count of zero or less is read as one frame, the whole picture.
    const int frameCount = element->FrameCount > 0 ? element->FrameCount : 1;
    const int width = thumb.right - thumb.left, height = thumb.bottom - thumb.top;
    if (width <= 0 || height <= 0) return;
    // What the bar drew beneath, the frame over it with its key colour see-through, and back in one copy:
    // under Wine a masked copy of the thumb costs more than the whole bar's own paint.
    const OffscreenPicture picture(draw.hdc, thumb);
    picture.StartFromTarget();
    DrawGlyphFrameOver(picture.Picture(), RECT{0, 0, width, height}, element->Image,
                       ThumbFrame(look, frameCount), frameCount);
}

} // namespace veneer
