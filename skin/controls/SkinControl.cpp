#include "skin/controls/SkinControl.h"

#include "skin/controls/ControlCustomDraw.h"
#include "skin/controls/ControlDrawing.h"
#include "skin/controls/ControlSkinHost.h"
#include "skin/data/SkinData.h"
#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "ui/controls/WindowProcHook.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Text.h"
#include "ui/graphics/GdiHandles.h"

#include <exception>

namespace veneer {

VENEER_PUBLISH(TSkinControl) {}

namespace {
constexpr int CaptionBufferLength = 1000; // the skins read at most 999 characters of window text
} // namespace

TSkinControl::TSkinControl(TComponent* owner) : TComponent(owner) {}

TSkinControl::~TSkinControl() {
    Unhook();
    if (Host()) Host()->RemoveControlSkin(this);
}

void TSkinControl::AttachControl(TControl& control, const TSkinAttachment& attachment) {
    if (FSkinState != TControlSkinState::Created) return;
    FControl = dynamic_cast<TWinControl*>(&control);
    FGraphicControl = FControl ? nullptr : dynamic_cast<TGraphicControl*>(&control);
    if (!FControl && !FGraphicControl) return;
    FAttachment = attachment;
    // Without skin data there is no colour to put in, and none kept to give back.
    FAttachment.ReplaceColor = attachment.ReplaceColor && attachment.SkinData && FControl;
    // A control that is not this skin's owner may go first: then it says so, and its hook goes with it.
    if (&control != Owner()) FreeNotification(&control);
    FHook = TWindowProcHook::Install(control, TWndMethod::Of<&TSkinControl::SkinWndProc>(this));
    if (FControl) {
        FHandle = FControl->Handle();
        if (FAttachment.ReplaceColor) {
            FOldColor = FControl->Color();
            FControl->SetColor(SkinData()->ButtonFaceColor);
        }
        if (BuffersControlPaint()) {
            FOldDoubleBuffered = FControl->DoubleBuffered();
            FControl->SetDoubleBuffered(true);
        }
    }
    FinishAttach();
    if (FControl && FHandle) FControl->Invalidate();
}

void TSkinControl::AttachHandle(HWND window, const TSkinAttachment& attachment) {
    if (FSkinState != TControlSkinState::Created || !window) return;
    FAttachment = attachment;
    FAttachment.ReplaceColor = false; // a raw window has no colour of the library's
    FHandle = window;
    FSubclass = TWindowSubclass::Install(window, TWndMethod::Of<&TSkinControl::SkinWndProc>(this));
    FinishAttach();
}

void TSkinControl::FinishAttach() {
    FSkinState = TControlSkinState::Attached;
    if (Host()) Host()->AddControlSkin(this);
    TakeWindow();
}

void TSkinControl::TakeWindow() {
    RefreshWindowState();
    if (FHandle) FWindowFont = reinterpret_cast<HFONT>(SendMessageW(FHandle, WM_GETFONT, 0, 0));
    WindowAttached();
}

void TSkinControl::RestoreControl() {
    if (!FControl || ControlDestroying()) return;
    if (FAttachment.ReplaceColor) FControl->SetColor(FOldColor);
    if (BuffersControlPaint()) FControl->SetDoubleBuffered(FOldDoubleBuffered);
}

void TSkinControl::SkinChanged() {
    if (FAttachment.ReplaceColor && FControl && SkinData()) FControl->SetColor(SkinData()->ButtonFaceColor);
    if (FHandle)
        InvalidateRect(FHandle, nullptr, TRUE);
    else if (FGraphicControl)
        FGraphicControl->Invalidate();
}

void TSkinControl::SendMouseLeave() {
    if (FHandle) SendMessageW(FHandle, CM_MOUSELEAVE, 0, 0);
}

void TSkinControl::SkinWndProc(TMessage& message) {
    const TLiveness::TWatch watch = Watch();
    if (const THandled handled = Before(message)) {
        message.Result = *handled;
        return;
    }
    if (watch.Gone()) return;
    CallPrevious(message);
    // The control's own procedure may have run a click handler that switched skinning off.
    if (watch.Gone()) return;
    After(message);
}

void TSkinControl::CallPrevious(TMessage& message) {
    if (FHook)
        FHook->CallPrevious(message);
    else if (FSubclass)
        message.Result = FSubclass->CallPrevious(message.Msg, message.WParam, message.LParam);
}

void TSkinControl::WindowDestroyed() {
    // A library control that lives on makes its window again (RecreateWnd for a property only a new
    // window can show, a new parent): the skin keeps its hook and goes on to that window.
    if (FControl && !ControlDestroying()) {
        FHandle = nullptr;
        return;
    }
    FSkinState = TControlSkinState::WindowGone;
    RestoreControl();
}

void TSkinControl::WindowMadeAgain() {
    FHandle = FControl->Handle();
    TakeWindow();
}

void TSkinControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove || !component) return;
    if (component != static_cast<TComponent*>(FControl) &&
        component != static_cast<TComponent*>(FGraphicControl))
        return;
    // The control goes before its skin: its window is gone and no message comes any more, so the hook is
    // freed without touching the control.
    delete std::exchange(FHook, nullptr);
    FControl = nullptr;
    FGraphicControl = nullptr;
    FHandle = nullptr;
    FSkinState = TControlSkinState::WindowGone;
}

