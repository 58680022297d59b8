/*
 * Runs a form from construction to release, as a top-level window, a child or part of an MDI
 * application. The constructor registers it with Screen; InitializeForm then reads its resource,
 * fires OnCreate and shows it if it is to be visible. Border and style settings feed CreateParams,
 * so their setters recreate the window, and CreateWnd adds the icon, the menu, the MDI client and
 * any client size that was waiting for a window. Close either ends the loop in ShowModal through
 * FModalResult or asks the handlers and acts on their answer. Messages enter at WndProc, and
 * DefaultHandler picks the default procedure that suits the form style.
 */
#include "ui/controls/Form.h"

#include "ui/controls/Application.h"
#include "ui/core/FormResource.h"
#include "ui/controls/GraphicControl.h"
#include "ui/controls/MessageCracking.h"
#include "ui/controls/Screen.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

#include <algorithm>
#include <vector>

namespace veneer {

VENEER_PUBLISH(TCustomForm) {
    published.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
        .Default(bsSizeable);
    published.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    published.Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
    published.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
    published.Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState)
        .Default(wsNormal);
    published.Property("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll).Default(true);
    published.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
    published.Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth).NotStored();
    published.Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight).NotStored();
    published.Property("OldCreateOrder", &TCustomForm::FOldCreateOrder);
    published.Property("PixelsPerInch", &TCustomForm::FPixelsPerInch);
    published.Property("TextHeight", &TCustomForm::FTextHeight);
    published.Property("Menu", &TCustomForm::MenuComponent, &TCustomForm::SetMenu);
    published.Property("WindowMenu", &TCustomForm::MDIWindowMenu, &TCustomForm::SetMDIWindowMenu);
    published.Property("OnCreate", &TCustomForm::OnCreate);
    published.Property("OnDestroy", &TCustomForm::OnDestroy);
    published.Property("OnShow", &TCustomForm::OnShow);
    published.Property("OnHide", &TCustomForm::OnHide);
    published.Property("OnClose", &TCustomForm::OnClose);
    published.Property("OnCloseQuery", &TCustomForm::OnCloseQuery);
    published.Property("OnPaint", &TCustomForm::OnPaint);
    published.Property("OnActivate", &TCustomForm::OnActivate);
    published.Property("OnDeactivate", &TCustomForm::OnDeactivate);
}

VENEER_PUBLISH(TForm) {}

namespace {

// Collects just the windows that are visible and enabled, so ShowModal does not later enable one
// that was already disabled. Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TCanvas>()) {
    // A new form starts hidden, so it does not appear before its resource has been read and
    // OnCreate has run.
    StoreVisible(false);
    StoreBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    Screen->RemoveForm(this);
    // Done here and not left to the base destructor: at this point virtual calls still reach
    // TCustomForm::DestroyWnd, which detaches the menu before the window goes.
    DestroyHandle();
}

void TCustomForm::InitializeForm() {
    // Plain TForm and TCustomForm objects have no resource to read; just classes derived from them
    // do. Reading comes before DoCreate, so OnCreate finds the properties and components in place.
    if (&ClassType() != &TForm::StaticClass() && &ClassType() != &TCustomForm::StaticClass())
        ReadFormResource(*this);
    if (FFormStyle == fsMDIChild) StoreVisible(true); // an MDI child appears as it is made
    DoCreate();
    if (Visible()) Show();
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    Realign();
}

void TCustomForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
    if (value == FBorderIcons) return;
    FBorderIcons = value;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
    if (value == FFormStyle) return;
    FFormStyle = value;
    RecreateWnd();
}

void TCustomForm::SetWindowState(TWindowState value) {
    if (value == FWindowState) return;
    FWindowState = value;
    // A hidden window just records the state, because ShowWindow would make it appear.
    // SetWindowVisible applies the stored state when the form is shown.
    if (FHandle && IsWindowVisible(FHandle))
        ShowWindow(FHandle, value == wsMaximized   ? SW_MAXIMIZE
                            : value == wsMinimized ? SW_MINIMIZE
                                                   : SW_RESTORE);
}

void TCustomForm::SetAutoScroll(bool value) {
    FAutoScroll = value;
}

