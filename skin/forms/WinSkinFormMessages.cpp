// The form skin's two levels of interception: SkinWndProc, the window procedure (three stages), and
// FormWindowProc, the form's WindowProc; and the handlers of the life-cycle and window-state messages.
#include "skin/data/SkinData.h"
#include "skin/captions/NCObject.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/manager/SkinManager.h"
#include "skin/manager/SkinMessages.h"
#include "skin/menus/MenuFilterHook.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/controls/Form.h"
#include "ui/controls/Messages.h"
#include "ui/controls/ScopedWindowStyle.h"
#include "ui/core/AutoReset.h"
#include "ui/core/Timer.h"

#include <windowsx.h>

namespace veneer {

namespace {

// Undocumented messages with which the system draws a caption and frame of its own (Windows sends them
// from DefWindowProc on themed systems); a skinned frame swallows them.
constexpr UINT WM_NCUAHDRAWCAPTION = 0x00AE;
constexpr UINT WM_NCUAHDRAWFRAME = 0x00AF;

} // namespace

void TWinSkinForm::CallOldWndProc(TMessage& message) {
    message.Result = CallWindowProcW(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

// Stage 1: every message, whatever the skin settings.
void TWinSkinForm::SkinWndProc(TMessage& message) {
    const TBusyScope busy(*this);
    switch (message.Msg) {
    case WM_ERASEBKGND:
        CallOldWndProc(message);
        if (!FForm) {
            RECT client{};
            GetClientRect(FHandle, &client);
            FillRect(reinterpret_cast<HDC>(message.WParam), &client, FSkinData->FaceBrush.get());
            message.Result = 1;
        }
        return;
    case WM_STYLECHANGED:
        if (static_cast<int>(message.WParam) == GWL_STYLE && !FKeepingStyle) {
            FStyle = reinterpret_cast<const STYLESTRUCT*>(message.LParam)->styleNew;
            FFramePicture.InvalidateTitle(); // the caption's right edge depends on WS_POPUP
        }
        CallOldWndProc(message);
        return;
    case WM_NCDESTROY: {
        State = TFormSkinState::Destroying;
        const WNDPROC previous = FOldWndProc;
        DetachOnDestroy();
        message.Result = CallWindowProcW(previous, FHandle, message.Msg, message.WParam, message.LParam);
        State = TFormSkinState::Dead; // the manager frees this object later
        return;
    }
    case WM_CTLCOLORBTN:
        CallOldWndProc(message);
        if (!FForm) SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
        return;
    case WM_CTLCOLORSTATIC:
        CallOldWndProc(message);
        if (!FForm) {
            SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
            message.Result = reinterpret_cast<LRESULT>(FSkinData->FaceBrush.get());
        }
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
    case WM_SIZE: WMSize(message); return;
    case WM_ACTIVATE:
    case WM_NCACTIVATE: FActive = static_cast<unsigned char>(message.WParam & 0xFF); break;
    case WM_GETMINMAXINFO: WMGetMinMaxInfo(message); return;
    case WM_WINDOWPOSCHANGED:
        RefreshWindowState();
        CallOldWndProc(message);
        return;
    case WM_COMMAND: WMCommand(message); return;
    case WM_SYSCOMMAND: WMSysCommand(message); return;
    case WM_SKINFINISH: FinishAttach(); return;
    case CM_MENUCHANGED: CMMenuChanged(message); return;
    case WM_MENUSELECT: MenuSelectChanged(message.WParam, message.LParam); break; // sent, not queued
    case WM_SETTEXT:
    case WM_SETICON:
        CallWithoutSystemCaption(message);
        if (message.Msg == WM_SETICON) {
            LoadFormIcon();
            FFramePicture.InvalidateTitle();
        }
        // A form repaints through FrameChanged (its WindowProc); other windows get their title now.
        if (!FForm || message.Msg == WM_SETICON) PaintNonClient(nullptr);
        return;
    case WM_NCUAHDRAWCAPTION:
    case WM_NCUAHDRAWFRAME: message.Result = 0; return;
    default: break;
    }
    FrameMessage(message);
}

// Stage 3: the non-client messages, while the skinned frame is on show.
void TWinSkinForm::FrameMessage(TMessage& message) {
    if (State == TFormSkinState::New || WindowState == TSkinWindowState::Minimized || IsMdiChildNotNormal()) {
        CallOldWndProc(message);
        return;
    }
    switch (message.Msg) {
    case WM_NCCALCSIZE: WMNCCalcSize(message); return;
    case WM_NCHITTEST: WMNCHitTest(message); return;
    case WM_NCPAINT: WMNCPaint(message); return;
    case WM_NCACTIVATE: WMNCActivate(message); return;
    case WM_NCMOUSEMOVE: WMNCMouseMove(message); return;
    case WM_NCLBUTTONDOWN: WMNCLButtonDown(message); return;
    case WM_NCLBUTTONUP: WMNCLButtonUp(message); return;
    case WM_NCLBUTTONDBLCLK: WMNCLButtonDblClk(message); return;
    case WM_NCRBUTTONDOWN: WMNCRButtonDown(message); return;
    case WM_DRAWITEM:
        if (!WMDrawItem(message)) CallOldWndProc(message);
        return;
    case WM_MEASUREITEM:
        if (!WMMeasureItem(message)) CallOldWndProc(message);
        return;
    case WM_SKINNCPAINT: PaintNonClient(nullptr); return;
    default: CallOldWndProc(message); return;
    }
}

void TWinSkinForm::FormWindowProc(TMessage& message) {
    const TBusyScope busy(*this);
    switch (message.Msg) {
    case WM_SETTEXT:
        FOldFormWndProc(message);
        FrameChanged(); // the frame is measured and painted again with the new caption
        return;
    case WM_SKINREFRESH:
        LoadFrameMetrics(); // the skin data may hold another skin than the one measured
        ApplySkin();
        return;
    case CM_DIALOGCHAR: CMDialogChar(message); return;
    case CM_MENUCHANGED: // the component library tells its form here, not through the window
        FOldFormWndProc(message);
        MenuBarMenuChanged();
        return;
    default: FOldFormWndProc(message); return;
    }
}

void TWinSkinForm::CallWithoutSystemCaption(TMessage& message) {
    // Wine (like Windows) paints its own caption straight away on WM_SETTEXT and WM_SETICON when the
    // style has the whole of WS_CAPTION, which owned windows keep. Without WS_DLGFRAME for the length of
    // the default handling there is no caption to paint.
    const LONG_PTR style = GetWindowLongPtrW(FHandle, GWL_STYLE);
    if ((style & WS_CAPTION) != WS_CAPTION) {
        CallOldWndProc(message);
        return;
    }
    AutoReset keepingStyle(FKeepingStyle, true);
    ScopedWindowStyle withoutCaption(FHandle, 0, WS_DLGFRAME);
    CallOldWndProc(message);
}

void TWinSkinForm::FinishAttach() {
    if (State == TFormSkinState::New) {
        if (IsMdiChild() && SkinManager && SkinManager->FMdiChildMaximized) {
            SetSystemCaption(true);
            FrameChanged();
        } else if (WindowState != TSkinWindowState::Minimized && BorderKind != TBorderKind::None) {
            State = TFormSkinState::Resizing;
            ResizeToSkinFrame(false);
            State = TFormSkinState::Ready;
            UpdateWindowRegion();
        }
    }
    State = TFormSkinState::Ready;
    if (FHoverTimer) FHoverTimer->SetEnabled(true);
}

void TWinSkinForm::WMSize(TMessage& message) {
    CallOldWndProc(message);
    const TSkinWindowState before = WindowState;
    switch (message.WParam) {
    case SIZE_RESTORED: WindowState = TSkinWindowState::Normal; break;
    case SIZE_MINIMIZED: WindowState = TSkinWindowState::Minimized; break;
    case SIZE_MAXIMIZED: WindowState = TSkinWindowState::Maximized; break;
    default: break;
    }
    if (WindowState != before) FFramePicture.InvalidateTitle();
    if (WindowState == TSkinWindowState::Minimized) return;
    if (IsMdiChild() &&
        ((SkinManager && SkinManager->FMdiChildMaximized) || WindowState != TSkinWindowState::Normal))
        return;
    if (State == TFormSkinState::Ready || State == TFormSkinState::Reskinning) UpdateWindowRegion();
}

void TWinSkinForm::WMGetMinMaxInfo(TMessage& message) {
    CallOldWndProc(message);
    RefreshWindowState();
    if (WindowState == TSkinWindowState::Minimized) {
        SetSystemCaption(true);
    } else if (IsMdiChild()) {
        if (WindowState == TSkinWindowState::Normal) {
            if (SkinManager && SkinManager->FMdiChildMaximized) SkinManager->SetMdiChildMaximized(false);
            SetSystemCaption(false);
        } else if (WindowState == TSkinWindowState::Maximized) {
            SetSystemCaption(true);
        }
    } else {
        // Strips the system caption again whenever the size limits are asked: the form's own style
        // changes come back this way.
        SetSystemCaption(false);
    }
    if (BorderKind == TBorderKind::Sizeable) {
        auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
        info->ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
    }
}

void TWinSkinForm::WMNCActivate(TMessage& message) {
    FActive = static_cast<unsigned char>(message.WParam & 0xFF);
    if (FHoverTimer) FHoverTimer->SetEnabled(FActive != 0);
    if (FActive == 0 && FHotControl) SendMouseLeaveToHotControl();
    if (!IsMdiChildNotNormal()) PaintNonClient(nullptr);
    // Answered here, so the system never paints its own caption for the new state.
    message.Result = 1;
}

void TWinSkinForm::WMSysCommand(TMessage& message) {
    if (MenuBarConsumesKeyMenu(message)) return;
    const UINT command = static_cast<UINT>(message.WParam & 0xFFF0);
    bool sizeCommand = true;
    switch (command) {
    case SC_MINIMIZE:
        WindowState = TSkinWindowState::Minimized;
        if (IsMdiChild()) SetSystemCaption(true);
        break;
    case SC_MAXIMIZE: WindowState = TSkinWindowState::Maximized; break;
    case SC_RESTORE:
        WindowState = TSkinWindowState::Normal;
        if (IsMdiChild()) SetSystemCaption(false);
        break;
    default: sizeCommand = false; break;
    }
    if (!sizeCommand) {
        CallOldWndProc(message);
        return;
    }
    FFramePicture.InvalidateTitle();
    // Wine's DefWindowProc ignores SC_MINIMIZE and SC_MAXIMIZE unless the style has the system menu and
    // the box: the bits the window had come back for the length of the call.
    LONG_PTR boxes = 0;
    if (FStyleFlags & StyleFlag::SysMenu) boxes |= WS_SYSMENU;
    if (FStyleFlags & StyleFlag::MinBox) boxes |= WS_MINIMIZEBOX;
    if (FStyleFlags & StyleFlag::MaxBox) boxes |= WS_MAXIMIZEBOX;
    const LONG_PTR style = GetWindowLongPtrW(FHandle, GWL_STYLE);
    if ((style & boxes) == boxes) {
        CallOldWndProc(message);
        return;
    }
    AutoReset keepingStyle(FKeepingStyle, true);
    // The handling may change the style itself (a restored MDI child): only our bits go back.
    ScopedWindowStyle withBoxes(FHandle, boxes, 0);
    CallOldWndProc(message);
}

void TWinSkinForm::CMMenuChanged(TMessage& message) {
    {
        AutoReset noFramePainting(FSkinData->NCPaintEnabled, false);
        CallOldWndProc(message);
    }
    // A form's WindowProc sees the message too (the library's procedure passes it there): handled once.
    if (!FOldFormWndProc) MenuBarMenuChanged();
}

void TWinSkinForm::HoverTimer() {
    if (FMenuTracking) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (FHotObject) {
        const POINT inFrame = ScreenToFrame(cursor.x, cursor.y);
        TNCObject* under = HitTestButtons(inFrame);
        if (!under) under = MenuButtonAt(FMenuBar, inFrame);
        if (under != FHotObject && FHotObject) FHotObject->MouseLeave();
    }
    if (!FForm && FHotControl && CursorOutsideHotControl(cursor)) SendMouseLeaveToHotControl();
}

POINT TWinSkinForm::ScreenToFrame(int screenX, int screenY) const {
    POINT point{static_cast<short>(screenX), static_cast<short>(screenY)};
    ScreenToClient(FHandle, &point);
    if (WindowState != TSkinWindowState::Minimized) {
        point.x += FBorderLeft;
        point.y += FTitleHeight + FMenuBarHeight;
    }
    return point;
}

} // namespace veneer
