// Speed buttons have no window: the skin sits in the graphic control's WindowProc, paints on the DC the
// parent lends for WM_PAINT, and otherwise on the parent's window at the button's place.
#include "skin/controls/ButtonContent.h"
#include "skin/controls/ControlDrawing.h"
#include "skin/controls/ControlSkinHost.h"
#include "skin/controls/SkinButtons.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/PropertyAccess.h"
#include "ui/core/Text.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <optional>

namespace veneer {

VENEER_PUBLISH(TSkinSpeedButton) {}

TSkinSpeedButton::TSkinSpeedButton(TComponent* owner) : TSkinBitButton(owner) {}

// The base destructor gives the graphic control its WindowProc back.
TSkinSpeedButton::~TSkinSpeedButton() = default;

void TSkinSpeedButton::AttachGraphic(TControlSkinHost* form, TSkinData* skinData, TCanvas* canvas) {
    auto* control = dynamic_cast<TGraphicControl*>(Owner());
    if (!control || WindowProcHooked()) return;
    FSkinData = skinData;
    FCanvas = canvas;
    FGraphicControl = control;
    FForm = form;
    HookWindowProc(*control);
    if (FForm) FForm->AddControlSkin(this);
    FSkinState = TControlSkinState::Attached;
}

ButtonFace TSkinSpeedButton::CurrentFace() const {
    ButtonLook look;
    look.Enabled = FGraphicControl->Enabled();
    look.Pressed = FMouseState & MouseState::Pressed;
    look.Hot = FMouseState & MouseState::Hot;
    look.Down = IsTrueIdentifier(GetEnumPropByName(FGraphicControl, "Down"));
    return SpeedButtonFace(look);
}

bool TSkinSpeedButton::BeforeDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        if (message.WParam && FGraphicControl) {
            PaintSpeedButton(reinterpret_cast<HDC>(message.WParam), FGraphicControl->ClientRect());
        }
        message.Result = 1;
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The speed button handles its own click; the skin only shows the pressed face.
        const std::weak_ptr<const bool> alive = AliveToken();
        CallPrevious(message);
        if (alive.expired()) return false;
        SetMouseBit(MouseState::Pressed, true);
        PaintControl(nullptr);
        return false;
    }
    default: return TSkinBitButton::BeforeDefault(message);
    }
}

void TSkinSpeedButton::AfterDefault(TMessage& message) {
    switch (message.Msg) {
    case CM_RELEASE:
        UnhookWindowProc();
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (message.WParam == VK_SPACE) {
            SetMouseBit(MouseState::Pressed, message.Msg == WM_KEYDOWN);
            PaintControl(nullptr);
        }
        break;
    case WM_LBUTTONUP:
        SetMouseBit(MouseState::Pressed, false);
        PaintControl(nullptr);
        break;
    case CM_MOUSEENTER:
        SetMouseBit(MouseState::Hot, true);
        PaintControl(nullptr);
        break;
    case CM_MOUSELEAVE:
        SetMouseBit(MouseState::Hot, false);
        SetMouseBit(MouseState::Pressed, false);
        if (FGraphicControl && FGraphicControl->Visible()) PaintControl(nullptr);
        break;
    default: TSkinBitButton::AfterDefault(message); break;
    }
}

void TSkinSpeedButton::PaintControl(HDC dc) {
    if (!FGraphicControl) return;
    TWinControl* parent = FGraphicControl->Parent();
    if (!FGraphicControl->Showing() || !parent || !parent->HandleAllocated()) return;
    const RECT bounds = FGraphicControl->BoundsRect();
    const POINT screen = FGraphicControl->ClientToScreen(POINT{0, 0});
    FWindowRect = {screen.x, screen.y, screen.x + (bounds.right - bounds.left),
                   screen.y + (bounds.bottom - bounds.top)};
    if (dc) {
        PaintSpeedButton(dc, bounds);
        return;
    }
    const ClientDC parentDC(parent->Handle());
    if (parentDC.get()) PaintSpeedButton(parentDC.get(), bounds);
}

void TSkinSpeedButton::PaintSpeedButton(HDC dc, const RECT& rect) {
    TDataSkinButton* buttons = DrawableButtons();
    if (!buttons || rect.right <= rect.left || rect.bottom <= rect.top) return;
    const ButtonFace face = CurrentFace();
    const bool enabled = FGraphicControl->Enabled();

    OffscreenPicture picture(dc, rect);
    DrawFace(picture, *buttons, face, buttons->FrameCount);
    GlyphButtonContent content =
        ReadGlyphButtonContent(FGraphicControl, Widen(GetStrPropByName(FGraphicControl, "Caption")));
    if (!content.HasGlyph()) {
        if (content.Font)
            DrawCaptionText(picture.Dc(), RECT{0, 0, picture.Width(), picture.Height()}, DT_CENTER, enabled,
                            *content.Font, content.Caption);
        return;
    }
    std::optional<ScopedSelectObject> selected;
    if (content.Font) selected.emplace(picture.Dc(), content.Font->Handle());
    // Speed buttons lay their pair out by the margin rule alone, one pixel further in when centred.
    content.Centre = false;
    DrawGlyphButtonContent(picture.Dc(), SIZE{picture.Width(), picture.Height()}, content, face, enabled,
                           ControlCaptionColour(*buttons, face, enabled, content.Font), 1);
}

} // namespace veneer