// Gives the space the frame takes, as a width in right and a height in bottom; left and top are 0.
// A window of 320 by 240 with a client area of 304 by 201 gives 16 and 39.
RECT TCustomForm::FrameSize() const {
    if (FHandle) {
        RECT window, client;
        GetWindowRect(FHandle, &window);
        GetClientRect(FHandle, &client);
        return {0, 0, (window.right - window.left) - client.right,
                (window.bottom - window.top) - client.bottom};
    }
    // No window yet: the frame its styles will give it.
    TCreateParams params;
    // CreateParams is not const, hence the cast. It throws for an MDI child when the main form is
    // not an MDI form, and that exception passes through here.
    const_cast<TCustomForm*>(this)->CreateParams(params);
    RECT frame{0, 0, 0, 0};
    // Growing an empty rectangle leaves the frame alone: a result of -8, -31, 8, 8 means 16 across
    // and 39 down.
    AdjustWindowRectEx(&frame, params.Style, FWindowMenu != nullptr, params.ExStyle);
    return {0, 0, frame.right - frame.left, frame.bottom - frame.top};
}

RECT TCustomForm::ClientRect() const {
    if (FHandle) return TWinControl::ClientRect();
    const RECT frame = FrameSize();
    // A client size that was asked for wins over one worked out from the window size. Otherwise a
    // width of 320 with a frame of 16 gives 304, and a window smaller than its frame gives 0
    // instead of a negative size.
    const int width = FPendingClientWidth >= 0 ? FPendingClientWidth : std::max<int>(0, FWidth - frame.right);
    const int height =
        FPendingClientHeight >= 0 ? FPendingClientHeight : std::max<int>(0, FHeight - frame.bottom);
    return {0, 0, width, height};
}

void TCustomForm::SetClientWidth(int value) {
    if (FHandle) {
        TWinControl::SetClientWidth(value);
        return;
    }
    // Before the window exists its frame can just be estimated, so the requested size is kept for
    // ApplyPendingClientSize and the bounds hold the estimate until then.
    FPendingClientWidth = value;
    StoreBounds(FLeft, FTop, value + FrameSize().right, FHeight);
}

void TCustomForm::SetClientHeight(int value) {
    if (FHandle) {
        TWinControl::SetClientHeight(value);
        return;
    }
    FPendingClientHeight = value;
    StoreBounds(FLeft, FTop, FWidth, value + FrameSize().bottom);
}

void TCustomForm::ApplyPendingClientSize() {
    // Both values are taken and reset to -1, meaning none, so that recreating the window later
    // does not bring back an old size. Zero is a real request, hence the test for >= 0.
    const int width = std::exchange(FPendingClientWidth, -1);
    const int height = std::exchange(FPendingClientHeight, -1);
    if (width >= 0) TWinControl::SetClientWidth(width);
    if (height >= 0) TWinControl::SetClientHeight(height);
}

void TCustomForm::SetWindowMenu(HMENU menu) {
    FWindowMenu = menu;
    // An MDI frame sets its menu together with the MDI client, and an MDI child gets no menu bar
    // of its own. Without a window the handle is just stored, and CreateWnd attaches it.
    if (FClientHandle)
        SetMDIFrameMenu();
    else if (FHandle && FFormStyle != fsMDIChild)
        ::SetMenu(FHandle, menu);
    Perform(CM_MENUCHANGED);
}

void TCustomForm::SetMenu(TComponent* menu) {
    if (menu == FMenu) return;
    // The type is checked before anything changes, so a refused component leaves the present menu
    // in place. A null menu passes and removes the menu.
    auto* link = dynamic_cast<TFormMenuLink*>(menu);
    if (menu && !link)
        throw EInvalidOperation("a " + menu->ClassName() + " cannot be the main menu of form " + Name());
    if (FMenu) {
        RemoveFreeNotification(FMenu);
        // FMenuLink is cleared before the old menu is told, so the form no longer refers to it
        // during that call.
        std::exchange(FMenuLink, nullptr)->FormChanged(nullptr);
    }
    FMenu = menu;
    FMenuLink = link;
    if (FMenu) {
        FreeNotification(FMenu);
        FMenuLink->FormChanged(this);
    }
    SetWindowMenu(FMenuLink ? FMenuLink->MenuHandle() : nullptr);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // The menu is being removed, so its pointers are dropped without calling FormChanged on it.
    // When the form itself is being destroyed the window's menu is left alone.
    if (operation == opRemove && component == FMenu) {
        FMenu = nullptr;
        FMenuLink = nullptr;
        if (!ComponentState().Contains(csDestroying)) SetWindowMenu(nullptr);
    }
    if (operation == opRemove && component == FMDIWindowMenu) {
        FMDIWindowMenu = nullptr;
        FMDIWindowMenuLink = nullptr;
        if (FClientHandle && !ComponentState().Contains(csDestroying)) SetMDIFrameMenu();
    }
}

