/*
 * Implements the base control: its bounds, parent link, colour, font and text, and its handling of
 * mouse and notification messages. Setters store a value and then announce the change with
 * Perform, which runs WindowProc synchronously; WndProc sends each message to its handler, and the
 * rest reach DefaultHandler. Painting, layout and mouse capture need a window, so they go through
 * FParent and do little or nothing while there is no parent. FParentColor and FParentFont decide
 * whether the parent's colour and font are taken over, and setting a different colour or changing
 * the font directly ends that link.
 */
#include "ui/controls/Control.h"

#include "ui/controls/Form.h"
#include "ui/controls/MessageCracking.h"
#include "ui/controls/WinControl.h"
#include "ui/controls/WindowProcHook.h"
#include "ui/core/AutoReset.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Font.h"

#include <algorithm>
#include <vector>

namespace veneer {

// The Default values must match the member initialisers in the class, such as alNone for Align and
// true for ParentFont.
VENEER_PUBLISH(TControl) {
    published.Property("Left", &TControl::Left, &TControl::SetLeft);
    published.Property("Top", &TControl::Top, &TControl::SetTop);
    published.Property("Width", &TControl::Width, &TControl::SetWidth);
    published.Property("Height", &TControl::Height, &TControl::SetHeight);
    published.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    published.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    published.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    published.Property("Color", &TControl::Color, &TControl::SetColor).Idents(ColorIdents());
    published.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
    published.Property("Font", &TControl::Font);
    published.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    published.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    // Text reads the same string as Caption, so storing one of them is enough.
    published.Property("Text", &TControl::Text, &TControl::SetText).NotStored();
    published.Property("Hint", &TControl::Hint, &TControl::SetHint);
    published.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Default(false);
    published.Property("OnClick", &TControl::OnClick);
    published.Property("OnDblClick", &TControl::OnDblClick);
    published.Property("OnResize", &TControl::OnResize);
    published.Property("OnMouseDown", &TControl::OnMouseDown);
    published.Property("OnMouseUp", &TControl::OnMouseUp);
    published.Property("OnMouseMove", &TControl::OnMouseMove);
    published.Property("OnMouseEnter", &TControl::OnMouseEnter);
    published.Property("OnMouseLeave", &TControl::OnMouseLeave);
}

// Turns mouse key flags into a set: MK_SHIFT together with MK_LBUTTON gives ssShift and ssLeft.
TShiftState KeysToShiftState(std::uintptr_t keys) {
    TShiftState shift;
    if (keys & MK_SHIFT) shift.Include(ssShift);
    if (keys & MK_CONTROL) shift.Include(ssCtrl);
    if (keys & MK_LBUTTON) shift.Include(ssLeft);
    if (keys & MK_RBUTTON) shift.Include(ssRight);
    if (keys & MK_MBUTTON) shift.Include(ssMiddle);
    // The key flags carry no bit for Alt, so the keyboard state is asked; a negative result means
    // the key is down.
    if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
    return shift;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), WindowProc(TWndMethod::Of<&TControl::WndProc>(this)), FColor(clWindow),
      FFont(std::make_unique<TFont>()) {
    // Hooked up only once the font exists, so edits made directly on the font object also reach
    // FontChanged.
    FFont->OnChange = TNotifyEvent([this](TObject*) { FontChanged(); });
}

// Virtual calls made here no longer reach overrides in derived classes, so SetParent runs as
// TControl defines it.
TControl::~TControl() {
    Destroying();
    SetParent(nullptr);
    // The global capture record must not keep pointing at a destroyed control.
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
}

std::intptr_t TControl::Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    TMessage message{msg, wParam, lParam, 0};
    WindowProc(message);
    return message.Result;
}

// FParent is not written here; that is left to RemoveControl and InsertControl.
void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Walking up from the new parent finds both the control itself and any of its descendants. The
    // check comes before RemoveControl, so a throw leaves the old parent in place.
    for (const TControl* p = parent; p; p = p->FParent)
        if (p == this) throw EComponentError("a control cannot be its own parent");
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

// Climbs to the topmost control; the answer is nullptr when that one is not a form.
TCustomForm* TControl::ParentForm() const {
    const TControl* top = this;
    while (top->FParent)
        top = top->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* parent) {
    // A null parent or one that is not a TWinControl fails the cast and leaves the current parent
    // unchanged.
    if (auto* winControl = dynamic_cast<TWinControl*>(parent)) SetParent(winControl);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // Invalidate reads the current bounds, so the call before storing marks the old place and the
    // one after marks the new place.
    Invalidate();
    StoreBounds(left, top, width, height);
    Invalidate();
}

void TControl::StoreBounds(int left, int top, int width, int height) {
    // Both comparisons must be made before the fields are overwritten. The layout request follows
    // the assignment so that the parent sees the new bounds.
    const bool resized = width != FWidth || height != FHeight;
    const bool moved = left != FLeft || top != FTop;
    FLeft = left, FTop = top, FWidth = width, FHeight = height;
    if (resized || moved) RequestAlign();
    // OnResize stays silent while the component is loading.
    if (resized && !IsLoading()) Resize();
}

