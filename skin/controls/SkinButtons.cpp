// Push and glyph buttons: the skin paints the whole button and takes the mouse over, so the control
// never captures it nor clicks by itself; the click is made on release over a pressed button.
#include "skin/controls/SkinButtons.h"

#include "skin/controls/ButtonContent.h"
#include "skin/controls/ControlCustomDraw.h"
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
// Only windows without a library control use this; a disabled library control takes clBtnShadow in
// ControlCaptionColour.
constexpr COLORREF RawDisabledText = RGB(0x80, 0x80, 0x80);
} // namespace

VENEER_PUBLISH(TSkinButton) {}
VENEER_PUBLISH(TSkinBitButton) {}

TSkinButton::TSkinButton(TComponent* owner) : TSkinControl(owner) {}

TSkinButton::~TSkinButton() = default;

// Missing skin data, a missing Buttons element and an empty picture all give nullptr, so a caller
// needs a single test before drawing.
TDataSkinButton* TSkinButton::DrawableButtons() const {
    TDataSkinButton* buttons = SkinData() ? SkinData()->Buttons() : nullptr;
    return buttons && !buttons->Image.Empty() ? buttons : nullptr;
}

TDataSkinButton* TSkinButton::PrepareButtonPaint(ButtonFace& face) {
    TDataSkinButton* buttons = DrawableButtons();
    if (!buttons) return nullptr;
    // Must come before CurrentFace, which builds the face from the enabled and focused state read
    // here.
    RefreshWindowState();
    face = CurrentFace();
    return buttons;
}

std::wstring TSkinButton::Caption() const {
    String caption = WindowText();
    if (caption.empty() && Control()) caption = GetStrPropByName(Control(), "Caption");
    return Widen(caption);
}

