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

ButtonFace TSkinSpeedButton::CurrentFace() const {
    ButtonLook look;
    look.Enabled = GraphicControl()->Enabled();
    look.Pressed = MouseBits() & MouseState::Pressed;
    look.Hot = MouseBits() & MouseState::Hot;
    look.Down = IsTrueIdentifier(GetEnumPropByName(GraphicControl(), "Down"));
    return SpeedButtonFace(look);
}

TSkinControl::THandled TSkinSpeedButton::WMPaint(HDC dc) {
    // The parent lends its DC with the origin at the button.
    if (dc && GraphicControl()) PaintSpeedButton(dc, GraphicControl()->ClientRect());
    return 1;
}

TSkinControl::THandled TSkinSpeedButton::WMMouse(TMouseAction, POINT) {
    // The speed button handles its own clicks; the skin only shows the pressed face afterwards.
    return std::nullopt;
}

void TSkinSpeedButton::MouseDone(TMouseAction event, POINT client) {
    switch (event) {
    case TMouseAction::LeftDown:
    case TMouseAction::LeftDoubleClick:
        SetMouseBit(MouseState::Pressed, true);
        PaintControl(nullptr);
        break;
    case TMouseAction::LeftUp:
        SetMouseBit(MouseState::Pressed, false);
        PaintControl(nullptr);
        break;
    case TMouseAction::Entered:
        SetMouseBit(MouseState::Hot, true);
        PaintControl(nullptr);
        break;
    case TMouseAction::Left:
        SetMouseBit(MouseState::Hot, false);
        SetMouseBit(MouseState::Pressed, false);
        if (GraphicControl() && GraphicControl()->Visible()) PaintControl(nullptr);
        break;
    default: TSkinBitButton::MouseDone(event, client); break;
    }
}

void TSkinSpeedButton::KeyDone(WPARAM key, bool down) {
    if (key != VK_SPACE) return;
    SetMouseBit(MouseState::Pressed, down);
    PaintControl(nullptr);
}

void TSkinSpeedButton::OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == CM_RELEASE) {
        Unhook(); // the library releases the control: the skin lets go of it
        return;
    }
    TSkinBitButton::OtherMessageDone(msg, wParam, lParam);
}

void TSkinSpeedButton::PaintControl(HDC dc) {
    TGraphicControl* button = GraphicControl();
    if (!button) return;
    TWinControl* parent = button->Parent();
    if (!button->Showing() || !parent || !parent->HandleAllocated()) return;
    const RECT bounds = button->BoundsRect();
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
    const bool enabled = GraphicControl()->Enabled();

    OffscreenPicture picture(dc, rect);
    DrawFace(picture, *buttons, face, buttons->FrameCount);
    GlyphButtonContent content =
        ReadGlyphButtonContent(GraphicControl(), Widen(GetStrPropByName(GraphicControl(), "Caption")));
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
