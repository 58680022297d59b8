#include "skin/controls/SkinComboBox.h"

#include "skin/controls/ComboBoxLayout.h"
#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/Messages.h"
#include "ui/core/ClassBuilder.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSkinComBox) {}

TSkinComBox::TSkinComBox(TComponent* owner) : TSkinControl(owner) {}

void TSkinComBox::WindowAttached() {
    FBoxFocused = HasFocus();
}

bool TSkinComBox::HasFocus() const {
    // A drop-down box with an edit has the focus in its edit.
    const HWND focus = GetFocus();
    return focus && (focus == Handle() || IsChild(Handle(), focus));
}

void TSkinComBox::WindowChanged(TWindowChange change) {
    switch (change) {
    case TWindowChange::FocusGained:
    case TWindowChange::FocusLost: FBoxFocused = change == TWindowChange::FocusGained; break;
    case TWindowChange::FramePainted: PaintControl(nullptr); return;
    default: break;
    }
    TSkinControl::WindowChanged(change);
}

void TSkinComBox::Commanded(WORD code) {
    // The edit of a drop-down box tells its parent, the box, when it gains or loses the focus.
    if (code != EN_SETFOCUS && code != EN_KILLFOCUS) return;
    FBoxFocused = code == EN_SETFOCUS;
    Redraw();
}

void TSkinComBox::MouseDone(TMouseAction event, POINT) {
    switch (event) {
    case TMouseAction::LeftDown:
    case TMouseAction::LeftDoubleClick: ShowMouseBit(MouseState::Pressed, true); break;
    case TMouseAction::LeftUp: ShowMouseBit(MouseState::Pressed, false); break;
    case TMouseAction::Entered:
    case TMouseAction::Left:
        if (IsWindowEnabled(Handle())) ShowMouseBit(MouseState::Hot, event == TMouseAction::Entered);
        break;
    default: break;
    }
}

void TSkinComBox::OtherMessageDone(UINT msg, WPARAM, LPARAM) {
    if (msg == WM_DRAWITEM) Redraw();
}

void TSkinComBox::ShowMouseBit(std::uint8_t bit, bool set) {
    SetMouseBit(bit, set);
    PaintControl(nullptr);
}

void TSkinComBox::DrawSkin(HDC dc, const RECT& rect) {
    TSkinData* skinData = SkinData();
    TDataSkinBorder* button = skinData ? skinData->ComboButton() : nullptr;
    if (!button || button->Image.Empty() || button->FrameCount < 1) return;
    TDataSkinObject* edge = skinData->SunkEdge();
    if (!edge || edge->Image.Empty() || edge->FrameCount < 1) return;

    const bool enabled = (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_DISABLED) == 0;
    const int frame =
        static_cast<int>(ComboBoxFace({enabled, FBoxFocused, (MouseBits() & MouseState::Pressed) != 0,
                                       (MouseBits() & MouseState::Hot) != 0}));
    const bool buttonOnLeft = (GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    const ComboBoxAreas areas =
        LayOutComboBox(ToPixelRect(rect), GetSystemMetrics(SM_CXHSCROLL), buttonOnLeft);

    // Composed off screen and copied around the text in four blits. Key-colour pixels of the edge and the
    // button show the skin's face, those of the arrow the button: a masked copy costs several times the
    // box's own paint under Wine, and so did excluding the text from the DC's clip region and putting the
    // region back.
    OffscreenPicture picture(dc, rect);
    picture.LeaveOut(ToRECT(areas.Text));
    DrawElementOnFace(picture.Picture(), rect, *edge, frame, edge->FrameCount, FaceColor());
    // The mirrored strip holds its frames in reverse order too.
    const int buttonFrame =
        buttonOnLeft ? std::clamp(button->FrameCount + 1 - frame, 1, button->FrameCount) : frame;
    DrawGlyphFrameOnFace(picture.Picture(), ToRECT(areas.Button),
                         buttonOnLeft ? button->Image2 : button->Image, buttonFrame, button->FrameCount,
                         FaceColor());
    TDataSkinObject* arrow = skinData->ExtraImages();
    if (arrow && !arrow->Image.Empty() && arrow->FrameCount > 0) {
        const int width = arrow->Image.Width() / arrow->FrameCount;
        DrawGlyphFrameOver(picture.Picture(), ToRECT(CentredBox(areas.Arrow, width, arrow->Image.Height())),
                           arrow->Image, frame, arrow->FrameCount);
    }
}

} // namespace veneer