int TControl::ClientWidth() const {
    const RECT r = ClientRect();
    return r.right - r.left;
}

int TControl::ClientHeight() const {
    const RECT r = ClientRect();
    return r.bottom - r.top;
}

void TControl::SetClientWidth(int value) {
    // The difference between outer and client width is kept: with a width of 200, a client width
    // of 184 and a value of 300, the new width is 316.
    SetWidth(FWidth - ClientWidth() + value);
}

void TControl::SetClientHeight(int value) {
    SetHeight(FHeight - ClientHeight() + value);
}

// Each level adds its own offset and passes the point up. With Left 10 and Top 5, the point (3, 4)
// becomes (13, 9) in the parent.
POINT TControl::ClientToScreen(POINT point) const {
    if (!FParent) return {point.x + FLeft, point.y + FTop};
    return FParent->ClientToScreen({point.x + FLeft, point.y + FTop});
}

POINT TControl::ScreenToClient(POINT point) const {
    if (!FParent) return {point.x - FLeft, point.y - FTop};
    // The inverse of ClientToScreen: the parent converts first, then this control's offset is
    // taken off.
    const POINT inParent = FParent->ScreenToClient(point);
    return {inParent.x - FLeft, inParent.y - FTop};
}

void TControl::SetAlign(TAlign value) {
    if (value == FAlign) return;
    FAlign = value;
    // Calls Realign directly because RequestAlign does nothing once FAlign is alNone, yet the
    // space given up still has to be laid out again.
    if (FParent) FParent->Realign();
}

void TControl::RequestAlign() {
    if (FParent && FAlign != alNone) FParent->Realign();
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    Perform(CM_VISIBLECHANGED, value);
    if (FParent) FParent->Realign();
}

bool TControl::Showing() const {
    // A control without a parent answers false here, whatever its own flag says.
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    // A colour of its own ends following the parent. An equal colour returns earlier and leaves
    // that link as it was.
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    // Switching on takes the parent's colour at once; switching off keeps the current one.
    if (value && FParent) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont) return;
    FParentFont = value;
    if (value && FParent) Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged() {
    // CMParentFontChanged raises FAdoptingParentFont while it copies the parent's font, so only
    // other font changes end the link.
    if (!FAdoptingParentFont) FParentFont = false;
    Perform(CM_FONTCHANGED);
}

String TControl::Text() const {
    auto* self = const_cast<TControl*>(this);
    // The text is fetched by messages so that whatever answers them, a window or DefaultHandler,
    // supplies it. Perform is not const, hence the cast.
    const auto length = self->Perform(WM_GETTEXTLENGTH);
    if (length <= 0) return {};
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    const auto copied =
        self->Perform(WM_GETTEXT, buffer.size(), reinterpret_cast<std::intptr_t>(buffer.data()));
    // Drops the terminator, and also the unused tail if fewer characters were copied than
    // announced.
    buffer.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return Narrow(buffer);
}

void TControl::SetText(const String& value) {
    // Equal text sends neither message, so CM_TEXTCHANGED signals a real change.
    if (value == Text()) return;
    const std::wstring wide = Widen(value);
    Perform(WM_SETTEXT, 0, reinterpret_cast<std::intptr_t>(wide.c_str()));
    Perform(CM_TEXTCHANGED);
}

void TControl::Invalidate() {
    if (FVisible && FParent && FParent->HandleAllocated()) {
        const RECT r = BoundsRect();
        InvalidateRect(FParent->Handle(), &r, TRUE);
    }
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::BringToFront() {
    // The last index is the front of the child order and index 0 the back.
    if (FParent) FParent->SetChildOrder(this, FParent->ControlCount() - 1);
}

void TControl::SendToBack() {
    if (FParent) FParent->SetChildOrder(this, 0);
}

void TControl::Loaded() {
    TComponent::Loaded();
    // Whatever the parent provides is taken over once loading is finished. The colour goes before
    // the font.
    if (FParentColor && FParent) Perform(CM_PARENTCOLORCHANGED);
    if (FParentFont && FParent) Perform(CM_PARENTFONTCHANGED);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

// Without a parent window this does nothing, since that window is what holds the capture.
void TControl::SetMouseCapture(bool capture) {
    if (!FParent || !FParent->HandleAllocated()) return;
    if (capture) {
        SetCaptureControl(this);
        SetCapture(FParent->Handle());
    } else if (GetCaptureControl() == this) {
        // Reached only when this control is the recorded holder, so a capture held for another
        // control is not released.
        SetCaptureControl(nullptr);
        ReleaseCapture();
    }
}

// Handlers called from here are not virtual; a derived class steps in by overriding WndProc or the
// methods the handlers call.
void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: WMMouseButton(message); break;
    case WM_MOUSEMOVE: WMMouseMove(message); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(message); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(message); break;
    case CM_COLORCHANGED: CMColorChanged(message); break;
    case CM_FONTCHANGED: CMFontChanged(message); break;
    case CM_TEXTCHANGED: CMTextChanged(message); break;
    case CM_MOUSEENTER: CMMouseEnter(message); break;
    case CM_MOUSELEAVE: CMMouseLeave(message); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(message); break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(message); break;
    default: DefaultHandler(message); break;
    }
}

