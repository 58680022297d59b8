// Push and glyph buttons: the skin paints the whole button and takes the mouse over, so the control
// never captures it nor clicks by itself; the click is made on release over a pressed button.
#include "skin/controls/SkinButtons.h"

#include "skin/controls/ButtonContent.h"
#include "skin/controls/ControlDrawing.h"
#include "skin/controls/ControlSkinHost.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/PropertyAccess.h"
#include "ui/core/Text.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>
#include <optional>

namespace veneer {

namespace {
constexpr COLORREF RawDisabledText = RGB(0x80, 0x80, 0x80);
} // namespace

VENEER_PUBLISH(TSkinButton) {}
VENEER_PUBLISH(TSkinBitButton) {}

TSkinButton::TSkinButton(TComponent* owner) : TSkinControl(owner) {}

TSkinButton::~TSkinButton() = default;

TDataSkinButton* TSkinButton::DrawableButtons() const {
    TDataSkinButton* buttons = FSkinData ? FSkinData->Buttons() : nullptr;
    return buttons && !buttons->Image.Empty() ? buttons : nullptr;
}

TDataSkinButton* TSkinButton::PrepareButtonPaint(ButtonFace& face) {
    TDataSkinButton* buttons = DrawableButtons();
    if (!buttons) return nullptr;
    RefreshWindowState();
    RefreshCaption();
    face = CurrentFace();
    return buttons;
}

void TSkinButton::SetMouseBit(std::uint8_t bit, bool on) {
    FMouseState = on ? (FMouseState | bit) : (FMouseState & ~bit);
}

void TSkinButton::RefreshCaption() {
    FCaption = WindowText();
    if (FCaption.empty() && FControl) FCaption = GetStrPropByName(FControl, "Caption");
}

ButtonFace TSkinButton::CurrentFace() const {
    ButtonLook look;
    look.Enabled = FEnabled;
    look.Focused = FFocused;
    look.Default = (GetWindowLongPtrW(FHandle, GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
    look.Pressed = FMouseState & MouseState::Pressed;
    look.Hot = FMouseState & MouseState::Hot;
    return PushButtonFace(look);
}

bool TSkinButton::BeforeDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: HandlePaintMessage(message); return false;
    case WM_ERASEBKGND: message.Result = 1; return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: WMLButtonDown(); return false;
    default: return TSkinControl::BeforeDefault(message);
    }
}

void TSkinButton::AfterDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (message.WParam == VK_SPACE) {
            SetMouseBit(MouseState::Pressed, message.Msg == WM_KEYDOWN);
            Redraw();
        }
        break;
    case WM_MOUSEMOVE: WMMouseMove(); break;
    case WM_LBUTTONUP: WMLButtonUp(); break;
    case CM_MOUSEENTER: CMMouseEnter(); break;
    case CM_MOUSELEAVE: CMMouseLeave(); break;
    // The system's button paints itself at once on these, with no WM_PAINT: cover it again.
    case BM_SETSTATE:
    case BM_SETSTYLE: Redraw(); break;
    default: TSkinControl::AfterDefault(message); break;
    }
}

void TSkinButton::WMLButtonDown() {
    RefreshWindowState();
    if (!FFocused) {
        const std::weak_ptr<const bool> alive = AliveToken();
        SetFocus(FHandle); // the window losing the focus runs its own code first
        if (alive.expired()) return;
    }
    SetMouseBit(MouseState::Pressed, true);
    PaintControl(nullptr);
}

void TSkinButton::WMMouseMove() {
    if (FMouseState & MouseState::Hot) return;
    SetMouseBit(MouseState::Hot, true);
    if (FForm && FForm->HotControl() == this) return;
    Redraw();
    BecomeHot();
}

bool TSkinButton::BecomeHot() {
    if (!FForm) return true;
    TSkinControl* previous = FForm->HotControl();
    if (previous == this) return true;
    if (previous) {
        const std::weak_ptr<const bool> alive = AliveToken();
        previous->SendMouseLeave();
        if (alive.expired()) return false;
    }
    FForm->SetHotControl(this);
    return true;
}

void TSkinButton::WMLButtonUp() {
    if (!(FMouseState & MouseState::Pressed)) return;
    SetMouseBit(MouseState::Pressed, false);
    Redraw();
    Click();
}