TSkinControl::THandled TSkinControl::WMPaint(HDC) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::WMEraseBkgnd(HDC) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::WMPrint(HDC, LPARAM) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::WMMouse(TMouseAction, POINT) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::WMNCMouse(TMouseAction, WPARAM, POINT) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::WMScroll(BarOrientation, int) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::WMNotify(const NMHDR&) {
    return std::nullopt;
}
TSkinControl::THandled TSkinControl::OtherMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void TSkinControl::Painted(HDC dc) {
    PaintControl(dc);
}
void TSkinControl::Printed(HDC, LPARAM) {}
void TSkinControl::MouseDone(TMouseAction, POINT) {}
void TSkinControl::NCMouseDone(TMouseAction, WPARAM) {}
void TSkinControl::Scrolled(BarOrientation, int) {}
void TSkinControl::KeyDone(WPARAM, bool) {}
void TSkinControl::Commanded(WORD) {}
void TSkinControl::OtherMessageDone(UINT, WPARAM, LPARAM) {}
void TSkinControl::WindowAttached() {}
void TSkinControl::DrawSkin(HDC, const RECT&) {}

void TSkinControl::WindowChanged(TWindowChange change) {
    switch (change) {
    case TWindowChange::FocusGained:
    case TWindowChange::FocusLost:
    case TWindowChange::Enabled:
    case TWindowChange::Text: Redraw(); break;
    default: break;
    }
}

void TSkinControl::DrawAtWindowRect(HDC dc) {
    RECT window;
    if (!FHandle || !GetWindowRect(FHandle, &window)) return;
    try {
        DrawSkin(dc, RECT{0, 0, window.right - window.left, window.bottom - window.top});
    } catch (const std::exception&) {
        // A paint that fails is lost; the program goes on and the next paint tries again.
    }
}

void TSkinControl::PaintControl(HDC dc) {
    if (!FHandle) return;
    if (dc) {
        DrawAtWindowRect(dc);
        return;
    }
    const WindowDC windowDC(FHandle);
    if (windowDC.get()) DrawAtWindowRect(windowDC.get());
}

LRESULT TSkinControl::PaintWholeWindow(HDC dc) {
    if (dc) {
        PaintWithCustomDraw(dc);
    } else {
        const PaintDC paint(FHandle);
        PaintWithCustomDraw(paint.get());
    }
    return 0;
}

void TSkinControl::PaintWithCustomDraw(HDC dc) {
    RECT client{};
    GetClientRect(FHandle, &client);
    const TLiveness::TWatch watch = Watch();
    TCustomDrawPaint stages(FHandle, dc, client, CustomDrawState());
    // The parent's answer runs its code: it may have drawn the control itself, or switched skinning off.
    if (!stages.ParentLeavesTheDrawing() || watch.Gone()) return;
    DrawAtWindowRect(dc);
}

void TSkinControl::Redraw() {
    RECT window;
    if (!FHandle || !GetWindowRect(FHandle, &window)) return;
    if (!GetParent(FHandle)) return; // a top-level window is left alone
    const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
    InvalidateRect(FHandle, &whole, FALSE);
}

RECT TSkinControl::ScreenRect() const {
    if (FGraphicControl) {
        const TWinControl* parent = FGraphicControl->Parent();
        if (!parent || !parent->HandleAllocated()) return {};
        const POINT origin = FGraphicControl->ClientToScreen(POINT{0, 0});
        return {origin.x, origin.y, origin.x + FGraphicControl->Width(),
                origin.y + FGraphicControl->Height()};
    }
    RECT window{};
    if (!FHandle || !GetWindowRect(FHandle, &window)) return {};
    return window;
}

void TSkinControl::FillFace(HDC dc, const RECT& rect) const {
    veneer::FillFace(dc, rect, FaceColor(), SkinData() ? SkinData()->FaceBrush.get() : nullptr);
}

TColor TSkinControl::FaceColor() const {
    return SkinData() ? SkinData()->ButtonFaceColor : clBtnFace;
}

String TSkinControl::WindowText() const {
    if (!FHandle) return {};
    wchar_t buffer[CaptionBufferLength] = {};
    const LRESULT copied =
        SendMessageW(FHandle, WM_GETTEXT, CaptionBufferLength, reinterpret_cast<LPARAM>(buffer));
    if (copied <= 0) return {};
    return Narrow(
        std::wstring_view(buffer, static_cast<size_t>(copied < CaptionBufferLength ? copied : 999)));
}

void TSkinControl::RefreshWindowState() {
    if (!FHandle) return;
    FFocused = GetFocus() == FHandle;
    FEnabled = (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED) == 0;
}

void TSkinControl::SetMouseBit(std::uint8_t bit, bool on) {
    FMouseState = on ? (FMouseState | bit) : (FMouseState & ~bit);
}

void TSkinControl::Unhook() {
    if (TWindowProcHook* hook = std::exchange(FHook, nullptr)) {
        // A control that is being destroyed frees its skins last: its own parts are gone by then, and no
        // message reaches the hook any more.
        if (ControlDestroying())
            delete hook;
        else
            hook->Remove();
    }
    if (TWindowSubclass* subclass = std::exchange(FSubclass, nullptr)) subclass->Remove();
}

bool TSkinControl::ControlDestroying() const {
    const TComponent* control = FControl ? static_cast<const TComponent*>(FControl) : FGraphicControl;
    return control && control->ComponentState().Contains(csDestroying);
}

} // namespace veneer