void TControl::DefaultHandler(TMessage& message) {
    switch (message.Msg) {
    case WM_GETTEXTLENGTH: message.Result = static_cast<std::intptr_t>(Widen(FText).size()); break;
    case WM_GETTEXT: {
        const std::wstring wide = Widen(FText);
        // A size of 0 must stop here, because WParam - 1 would wrap around to a huge count.
        if (message.WParam == 0 || message.LParam == 0) break;
        // Leaves room for the terminator: a buffer of 4 receives "Hel" from "Hello", and the
        // Result is 3.
        const size_t count = std::min<size_t>(wide.size(), message.WParam - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(message.LParam);
        wide.copy(buffer, count);
        buffer[count] = L'\0';
        message.Result = static_cast<std::intptr_t>(count);
        break;
    }
    case WM_SETTEXT:
        FText = message.LParam ? Narrow(reinterpret_cast<const wchar_t*>(message.LParam)) : String();
        message.Result = TRUE;
        break;
    default: break;
    }
}

// A press runs default handling and then MouseDown; a release runs default handling, then Click,
// then MouseUp. A double click arrives in place of the second press, so DblClick comes before
// MouseDown, and the release that follows can still fire Click.
void TControl::WMMouseButton(TMessage& message) {
    const auto [x, y] = PointOf(message);
    TShiftState shift = KeysToShiftState(message.WParam);
    TMouseButton button = mbLeft;
    switch (message.Msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: button = mbRight; break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: button = mbMiddle; break;
    default: break;
    }
    const bool down =
        message.Msg == WM_LBUTTONDOWN || message.Msg == WM_RBUTTONDOWN || message.Msg == WM_MBUTTONDOWN;
    const bool doubleClick =
        message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDBLCLK || message.Msg == WM_MBUTTONDBLCLK;
    if (down || doubleClick) {
        if (doubleClick) shift.Include(ssDouble);
        if (button == mbLeft) {
            // Stays false for controls that turn FClickEvents off, so their release never fires
            // Click from here.
            FClickPending = FClickEvents;
            SetMouseCapture(true);
            if (doubleClick) DblClick();
        }
        DefaultHandler(message);
        MouseDown(button, shift, x, y);
        return;
    }
    DefaultHandler(message);
    if (button == mbLeft) {
        // Capture ends before Click, so the handler does not run with the mouse still held.
        SetMouseCapture(false);
        // Capture also delivers releases outside the control. With a width of 75, x = 74 is inside
        // and x = 75 is not.
        const bool inside = x >= 0 && y >= 0 && x < FWidth && y < FHeight;
        // The flag is cleared before Click runs, and also when the release falls outside.
        if (std::exchange(FClickPending, false) && inside) Click();
    }
    MouseUp(button, shift, x, y);
}

void TControl::WMMouseMove(TMessage& message) {
    DefaultHandler(message);
    const POINT point = PointOf(message);
    MouseMove(KeysToShiftState(message.WParam), point.x, point.y);
}

void TControl::CMEnabledChanged(TMessage&) {
    Invalidate();
}

void TControl::CMVisibleChanged(TMessage&) {
    // A control without a window shows and hides by repainting its place in the parent.
    if (FParent && FParent->HandleAllocated()) {
        // Invalidate cannot be used, because it skips hidden controls and FVisible is already
        // false when hiding.
        const RECT r = BoundsRect();
        InvalidateRect(FParent->Handle(), &r, TRUE);
    }
}

void TControl::CMColorChanged(TMessage&) {
    Invalidate();
}

void TControl::CMFontChanged(TMessage&) {
    Invalidate();
}

void TControl::CMTextChanged(TMessage&) {
    Invalidate();
}

void TControl::CMMouseEnter(TMessage&) {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage&) {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::CMParentColorChanged(TMessage&) {
    if (!FParentColor || !FParent) return;
    // Written straight to the field, since SetColor would clear FParentColor.
    FColor = FParent->Color();
    Perform(CM_COLORCHANGED);
}

void TControl::CMParentFontChanged(TMessage&) {
    if (!FParentFont || !FParent) return;
    // Covers the whole Assign, whose change notice runs FontChanged; without it the control would
    // stop following its parent. The flag returns to its old value when the scope ends, even on an
    // exception.
    AutoReset adopting(FAdoptingParentFont, true);
    FFont->Assign(*FParent->Font());
}

} // namespace veneer