void TCustomForm::SetIcon(HICON icon) {
    // The form keeps a copy, so the caller still owns the icon it passed in.
    FIcon.reset(icon ? CopyIcon(icon) : nullptr);
    Perform(CM_ICONCHANGED);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    // The form cannot be its own active control: WMSetFocus would then send the focus back to the
    // form instead of passing it on.
    if (control == this) control = nullptr;
    FActiveControl = control;
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // Removes the styles the base class sets for a child control. Without WS_VISIBLE the window is
    // created hidden, which leaves time for placement and OnShow before SetWindowVisible shows it.
    params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP | WS_VISIBLE | WS_DISABLED);
    params.Style |= WS_CLIPCHILDREN;
    params.Menu = nullptr;
    params.WindowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);

    const bool tool = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
    switch (FBorderStyle) {
    case bsNone: params.Style |= WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
        params.Style |= WS_POPUP | WS_CAPTION;
        params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    }
    if (tool) params.ExStyle |= WS_EX_TOOLWINDOW;
    // Borderless forms get no title bar buttons, and dialogs and tool windows get no minimize or
    // maximize box. A bsDialog form with all four icons ends up with the system menu and the help
    // button.
    if (FBorderStyle != bsNone) {
        if (FBorderIcons.Contains(biSystemMenu)) params.Style |= WS_SYSMENU;
        if (FBorderStyle != bsDialog && !tool) {
            if (FBorderIcons.Contains(biMinimize)) params.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
        }
        if (FBorderStyle == bsDialog && FBorderIcons.Contains(biHelp)) params.ExStyle |= WS_EX_CONTEXTHELP;
    }

    if (FFormStyle == fsMDIChild) {
        // The parent of an MDI child is the main form's client window, so the main form must exist
        // and be an fsMDIForm by now.
        TCustomForm* frame = Application ? Application->MainForm() : nullptr;
        if (!frame || frame->FormStyle() != fsMDIForm)
            throw EInvalidOperation("cannot create form " + Name() + ": no MDI parent form is active");
        params.WndParent = frame->ClientHandle();
        params.Style |= WS_CHILD | WS_CLIPSIBLINGS;
        params.ExStyle |= WS_EX_MDICHILD;
    } else if (ParentWindow()) {
        params.WndParent = ParentWindow();
        // WS_POPUP and WS_CHILD exclude each other, so the popup style that bsNone and bsDialog
        // set above has to go.
        params.Style = (params.Style & ~WS_POPUP) | WS_CHILD;
    } else {
        // Like the platform's forms, owned by the application's hidden window.
        params.WndParent = Application ? Application->Handle() : nullptr;
        if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
    }

    // CW_USEDEFAULT leaves the choice to Windows; poDefault hands over both position and size, the
    // other two just one of them.
    if (FPosition == poDefault || FPosition == poDefaultPosOnly) params.X = params.Y = CW_USEDEFAULT;
    if (FPosition == poDefault || FPosition == poDefaultSizeOnly)
        params.Width = params.Height = CW_USEDEFAULT;
}

void TCustomForm::CreateWnd() {
    TWinControl::CreateWnd();
    if (FIcon) Perform(CM_ICONCHANGED);
    // CreateParams left the menu out, so it is attached once the window exists.
    if (FWindowMenu && FFormStyle != fsMDIChild) ::SetMenu(FHandle, FWindowMenu);
    if (FFormStyle == fsMDIForm) {
        // The second field is the id of the first MDI child; Windows counts up from it for the
        // others, so menu commands must not use ids in that range.
        CLIENTCREATESTRUCT client{MDIWindowMenuHandle(), 0xFF00};
        FClientHandle = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                            WS_VSCROLL | WS_HSCROLL,
                                        0, 0, 0, 0, FHandle, nullptr, GetModuleHandleW(nullptr), &client);
        if (!FClientHandle) throw Exception("cannot create the MDI client window of " + Name());
        // WMSize can resize the client window just after FClientHandle is set, so the first fit is
        // made here. The base ClientRect is called by name to get the form's own client area.
        RECT client_rect = TWinControl::ClientRect();
        MoveWindow(FClientHandle, 0, 0, client_rect.right, client_rect.bottom, TRUE);
        if (FWindowMenu) SetMDIFrameMenu();
    }
    // Has to follow the menu, because a menu bar takes its height out of the client area and a
    // size applied earlier would end up too small. The bounds are updated last, after the final
    // resize.
    ApplyPendingClientSize();
    UpdateBounds();
}

void TCustomForm::DestroyWnd() {
    FClientHandle = nullptr; // a child of the form's window: goes with it
    // DestroyWindow would destroy the menu bar, which its menu owns.
    if (FHandle && FWindowMenu && FFormStyle != fsMDIChild) ::SetMenu(FHandle, nullptr);
    TWinControl::DestroyWnd();
}