void TSkinButton::Click() {
    if (FControl) {
        // The library control's click path: the notification its window would have sent.
        FControl->Perform(CN_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<std::intptr_t>(FHandle));
    } else if (FHandle) {
        PostMessageW(GetParent(FHandle), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(FHandle), BN_CLICKED),
                     reinterpret_cast<LPARAM>(FHandle));
    }
}

void TSkinButton::CMMouseEnter() {
    if (!FEnabled) return;
    SetMouseBit(MouseState::Hot, true);
    Redraw();
    BecomeHot();
}

void TSkinButton::CMMouseLeave() {
    if (!FEnabled) return;
    SetMouseBit(MouseState::Hot, false);
    SetMouseBit(MouseState::Pressed, false);
    Redraw();
    if (FForm && FForm->HotControl() == this) FForm->SetHotControl(nullptr);
}

void TSkinButton::DrawFace(const OffscreenPicture& picture, TDataSkinButton& buttons, ButtonFace face,
                           int frameCount) const {
    const RECT whole{0, 0, picture.Width(), picture.Height()};
    FillFace(picture.Dc(), whole);
    DrawElementOnFace(picture.Picture(), whole, buttons, static_cast<int>(face), frameCount, FaceColor());
}

COLORREF TSkinButton::ControlCaptionColour(const TDataSkinButton& buttons, ButtonFace face, bool enabled,
                                           const TFont* font) {
    if (!enabled) return SkinColorRef(clBtnShadow);
    return SkinColorRef(FaceTextColour(buttons, face, font ? font->Color() : clBtnText));
}

HFONT TSkinButton::CaptionFont(TFont* font) const {
    if (font) return font->Handle();
    return FHandle ? reinterpret_cast<HFONT>(SendMessageW(FHandle, WM_GETFONT, 0, 0)) : nullptr;
}

void TSkinButton::DrawSkin(HDC dc, const RECT& rect) {
    ButtonFace face{};
    TDataSkinButton* buttons = PrepareButtonPaint(face);
    if (!buttons) return;

    OffscreenPicture picture(dc, rect);
    DrawFace(picture, *buttons, face, ButtonFaceCount);
    TFont* font = FControl ? GetObjectPropByName<TFont>(FControl, "Font") : nullptr;
    std::optional<ScopedSelectObject> selected;
    if (HFONT captionFont = CaptionFont(font)) selected.emplace(picture.Dc(), captionFont);
    // A raw window's caption is in the skin's button text colour, grey when disabled.
    const COLORREF colour =
        FControl ? ControlCaptionColour(*buttons, face, FEnabled, font)
                 : (FEnabled ? SkinColorRef(FaceTextColour(*buttons, face, FSkinData->ButtonTextColor))
                             : RawDisabledText);
    const ScopedTextColor text(picture.Dc(), colour);
    DrawCaption(picture.Dc(), RECT{0, 0, picture.Width(), picture.Height()}, DT_CENTER, Widen(FCaption));
}

TSkinBitButton::TSkinBitButton(TComponent* owner) : TSkinButton(owner) {}

ButtonFace TSkinBitButton::CurrentFace() const {
    ButtonLook look;
    look.Enabled = FEnabled;
    look.Focused = FFocused;
    look.Default = IsTrueIdentifier(GetEnumPropByName(FControl, "Default"));
    look.Pressed = FMouseState & MouseState::Pressed;
    look.Hot = FMouseState & MouseState::Hot;
    return BitButtonFace(look);
}

void TSkinBitButton::DrawSkin(HDC dc, const RECT& rect) {
    ButtonFace face{};
    TDataSkinButton* buttons = PrepareButtonPaint(face);
    if (!buttons) return;

    OffscreenPicture picture(dc, rect);
    DrawFace(picture, *buttons, face, buttons->FrameCount);
    const GlyphButtonContent content = ReadGlyphButtonContent(FControl, Widen(FCaption));
    std::optional<ScopedSelectObject> selected;
    if (HFONT captionFont = CaptionFont(content.Font)) selected.emplace(picture.Dc(), captionFont);
    DrawGlyphButtonContent(picture.Dc(), SIZE{picture.Width(), picture.Height()}, content, face, FEnabled,
                           ControlCaptionColour(*buttons, face, FEnabled, content.Font), 0);
}

} // namespace veneer
