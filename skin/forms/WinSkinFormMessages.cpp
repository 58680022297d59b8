// The form skin's two levels of interception: SkinWndProc, the window procedure (three stages), and
// FormWindowProc, the form's WindowProc; and the handlers of the life-cycle and window-state messages.
#include "skin/data/SkinData.h"
#include "skin/forms/MinMaxAnimation.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/NCObject.h"
#include "skin/frame/SkinMessages.h"
#include "skin/menus/MenuFilterHook.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/controls/Form.h"
#include "ui/controls/MessageCracking.h"
#include "ui/controls/Messages.h"
#include "ui/controls/ScopedWindowStyle.h"
#include "ui/controls/WindowProcHook.h"
#include "ui/core/AutoReset.h"
#include "ui/core/Timer.h"

#include <optional>

namespace veneer {

namespace {

bool IsSizeCommand(UINT command) {
    return command == SC_MINIMIZE || command == SC_MAXIMIZE || command == SC_RESTORE;
}

// Undocumented messages with which the system draws a caption and frame of its own (Windows sends them
// from DefWindowProc on themed systems); a skinned frame swallows them.
constexpr UINT WM_NCUAHDRAWCAPTION = 0x00AE;
constexpr UINT WM_NCUAHDRAWFRAME = 0x00AF;

} // namespace

bool TWinSkinForm::CallOldWndProc(TMessage& message) {
    // Whatever the program does with the message runs in there, its handlers too: one may free its form.
    const TLiveness::TWatch watch = FLiveness.Watch();
    message.Result = FOldWndProc.Call(FHandle, message.Msg, message.WParam, message.LParam);
    return watch.Alive();
}

bool TWinSkinForm::CallOldFormWindowProc(TMessage& message) {
    const TLiveness::TWatch watch = FLiveness.Watch();
    FFormWindowProc->CallPrevious(message);
    return watch.Alive();
}

// Stage 1: every message, whatever the skin settings.
void TWinSkinForm::SkinWndProc(TMessage& message) {
    const TBusyScope busy(*this);
    switch (message.Msg) {
    case WM_ERASEBKGND:
        if (CallOldWndProc(message))
            message.Result = WMEraseBkgnd(reinterpret_cast<HDC>(message.WParam), message.Result);
        return;
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        // The caption hidden for one call is the skin's business: the program set no new style.
        if (FHidingCaption) {
            message.Result = 0;
            return;
        }
        if (message.Msg == WM_STYLECHANGED)
            WMStyleChanged(static_cast<int>(message.WParam), *LParamAs<const STYLESTRUCT>(message));
        CallOldWndProc(message);
        return;
    case WM_NCDESTROY: {
        const TSavedProcedure previous = FOldWndProc; // detaching lets go of it
        WMNCDestroy();
        const TLiveness::TWatch watch = FLiveness.Watch();
        message.Result = previous.Call(FHandle, message.Msg, message.WParam, message.LParam);
        if (watch.Alive()) FState = TFormSkinState::Dead; // the manager frees this object later
        return;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        if (CallOldWndProc(message))
            message.Result = WMCtlColor(reinterpret_cast<HDC>(message.WParam),
                                        message.Msg == WM_CTLCOLORSTATIC, message.Result);
        return;
    case WM_SKINQUERY: message.Result = 1; return;
    default: break;
    }
    if (FFrameSkinned)
        FrameSkinnedMessage(message);
    else
        CallOldWndProc(message);
}

// Stage 2: windows whose frame is skinned.
void TWinSkinForm::FrameSkinnedMessage(TMessage& message) {
    if ((FStyle & WS_CHILD) && !IsMdiChild()) {
        CallOldWndProc(message);
        return;
    }
    switch (message.Msg) {
    case WM_SIZE:
        if (CallOldWndProc(message)) WMSize(static_cast<UINT>(message.WParam));
        return;
    case WM_ACTIVATE:
    case WM_NCACTIVATE: FActive = (message.WParam & 0xFF) != 0; break;
    case WM_GETMINMAXINFO:
        if (CallOldWndProc(message)) WMGetMinMaxInfo(*LParamAs<MINMAXINFO>(message));
        return;
    case WM_WINDOWPOSCHANGED:
        RefreshWindowState();
        CallOldWndProc(message);
        return;
    case WM_COMMAND:
        if (const THandled handled = FTitle.WMCommand(LOWORD(message.WParam))) {
            message.Result = *handled;
            return;
        }
        CallOldWndProc(message);
        return;
    case WM_SYSCOMMAND: {
        const auto command = static_cast<UINT>(message.WParam & 0xFFF0);
        if (const THandled handled = WMSysCommand(command, static_cast<unsigned>(message.LParam & 0xFFFF))) {
            message.Result = *handled;
            return;
        }
        if (command == SC_KEYMENU || command == SC_MOUSEMENU) {
            // The system's menu-bar tracking highlights its own system-menu button in the caption.
            CallOldWndProcWithoutSystemCaption(message);
            return;
        }
        if (!IsSizeCommand(command)) {
            CallOldWndProc(message);
            return;
        }
        // The system's animation of the change would show the system's frame; the user's setting is back
        // as soon as the change is done.
        const ScopedMinMaxAnimationOff unanimated;
        CallOldWndProc(message);
        return;
    }
    case WM_SKINFINISH: FinishAttach(); return;
    case CM_MENUCHANGED: {
        {
            // No frame is painted from the old bar while the previous procedure handles the change:
            // the bar paints once, when it is rebuilt.
            const AutoReset noFramePainting(FSkinData->NCPaintEnabled, false);
            if (!CallOldWndProc(message)) return;
        }
        CMMenuChanged();
        return;
    }
    case WM_MENUSELECT: MenuSelectChanged(message.WParam, message.LParam); break; // sent, not queued
    case WM_SETTEXT:
    case WM_SETICON:
        // Wine (like Windows) paints its own caption straight away on WM_SETTEXT and WM_SETICON.
        if (!CallOldWndProcWithoutSystemCaption(message)) return;
        if (message.Msg == WM_SETICON)
            WMSetIcon();
        else
            WMSetText();
        return;
    case WM_NCUAHDRAWCAPTION:
    case WM_NCUAHDRAWFRAME: message.Result = 0; return;
    default: break;
    }
    FrameMessage(message);
}

// Stage 3: the non-client messages, while the skinned frame is on show. Each handler gets the message's
// typed arguments; what it does not handle goes to the previous procedure, here.
void TWinSkinForm::FrameMessage(TMessage& message) {
    if (FState == TFormSkinState::New || FWindowState == TSkinWindowState::Minimized ||
        IsMdiChildNotNormal()) {
        CallOldWndProc(message);
        return;
    }
    THandled handled;
    switch (message.Msg) {
    case WM_NCCALCSIZE: {
        auto& params = *LParamAs<NCCALCSIZE_PARAMS>(message);
        // The proposed window rectangle, before the previous procedure turns it into its own client area.
        const RECT proposed = params.rgrc[0];
        if (CallOldWndProc(message))
            message.Result = FFrame.WMNCCalcSize(message.WParam != 0, proposed, params);
        return;
    }
    case WM_NCHITTEST:
        if (CallOldWndProc(message)) message.Result = FFrame.WMNCHitTest(PointOf(message), message.Result);
        return;
    case WM_NCPAINT: handled = FFrame.WMNCPaint(reinterpret_cast<HRGN>(message.WParam)); break;
    case WM_NCACTIVATE: handled = WMNCActivate((message.WParam & 0xFF) != 0); break;
    case WM_NCMOUSEMOVE: handled = WMNCMouseMove(PointOf(message)); break;
    case WM_NCLBUTTONDOWN: handled = WMNCLButtonDown(message.WParam, PointOf(message)); break;
    case WM_NCLBUTTONUP: handled = WMNCLButtonUp(PointOf(message)); break;
    case WM_NCLBUTTONDBLCLK: handled = WMNCLButtonDblClk(message.WParam, PointOf(message)); break;
    case WM_NCRBUTTONDOWN: handled = FTitle.WMNCRButtonDown(message.WParam, PointOf(message)); break;
    case WM_DRAWITEM: handled = FMenuBar.WMDrawItem(LParamAs<const DRAWITEMSTRUCT>(message)); break;
    case WM_MEASUREITEM: handled = FMenuBar.WMMeasureItem(LParamAs<MEASUREITEMSTRUCT>(message)); break;
    case WM_SKINNCPAINT: FFrame.PaintNonClient(nullptr); return;
    default: break;
    }
    if (handled)
        message.Result = *handled;
    else
        CallOldWndProc(message);
}

// The form's WindowProc: the same shape as the window procedure's stages, with the form's previous
// WindowProc as the previous procedure.
void TWinSkinForm::FormWindowProc(TMessage& message) {
    const TBusyScope busy(*this);
    THandled handled;
    switch (message.Msg) {
    case WM_SETTEXT:
        // The frame is measured and painted again with the new caption.
        if (CallOldFormWindowProc(message)) FrameChanged();
        return;
    case WM_SKINREFRESH: handled = WMSkinRefresh(); break;
    case CM_DIALOGCHAR:
        handled =
            FMenuBar.CMDialogChar(static_cast<unsigned>(message.WParam), static_cast<LPARAM>(message.LParam));
        break;
    case CM_MENUCHANGED: // the component library tells its form here, not through the window
        if (CallOldFormWindowProc(message)) FMenuBar.MenuChanged();
        return;
    default: break;
    }
    if (handled)
        message.Result = *handled;
    else
        CallOldFormWindowProc(message);
}

THandled TWinSkinForm::WMSkinRefresh() {
    LoadFrameMetrics(); // the skin data may hold another skin than the one measured
    ApplySkin();
    return 0;
}

LRESULT TWinSkinForm::WMEraseBkgnd(HDC dc, LRESULT systemAnswer) {
    if (FForm) return systemAnswer; // a form paints its own background
    RECT client{};
    GetClientRect(FHandle, &client);
    FillRect(dc, &client, FSkinData->FaceBrush.get());
    return 1;
}

void TWinSkinForm::WMStyleChanged(int which, const STYLESTRUCT& style) {
    if (which != GWL_STYLE) return;
    FStyle = style.styleNew;
    FFrame.InvalidateTitle(); // the caption's right edge depends on WS_POPUP
}

void TWinSkinForm::WMSetText() {
    // A form repaints through FrameChanged (its WindowProc); other windows get their title now.
    if (!FForm) FFrame.PaintNonClient(nullptr);
}

void TWinSkinForm::WMSetIcon() {
    FTitle.LoadIcon();
    FFrame.InvalidateTitle();
    FFrame.PaintNonClient(nullptr);
}

void TWinSkinForm::WMNCDestroy() {
    FState = TFormSkinState::Destroying;
    DetachOnDestroy();
}

LRESULT TWinSkinForm::WMCtlColor(HDC dc, bool staticControl, LRESULT programAnswer) {
    if (FForm) return programAnswer;
    // A program that colours its controls itself keeps its colours. Where it left the system's answer,
    // the dialog's labels and buttons show the skin's face colour through their background.
    const auto systemFace = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    if (programAnswer != 0 && programAnswer != systemFace) return programAnswer;
    SetBkMode(dc, TRANSPARENT);
    return staticControl ? reinterpret_cast<LRESULT>(FSkinData->FaceBrush.get()) : programAnswer;
}

bool TWinSkinForm::CallOldWndProcWithoutSystemCaption(TMessage& message) {
    // The system paints a caption only when the style has the whole of WS_CAPTION; without WS_DLGFRAME
    // there is none to paint.
    if (SystemFrameShown() || (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
        return CallOldWndProc(message);
    // Our own style messages go to nobody while the bit is taken away and put back; the program's handling
    // in between is seen as usual (and may change the style itself: only our bit goes back).
    const auto quietly = [this](const auto& change) {
        const AutoReset hiding(FHidingCaption, true, FLiveness);
        change();
    };
    std::optional<ScopedWindowStyle> hidden;
    quietly([&] { hidden.emplace(FHandle, 0, WS_DLGFRAME); });
    const bool alive = CallOldWndProc(message);
    if (alive) quietly([&] { hidden.reset(); });
    return alive;
}

void TWinSkinForm::FinishAttach() {
    if (FState == TFormSkinState::New) {
        if (IsMdiChild() && MdiChildrenMaximized()) {
            FrameChanged();
        } else if (FWindowState != TSkinWindowState::Minimized && FBorder != TBorderKind::None) {
            FState = TFormSkinState::Resizing;
            FFrame.ResizeToSkinFrame(false);
            FState = TFormSkinState::Ready;
            FFrame.UpdateWindowRegion();
        }
    }
    FState = TFormSkinState::Ready;
    if (FHoverTimer) FHoverTimer->SetEnabled(true);
}

void TWinSkinForm::WMSize(UINT kind) {
    const TSkinWindowState before = FWindowState;
    switch (kind) {
    case SIZE_RESTORED: FWindowState = TSkinWindowState::Normal; break;
    case SIZE_MINIMIZED: FWindowState = TSkinWindowState::Minimized; break;
    case SIZE_MAXIMIZED: FWindowState = TSkinWindowState::Maximized; break;
    default: break;
    }
    if (FWindowState != before) FFrame.InvalidateTitle();
    if (FWindowState == TSkinWindowState::Minimized) return;
    if (IsMdiChild() && (MdiChildrenMaximized() || FWindowState != TSkinWindowState::Normal)) return;
    if (FState == TFormSkinState::Ready || FState == TFormSkinState::Reskinning) FFrame.UpdateWindowRegion();
}

void TWinSkinForm::WMGetMinMaxInfo(MINMAXINFO& info) {
    RefreshWindowState();
    if (IsMdiChild() && FWindowState == TSkinWindowState::Normal && MdiChildrenMaximized())
        SetMdiChildrenMaximized(false);
    if (FBorder == TBorderKind::Sizeable)
        info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
}

THandled TWinSkinForm::WMNCActivate(bool active) {
    FActive = active;
    if (FHoverTimer) FHoverTimer->SetEnabled(FActive);
    if (!FActive && FControlSkins.HotControl()) {
        const TLiveness::TWatch watch = FLiveness.Watch();
        SendMouseLeaveToHotControl(); // the program's mouse-leave handler runs inside
        if (watch.Gone()) return TRUE;
    }
    if (!IsMdiChildNotNormal()) FFrame.PaintNonClient(nullptr);
    // Answered here, so the system never paints its own caption for the new state.
    return TRUE;
}

THandled TWinSkinForm::WMSysCommand(UINT command, unsigned key) {
    if (FMenuBar.ConsumesKeyMenu(command, key)) return 1;
    switch (command) {
    case SC_MINIMIZE: FWindowState = TSkinWindowState::Minimized; break;
    case SC_MAXIMIZE: FWindowState = TSkinWindowState::Maximized; break;
    case SC_RESTORE: FWindowState = TSkinWindowState::Normal; break;
    default: return std::nullopt;
    }
    FFrame.InvalidateTitle();
    return std::nullopt;
}

void TWinSkinForm::CMMenuChanged() {
    // A form's WindowProc sees the message too (the library's procedure passes it there): handled once.
    if (!FFormWindowProc) FMenuBar.MenuChanged();
}

void TWinSkinForm::HoverTimer() {
    if (FMenuBar.Tracking()) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (TNCObject* hot = FTitle.HotObject()) {
        const POINT inFrame = FFrame.ScreenToFrame(cursor);
        TNCObject* under = FTitle.ButtonAt(inFrame);
        if (!under) under = FMenuBar.ButtonAt(inFrame);
        if (under != hot) hot->MouseLeave();
    }
    if (!FForm) FControlSkins.TrackHotControl(cursor);
}

void TWinSkinForm::LayOutNonClient() {
    FTitle.CaptionButtons().LayOut();
    FMenuBar.LayOut();
}

THandled TWinSkinForm::WMNCMouseMove(POINT screen) {
    if (!FActive) return 0; // an inactive window's buttons do not light up
    const POINT point = FFrame.ScreenToFrame(screen);
    TNCObject* object = FTitle.ButtonAt(point);
    if (!object) object = FMenuBar.ButtonAt(point);
    if (object) {
        LayOutNonClient();
        object->MouseMove();
        return 0;
    }
    if (TNCObject* hot = FTitle.HotObject()) hot->MouseLeave();
    return std::nullopt;
}

THandled TWinSkinForm::WMNCLButtonDown(WPARAM& hitCode, POINT screen) {
    const POINT point = FFrame.ScreenToFrame(screen);
    if (TWinSysButton* button = FTitle.ButtonAt(point)) {
        LayOutNonClient();
        return FTitle.Press(*button);
    }
    if (TMenuBtn* item = FMenuBar.ButtonAt(point)) {
        LayOutNonClient();
        return FMenuBar.Press(*item, point);
    }
    // A maximized window is not dragged by its title.
    if (FWindowState == TSkinWindowState::Maximized && hitCode == HTCAPTION && FActive) hitCode = HTMENU;
    return std::nullopt;
}

THandled TWinSkinForm::WMNCLButtonUp(POINT screen) {
    const POINT point = FFrame.ScreenToFrame(screen);
    if (TWinSysButton* button = FTitle.ButtonAt(point)) {
        LayOutNonClient();
        return FTitle.Release(*button, screen);
    }
    // A release on a bar item is the end of its press: nothing more.
    if (FMenuBar.ButtonAt(point)) return 0;
    return std::nullopt;
}

THandled TWinSkinForm::WMNCLButtonDblClk(WPARAM& hitCode, POINT screen) {
    const POINT point = FFrame.ScreenToFrame(screen);
    if (TWinSysButton* button = FTitle.ButtonAt(point)) {
        if (FTitle.DoubleClick(*button)) return 0;
        return WMNCLButtonDown(hitCode, screen); // a second press
    }
    if (FMenuBar.ButtonAt(point)) return WMNCLButtonDown(hitCode, screen);
    FTitle.DoubleClickTitle();
    return 0;
}

} // namespace veneer