void TCustomForm::PlaceOnFirstShow() {
    // The exchange returns the old flag, so a form is placed once and later shows leave it where
    // the user moved it.
    if (std::exchange(FPlaced, true)) return;
    // The whole screen is the area for poScreenCenter, and also the fallback when the main or
    // owner form is absent, is this form or has no window.
    RECT area{0, 0, Screen->Width(), Screen->Height()};
    switch (FPosition) {
    case poDesktopCenter: SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        auto* center = FPosition == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner())
                                                      : (Application ? Application->MainForm() : nullptr);
        if (center && center != this && center->HandleAllocated()) GetWindowRect(center->Handle(), &area);
        break;
    }
    case poScreenCenter: break;
    default: return;
    }
    // Half of the spare room goes on each side: on a 1920 by 1080 area a 320 by 240 form is put at
    // 800, 420.
    SetBounds(area.left + (area.right - area.left - FWidth) / 2,
              area.top + (area.bottom - area.top - FHeight) / 2, FWidth, FHeight);
}

void TCustomForm::SetWindowVisible(bool show) {
    if (!show) {
        DoHide();
        if (FHandle) ShowWindow(FHandle, SW_HIDE);
        return;
    }
    // Placement comes before OnShow and the window appears after both, so the handler can still
    // adjust the form without the user seeing it move.
    PlaceOnFirstShow();
    DoShow();
    if (!FHandle) return; // OnShow may have freed the window
    int command = SW_SHOWNORMAL;
    if (FWindowState == wsMaximized) command = SW_SHOWMAXIMIZED;
    if (FWindowState == wsMinimized) command = SW_SHOWMINIMIZED;
    ShowWindow(FHandle, command);
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TCustomForm::Show() {
    SetVisible(true);
    // Raises the form even when it was visible already and covered by another window.
    if (FHandle) SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

TModalResult TCustomForm::ShowModal() {
    // A form that is already visible, disabled or running modally is refused before any window has
    // been touched.
    if (Visible() || !Enabled() || FModal) throw EInvalidOperation("cannot make a visible window modal");
    // Every other enabled window of this thread is disabled while the form is up.
    std::vector<HWND> disabled;
    // Must run before Show: this form is still hidden, so it is not collected and stays enabled.
    EnumThreadWindows(GetCurrentThreadId(), &CollectEnabledWindow, reinterpret_cast<LPARAM>(&disabled));
    for (HWND window : disabled)
        EnableWindow(window, FALSE);
    // Undoes the disabling however ShowModal is left, including by an exception from a handler. It
    // is declared after the list, so it is destroyed while the list still exists. A window may
    // have been destroyed in the meantime, hence the IsWindow test.
    struct Restore {
        TCustomForm& Form;
        std::vector<HWND>& Windows;
        ~Restore() {
            for (HWND window : Windows)
                if (IsWindow(window)) EnableWindow(window, TRUE);
            Form.FModal = false;
        }
    } restore{*this, disabled};

    // Both are set before Show, because OnShow may already call Close or set a result. A result
    // left from an earlier run would end the loop after its first message.
    FModal = true;
    FModalResult = mrNone;
    Show();
    while (true) {
        if (!Application) throw EInvalidOperation("ShowModal needs an application object");
        Application->HandleMessage();
        // When the application is ending, the dialog counts as cancelled whatever result it had.
        if (Application->Terminated()) FModalResult = mrCancel;
        if (FModalResult == mrNone) continue;
        TCloseAction action = caHide;
        DoClose(action);
        // OnClose can refuse by setting caNone; the result is then cleared and the loop goes on. A
        // refusal is ignored while the application is terminating, or the loop would hold it up.
        if (action == caNone && !Application->Terminated()) {
            FModalResult = mrNone;
            continue;
        }
        break;
    }
    // Copied before Hide, because OnHide runs there and could change FModalResult.
    const TModalResult result = FModalResult;
    Hide();
    return result;
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
    // A modal form just records the result; the loop in ShowModal sees it, calls DoClose and hides
    // the form.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    // An MDI child is minimized by default if it has that button and otherwise stays open. OnClose
    // can choose another action.
    if (FFormStyle == fsMDIChild) action = FBorderIcons.Contains(biMinimize) ? caMinimize : caNone;
    DoClose(action);
    if (action == caNone) return;
    // Closing the main form ends the application, whichever action other than caNone was chosen.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    default: break;
    }
}

void TCustomForm::Release() {
    // Posted instead of deleting here, so a handler of this form that calls Release can return
    // before CMRelease deletes the object.
    PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::Paint() {
    if (OnPaint) OnPaint(this);
}

void TCustomForm::PaintWindow(HDC dc) {
    PaintOnCanvas(*FCanvas, dc, [this] { Paint(); });
}

void TCustomForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE: WMClose(message); return;
    case WM_ACTIVATE: WMActivate(message); return;
    case WM_SETFOCUS: WMSetFocus(message); return;
    case WM_SIZE: WMSize(message); return;
    case CM_DIALOGKEY: CMDialogKey(message); return;
    case CM_RELEASE: CMRelease(message); return;
    case CM_ICONCHANGED: CMIconChanged(message); return;
    case WM_MDIACTIVATE: WMMDIActivate(message); return;
    case WM_COMMAND:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_INITMENUPOPUP:
        // The menu gets these messages first, since it handles its own commands and item drawing.
        // Those it does not claim go on to the controls through the base class.
        if (FMenuLink && FMenuLink->FormMenuMessage(message)) return;
        TWinControl::WndProc(message);
        return;
    default: TWinControl::WndProc(message); return;
    }
}

