#include "skin/controls/SkinControl.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/ControlSkinHost.h"
#include "skin/data/SkinData.h"
#include "ui/controls/WindowProcHook.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Text.h"
#include "ui/graphics/GdiHandles.h"

#include <exception>
#include <utility>

namespace veneer {

VENEER_PUBLISH(TSkinControl) {}

namespace {
constexpr int CaptionBufferLength = 1000; // the skins read at most 999 characters of window text
} // namespace

TSkinControl::TSkinControl(TComponent* owner) : TComponent(owner) {}

TSkinControl::~TSkinControl() {
    UnhookWindowProc();
    if (FSubclass) {
        // Puts the saved procedure back, or keeps forwarding if another subclass sits on top.
        FSubclass->Remove();
        FSubclass = nullptr;
    }
    if (FForm) FForm->RemoveControlSkin(this);
}

void TSkinControl::AttachControl(TControlSkinHost* form, TSkinData* skinData, bool replaceColor,
                                 TCanvas* canvas) {
    if (FAttached) return;
    auto* control = dynamic_cast<TWinControl*>(Owner());
    if (!control) return; // only a windowed library control can be attached this way
    // Without skin data there is no colour to put in, and none kept to give back.
    FReplaceColor = replaceColor && skinData;
    FSkinData = skinData;
    FForm = form;
    FCanvas = canvas;
    FControl = control;
    FHandle = control->Handle();
    HookWindowProc(*control);
    control->SetDoubleBuffered(true);
    if (FForm) FForm->AddControlSkin(this);
    RefreshWindowState();
    FCaption = WindowText();
    if (FReplaceColor) {
        FOldColor = control->Color();
        control->SetColor(FSkinData->ButtonFaceColor);
    }
    control->Invalidate();
    FAttached = true;
    FSkinState = TControlSkinState::Attached;
}

void TSkinControl::AttachHandle(HWND handle, TSkinData* skinData, TControlSkinHost* form, TCanvas* canvas) {
    FSkinData = skinData;
    FCanvas = canvas;
    FForm = form;
    FHandle = handle;
    FEnabled = true;
    if (FForm) FForm->AddControlSkin(this);
    FCaption = WindowText();
    if (!FSubclass)
        FSubclass = TWindowSubclass::Install(handle, TWndMethod::Of<&TSkinControl::SkinWndProc>(this));
    FAttached = true;
    FSkinState = TControlSkinState::Attached;
}

void TSkinControl::RestoreControl() {
    if (FReplaceColor && FControl && !ControlDestroying()) FControl->SetColor(FOldColor);
}

void TSkinControl::SkinChanged() {
    if (FReplaceColor && FControl && FSkinData) FControl->SetColor(FSkinData->ButtonFaceColor);
    if (FHandle)
        InvalidateRect(FHandle, nullptr, TRUE);
    else if (FGraphicControl)
        FGraphicControl->Invalidate();
}

void TSkinControl::SendMouseLeave() {
    if (FHandle) SendMessageW(FHandle, CM_MOUSELEAVE, 0, 0);
}

void TSkinControl::SkinWndProc(TMessage& message) {
    const std::weak_ptr<const bool> alive = AliveToken();
    if (!BeforeDefault(message) || alive.expired()) return;
    CallPrevious(message);
    // The control's own procedure may have run a click handler that switched skinning off.
    if (alive.expired()) return;
    AfterDefault(message);
}

void TSkinControl::CallPrevious(TMessage& message) {
    if (FHook)
        FHook->CallPrevious(message);
    else if (FSubclass)
        message.Result = FSubclass->CallPrevious(message.Msg, message.WParam, message.LParam);
}

bool TSkinControl::BeforeDefault(TMessage& message) {
    if (message.Msg != WM_NCDESTROY) return true;
    const std::weak_ptr<const bool> alive = AliveToken();
    CallPrevious(message);
    if (alive.expired()) return false;
    FSkinState = TControlSkinState::WindowGone;
    RestoreControl();
    return false;
}

void TSkinControl::AfterDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case CM_ENABLEDCHANGED: Redraw(); break;
    case WM_SETTEXT:
        FCaption = message.LParam ? Narrow(reinterpret_cast<const wchar_t*>(message.LParam)) : String();
        Redraw();
        break;
    case WM_PAINT: PaintControl(reinterpret_cast<HDC>(message.WParam)); break;
    default: break;
    }
}

void TSkinControl::DrawSkin(HDC, const RECT&) {}

void TSkinControl::DrawAtWindowRect(HDC dc) {
    RECT window;
    if (!GetWindowRect(FHandle, &window)) return;
    FWindowRect = window;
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

void TSkinControl::HandlePaintMessage(TMessage& message) {
    if (message.WParam) {
        DrawAtWindowRect(reinterpret_cast<HDC>(message.WParam));
    } else {
        const PaintDC paint(FHandle);
        DrawAtWindowRect(paint.get());
    }
    message.Result = 0;
}

void TSkinControl::Redraw() {
    RECT window;
    if (!FHandle || !GetWindowRect(FHandle, &window)) return;
    if (!GetParent(FHandle)) return; // a top-level window is left alone
    const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
    InvalidateRect(FHandle, &whole, FALSE);
    UpdateWindow(FHandle);
}

void TSkinControl::FillFace(HDC dc, const RECT& rect) const {
    veneer::FillFace(dc, rect, FaceColor(), FSkinData ? FSkinData->FaceBrush.get() : nullptr);
}

TColor TSkinControl::FaceColor() const {
    return FSkinData ? FSkinData->ButtonFaceColor : clBtnFace;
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

void TSkinControl::HookWindowProc(TControl& control) {
    if (!FHook) FHook = TWindowProcHook::Install(control, TWndMethod::Of<&TSkinControl::SkinWndProc>(this));
}

void TSkinControl::UnhookWindowProc() {
    TWindowProcHook* hook = std::exchange(FHook, nullptr);
    if (!hook) return;
    // A control that is being destroyed frees its skins last: its own parts are gone by then, and no
    // message reaches the hook any more.
    if (ControlDestroying())
        delete hook;
    else
        hook->Remove();
}

bool TSkinControl::ControlDestroying() const {
    const TComponent* control = FControl ? static_cast<const TComponent*>(FControl) : FGraphicControl;
    return control && control == Owner() && Owner()->ComponentState().Contains(csDestroying);
}

} // namespace veneer
