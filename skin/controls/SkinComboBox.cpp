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

void TSkinComBox::AfterDefault(TMessage& message) {
    switch (message.Msg) {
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

    // A drop-down box with an edit has the focus in its edit.
    const HWND focus = GetFocus();
    FFocused = focus && (focus == FHandle || IsChild(FHandle, focus));
    FEnabled = (FStyle & WS_DISABLED) == 0;
    const int frame =
        static_cast<int>(ComboBoxFace({FEnabled, FFocused, (FMouseState & MouseState::Pressed) != 0,
                                       (FMouseState & MouseState::Hot) != 0}));
    const bool buttonOnLeft = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;
    const ComboBoxAreas areas =
        LayOutComboBox(ToPixelRect(rect), GetSystemMetrics(SM_CXHSCROLL), buttonOnLeft);

    // Composed off screen and copied once around the text. Key-colour pixels of the edge and the button
    // show the skin's face, those of the arrow the button: a masked copy costs several times the box's
    // own paint under Wine.
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, areas.Text.Left, areas.Text.Top, areas.Text.Right, areas.Text.Bottom);
    {
        OffscreenPicture picture(dc, rect);
        DrawElementOnFace(picture.Picture(), rect, *edge, frame, edge->FrameCount, FaceColor());
        // The mirrored strip holds its frames in reverse order too.
        const int buttonFrame =
            buttonOnLeft ? std::clamp(button->FrameCount + 1 - frame, 1, button->FrameCount) : frame;
        DrawGlyphFrameOnFace(picture.Picture(), ToRECT(areas.Button),
                             buttonOnLeft ? button->Image2 : button->Image, buttonFrame, button->FrameCount,
                             FaceColor());
        TDataSkinObject* arrow = FSkinData->ExtraImages();
        if (arrow && !arrow->Image.Empty() && arrow->FrameCount > 0) {
            const int width = arrow->Image.Width() / arrow->FrameCount;
            DrawGlyphFrameOver(picture.Picture(),
                               ToRECT(CentredBox(areas.Arrow, width, arrow->Image.Height())), arrow->Image,
                               frame, arrow->FrameCount);
        }
    }
    if (saved) RestoreDC(dc, saved);
}

} // namespace veneer