// MDI frames and children need their own default procedures, which carry out MDI activation, menu
// and sizing work that DefWindowProc does not know about.
void TCustomForm::DefaultHandler(TMessage& message) {
    if (FHandle && FFormStyle == fsMDIForm) {
        message.Result = DefFrameProcW(FHandle, FClientHandle, message.Msg, message.WParam, message.LParam);
        return;
    }
    if (FHandle && FFormStyle == fsMDIChild) {
        message.Result = DefMDIChildProcW(FHandle, message.Msg, message.WParam, message.LParam);
        return;
    }
    TWinControl::DefaultHandler(message);
}

void TCustomForm::WMClose(TMessage& message) {
    // The message is not passed on: the default handling of WM_CLOSE destroys the window, even if
    // Close had been refused or had chosen to hide it.
    Close();
    message.Result = 0;
}

void TCustomForm::WMActivate(TMessage& message) {
    // The default handling puts the focus on the form itself, so it has to run before the focus is
    // moved to the active control.
    DefaultHandler(message);
    FActive = LOWORD(message.WParam) != WA_INACTIVE;
    if (FActive) {
        Screen->SetActiveForm(this);
        if (FActiveControl && FActiveControl->CanFocus() && FActiveControl->HandleAllocated())
            ::SetFocus(FActiveControl->Handle());
        if (OnActivate) OnActivate(this);
    } else {
        // Clears the entry just if it still names this form, so that a form activated in the
        // meantime is not lost.
        if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
        if (OnDeactivate) OnDeactivate(this);
    }
}

void TCustomForm::WMSetFocus(TMessage& message) {
    // A form holds the focus itself just when it has no active control that can take it.
    if (FActiveControl && FActiveControl->CanFocus() && FActiveControl->HandleAllocated()) {
        ::SetFocus(FActiveControl->Handle());
        return;
    }
    TWinControl::WndProc(message);
}

void TCustomForm::WMSize(TMessage& message) {
    // Keeps WindowState in step with what the user does through the title bar. The field is set
    // directly, because SetWindowState would call ShowWindow again.
    switch (message.WParam) {
    case SIZE_MINIMIZED: FWindowState = wsMinimized; break;
    case SIZE_MAXIMIZED: FWindowState = wsMaximized; break;
    case SIZE_RESTORED: FWindowState = wsNormal; break;
    default: break;
    }
    if (FClientHandle) {
        // The MDI client fills the client area (DefFrameProc does so too; done here for any frame).
        const SIZE client = SizeFromLParam(message.LParam);
        MoveWindow(FClientHandle, 0, 0, client.cx, client.cy, TRUE);
    }
    TWinControl::WndProc(message);
}

void TCustomForm::CMDialogKey(TMessage& message) {
    // GetKeyState is negative while a key is down. Tab alone therefore moves forward and Shift+Tab
    // backward, while Ctrl+Tab falls through to the broadcast.
    if (message.WParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
        SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
        message.Result = 1;
        return;
    }
    Broadcast(message); // a default or cancel button answers Enter and Escape
}

void TCustomForm::CMRelease(TMessage&) {
    if (OnDestroy) OnDestroy(this);
    delete this; // nothing of the form is touched after this
}

void TCustomForm::CMIconChanged(TMessage&) {
    if (!FHandle) return;
    // A form without its own icon gets the system's application icon, so SetIcon with null
    // restores the default.
    HICON icon = FIcon ? FIcon.get() : LoadIconW(nullptr, IDI_APPLICATION);
    SendMessageW(FHandle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(FHandle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

} // namespace veneer