ButtonFace TSkinButton::CurrentFace() const {
    ButtonLook look;
    look.Enabled = Enabled();
    look.Focused = Focused();
    look.Default = (GetWindowLongPtrW(Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
    look.Pressed = MouseBits() & MouseState::Pressed;
    look.Hot = MouseBits() & MouseState::Hot;
    return PushButtonFace(look);
}

// Runs again when a library control makes its window anew, so the answer belongs to the present
// window.
void TSkinButton::WindowAttached() {
    FSendsCustomDraw = Handle() && SendsCustomDraw(Handle());
}

// No value means the parent gets no custom-draw stages, while 0 is a real state: enabled,
// unfocused and at rest. An enabled button with focus and the mouse over it gives CDIS_FOCUS |
// CDIS_HOT, 0x10 | 0x40 = 0x50.
std::optional<UINT> TSkinButton::CustomDrawState() const {
    if (!FSendsCustomDraw) return std::nullopt;
    UINT state = 0;
    if (!Enabled()) state |= CDIS_DISABLED;
    if (Focused()) state |= CDIS_FOCUS;
    if (MouseBits() & MouseState::Pressed) state |= CDIS_SELECTED;
    if (MouseBits() & MouseState::Hot) state |= CDIS_HOT;
    if (GetWindowLongPtrW(Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON) state |= CDIS_DEFAULT;
    return state;
}

// Returning a result makes SkinWndProc stop before CallPrevious, so the control's own paint
// doesn't run for this message.
TSkinControl::THandled TSkinButton::WMPaint(HDC dc) {
    return PaintWholeWindow(dc);
}

// Claims the background as erased: DrawFace fills the whole picture anyway, and an erase before it
// would flicker.
TSkinControl::THandled TSkinButton::WMEraseBkgnd(HDC) {
    return 1;
}

// Left presses stop here; other mouse events go on to the control and are followed up in
// MouseDone. A double click counts as a press, or the second of two quick clicks would be lost.
TSkinControl::THandled TSkinButton::WMMouse(TMouseAction event, POINT) {
    if (event != TMouseAction::LeftDown && event != TMouseAction::LeftDoubleClick) return std::nullopt;
    LeftDown();
    return 0;
}

void TSkinButton::MouseDone(TMouseAction event, POINT) {
    switch (event) {
    case TMouseAction::Move: MouseMove(); break;
    case TMouseAction::LeftUp: LeftUp(); break;
    case TMouseAction::Entered: MouseEntered(); break;
    case TMouseAction::Left: MouseLeft(); break;
    default: break;
    }
}

// Only the pressed look follows the space bar. The key still reaches the control, so calling Click
// here as well could click twice.
void TSkinButton::KeyDone(WPARAM key, bool down) {
    if (key != VK_SPACE) return;
    SetMouseBit(MouseState::Pressed, down);
    Redraw();
}

void TSkinButton::OtherMessageDone(UINT msg, WPARAM, LPARAM) {
    // The system's button paints itself at once on these, with no WM_PAINT: the skin covers it again at
    // the WM_PAINT that follows.
    if (msg == BM_SETSTATE || msg == BM_SETSTYLE) Redraw();
}

void TSkinButton::LeftDown() {
    RefreshWindowState();
    if (!Focused()) {
        const TLiveness::TWatch watch = Watch();
        SetFocus(Handle()); // the window losing the focus runs its own code first
        // The focus change may have freed this skin, so no member may be touched after it.
        if (watch.Gone()) return;
    }
    SetMouseBit(MouseState::Pressed, true);
    // Paints at once instead of invalidating, so even a very short press is seen.
    PaintControl(nullptr);
}

void TSkinButton::MouseMove() {
    if (MouseBits() & MouseState::Hot) return;
    SetMouseBit(MouseState::Hot, true);
    if (Host() && Host()->HotControl() == this) return;
    // Comes before BecomeHot, which may free this skin; nothing follows that call, so its result
    // can be ignored.
    Redraw();
    BecomeHot();
}

bool TSkinButton::BecomeHot() {
    if (!Host()) return true;
    TSkinControl* previous = Host()->HotControl();
    if (previous == this) return true;
    if (previous) {
        const TLiveness::TWatch watch = Watch();
        // The old button's MouseLeft may set the host's hot control to nullptr, so this skin is
        // entered only afterwards. The message also runs the other control's code, hence the
        // watch.
        previous->SendMouseLeave();
        if (watch.Gone()) return false;
    }
    Host()->SetHotControl(this);
    return true;
}

void TSkinButton::LeftUp() {
    // A release counts only after a press still in force: one begun elsewhere, or ended by
    // MouseLeft, makes no click.
    if (!(MouseBits() & MouseState::Pressed)) return;
    SetMouseBit(MouseState::Pressed, false);
    Redraw();
    // Comes last because the click handler may free this skin. Pressed is already cleared, so a
    // dialog opened by the handler doesn't leave the button drawn down.
    Click();
}

void TSkinButton::Click() {
    if (TWinControl* control = Control()) {
        // The library control's click path: the notification its window would have sent.
        control->Perform(CN_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<std::intptr_t>(Handle()));
    } else if (const HWND window = Handle()) {
        // Posted, not sent, so the parent's handler runs after this message is finished, unlike
        // Perform above, which runs the handler before returning.
        PostMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
    }
}

void TSkinButton::MouseEntered() {
    if (!Enabled()) return;
    SetMouseBit(MouseState::Hot, true);
    Redraw();
    BecomeHot();
}

void TSkinButton::MouseLeft() {
    if (!Enabled()) return;
    SetMouseBit(MouseState::Hot, false);
    // Dragging off the button cancels the press; coming back with the mouse still down doesn't
    // restore it.
    SetMouseBit(MouseState::Pressed, false);
    Redraw();
    // Clears the entry only while it is still this skin's, so another button that has become hot
    // keeps its place.
    if (Host() && Host()->HotControl() == this) Host()->SetHotControl(nullptr);
}

// The face value itself serves as the frame number, so frameCount must match the strip's division:
// push buttons pass ButtonFaceCount, glyph buttons the element's own FrameCount.
void TSkinButton::DrawFace(const OffscreenPicture& picture, TDataSkinButton& buttons, ButtonFace face,
                           int frameCount) const {
    const RECT whole{0, 0, picture.Width(), picture.Height()};
    FillFace(picture.Dc(), whole);
    DrawElementOnFace(picture.Picture(), whole, buttons, static_cast<int>(face), frameCount, FaceColor());
}

// Disabled wins over the skin's face colours. Without a font, clBtnText is the fallback handed to
// FaceTextColour.
COLORREF TSkinButton::ControlCaptionColour(const TDataSkinButton& buttons, ButtonFace face, bool enabled,
                                           const TFont* font) {
    if (!enabled) return SkinColorRef(clBtnShadow);
    return SkinColorRef(FaceTextColour(buttons, face, font ? font->Color() : clBtnText));
}

// May return null when the window was given no font; callers then leave the DC's current font
// selected.
HFONT TSkinButton::CaptionFont(TFont* font) const {
    if (font) return font->Handle();
    return WindowFont();
}

void TSkinButton::DrawSkin(HDC dc, const RECT& rect) {
    ButtonFace face{};
    TDataSkinButton* buttons = PrepareButtonPaint(face);
    if (!buttons) return;

    OffscreenPicture picture(dc, rect);
    DrawFace(picture, *buttons, face, ButtonFaceCount);
    TFont* font = Control() ? GetObjectPropByName<TFont>(Control(), "Font") : nullptr;
    // Declared after the picture so that it is destroyed first: the old font is back in the DC
    // before the picture goes.
    std::optional<ScopedSelectObject> selected;
    if (HFONT captionFont = CaptionFont(font)) selected.emplace(picture.Dc(), captionFont);
    // A raw window's caption is in the skin's button text colour, grey when disabled.
    const COLORREF colour =
        Control() ? ControlCaptionColour(*buttons, face, Enabled(), font)
                  : (Enabled() ? SkinColorRef(FaceTextColour(*buttons, face, SkinData()->ButtonTextColor))
                               : RawDisabledText);
    const ScopedTextColor text(picture.Dc(), colour);
    DrawCaption(picture.Dc(), RECT{0, 0, picture.Width(), picture.Height()}, DT_CENTER, Caption());
}

TSkinBitButton::TSkinBitButton(TComponent* owner) : TSkinButton(owner) {}

// The default look comes from the control's Default property here, not from the window style as in
// TSkinButton.
ButtonFace TSkinBitButton::CurrentFace() const {
    ButtonLook look;
    look.Enabled = Enabled();
    look.Focused = Focused();
    look.Default = IsTrueIdentifier(GetEnumPropByName(Control(), "Default"));
    look.Pressed = MouseBits() & MouseState::Pressed;
    look.Hot = MouseBits() & MouseState::Hot;
    return BitButtonFace(look);
}

void TSkinBitButton::DrawSkin(HDC dc, const RECT& rect) {
    ButtonFace face{};
    TDataSkinButton* buttons = PrepareButtonPaint(face);
    if (!buttons) return;

    OffscreenPicture picture(dc, rect);
    DrawFace(picture, *buttons, face, buttons->FrameCount);
    // The font read here serves both the selection and the caption colour below, so the two agree.
    const GlyphButtonContent content = ReadGlyphButtonContent(Control(), Caption());
    std::optional<ScopedSelectObject> selected;
    if (HFONT captionFont = CaptionFont(content.Font)) selected.emplace(picture.Dc(), captionFont);
    DrawGlyphButtonContent(picture.Dc(), SIZE{picture.Width(), picture.Height()}, content, face, Enabled(),
                           ControlCaptionColour(*buttons, face, Enabled(), content.Font), 0);
}

} // namespace veneer
