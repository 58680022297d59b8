#include "skin/controls/SkinComboBox.h"

#include "skin/controls/ComboBoxLayout.h"
#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/ScratchPicture.h"
#include "ui/controls/Messages.h"
#include "ui/core/ClassBuilder.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSkinComBox) {}

TSkinComBox::TSkinComBox(TComponent* owner) : TSkinControl(owner) {}

void TSkinComBox::AttachControl(TControlSkinHost* form, TSkinData* skinData, bool replaceColor,
                                TCanvas* canvas) {
    TSkinControl::AttachControl(form, skinData, replaceColor, canvas);
    FFocused = HasFocus();
}

void TSkinComBox::AttachHandle(HWND handle, TSkinData* skinData, TControlSkinHost* form, TCanvas* canvas) {
    TSkinControl::AttachHandle(handle, skinData, form, canvas);
    FFocused = HasFocus();
}

bool TSkinComBox::HasFocus() const {
    // A drop-down box with an edit has the focus in its edit.
    const HWND focus = GetFocus();
    return focus && (focus == FHandle || IsChild(FHandle, focus));
}

void TSkinComBox::AfterDefault(TMessage& message) {
    switch (message.Msg) {
    // The focus is followed by messages, not asked for at each paint: under Wine GetFocus is a round trip
    // to the server, which cost more than the box's own paint.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FFocused = message.Msg == WM_SETFOCUS;
        TSkinControl::AfterDefault(message);
        break;
    case WM_COMMAND:
        // The edit of a drop-down box tells its parent, the box, when it gains or loses the focus.
        if (HIWORD(message.WParam) == EN_SETFOCUS || HIWORD(message.WParam) == EN_KILLFOCUS) {
            FFocused = HIWORD(message.WParam) == EN_SETFOCUS;
            PaintControl(nullptr);
        }
        break;
    case WM_DRAWITEM: Redraw(); break;
    case WM_NCPAINT: PaintControl(nullptr); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: ShowMouseBit(MouseState::Pressed, true); break;
    case WM_LBUTTONUP: ShowMouseBit(MouseState::Pressed, false); break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        if (IsWindowEnabled(FHandle)) ShowMouseBit(MouseState::Hot, message.Msg == CM_MOUSEENTER);
        break;
    default: TSkinControl::AfterDefault(message); break;
    }
}

void TSkinComBox::ShowMouseBit(std::uint8_t bit, bool set) {
    FMouseState = set ? FMouseState | bit : FMouseState & ~bit;
    PaintControl(nullptr);
}

void TSkinComBox::DrawSkin(HDC dc, const RECT& rect) {
    TDataSkinBorder* button = FSkinData ? FSkinData->ComboButton() : nullptr;
    if (!button || button->Image.Empty() || button->FrameCount < 1) return;
    FStyle = static_cast<std::uint32_t>(GetWindowLongPtrW(FHandle, GWL_STYLE));
    FExStyle = static_cast<std::uint32_t>(GetWindowLongPtrW(FHandle, GWL_EXSTYLE));
    TDataSkinObject* edge = FSkinData->SunkEdge();
    if (!edge || edge->Image.Empty() || edge->FrameCount < 1) return;

    FEnabled = (FStyle & WS_DISABLED) == 0;
    const int frame =
        static_cast<int>(ComboBoxFace({FEnabled, FFocused, (FMouseState & MouseState::Pressed) != 0,
                                       (FMouseState & MouseState::Hot) != 0}));
    const bool buttonOnLeft = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;
    const ComboBoxAreas areas =
        LayOutComboBox(ToPixelRect(rect), GetSystemMetrics(SM_CXHSCROLL), buttonOnLeft);

    // Composed off screen and copied around the text in four blits. Key-colour pixels of the edge and the
    // button show the skin's face, those of the arrow the button: a masked copy costs several times the
    // box's own paint under Wine, and so did excluding the text from the DC's clip region and putting the
    // region back.
    const ScratchPicture picture(rect.right - rect.left, rect.bottom - rect.top);
    DrawElementOnFace(picture, rect, *edge, frame, edge->FrameCount, FaceColor());
    // The mirrored strip holds its frames in reverse order too.
    const int buttonFrame =
        buttonOnLeft ? std::clamp(button->FrameCount + 1 - frame, 1, button->FrameCount) : frame;
    DrawGlyphFrameOnFace(picture, ToRECT(areas.Button), buttonOnLeft ? button->Image2 : button->Image,
                         buttonFrame, button->FrameCount, FaceColor());
    TDataSkinObject* arrow = FSkinData->ExtraImages();
    if (arrow && !arrow->Image.Empty() && arrow->FrameCount > 0) {
        const int width = arrow->Image.Width() / arrow->FrameCount;
        DrawGlyphFrameOver(picture, ToRECT(CentredBox(areas.Arrow, width, arrow->Image.Height())),
                           arrow->Image, frame, arrow->FrameCount);
    }
    for (const PixelRect& piece : AroundText(ToPixelRect(rect), areas.Text))
        if (piece.HasArea())
            BitBlt(dc, piece.Left, piece.Top, piece.Width(), piece.Height(), picture.Dc(),
                   piece.Left - rect.left, piece.Top - rect.top, SRCCOPY);
}

} // namespace veneer
