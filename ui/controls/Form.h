// TCustomForm / TForm: a top-level window whose Win32 class name is the C++ class name ("TForm1"),
// read from its form description resource. Border, caption icons, MDI and stay-on-top styles,
// position, window state, client size, Show / ShowModal / Close, and the main-menu slot that the
// menus layer fills.
#pragma once

#include "ui/controls/ControlErrors.h"
#include "ui/controls/FormMenu.h"
#include "ui/controls/WinControl.h"

#include <memory>

namespace veneer {

class TCanvas;
class TMainMenu; // ui/menus

class TCustomForm : public TWinControl {
    VENEER_CLASS(TCustomForm, TWinControl)
public:
    // An empty form. CreateForm<T> (or TApplication::CreateForm) also reads its description.
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // Reads the form description resource named after the class (upper case, RCDATA) into this form,
    // then runs OnCreate. A form of class TForm itself has no description. Raises EResNotFound when
    // the resource is missing and EReadError / EParserError when it cannot be read.
    void InitializeForm();

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState value);
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }

    RECT ClientRect() const override;
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;

    // The main menu (a TMainMenu of the menus layer): its menu bar is on the window, its commands,
    // owner-draw and drop-down messages go to it. SetMenu raises EInvalidOperation for a component
    // that is not a main menu.
    TMainMenu* Menu() const { return FMenuLink ? FMenuLink->MainMenu() : nullptr; }
    TComponent* MenuComponent() const { return FMenu; }
    void SetMenu(TComponent* menu);
    HMENU WindowMenu() const { return FWindowMenu; }
    // Puts menu on the window (now, or when the window is made) and tells the form (CM_MENUCHANGED).
    // The main menu calls it when its menu bar changes.
    void SetWindowMenu(HMENU menu);

    // The icon of the caption and task bar: a copy of icon (nullptr: the default application icon).
    HICON Icon() const { return FIcon.get(); }
    void SetIcon(HICON icon);

    // The MDI client window of an fsMDIForm, or nullptr.
    HWND ClientHandle() const { return FClientHandle; }
    // MDI frame (fsMDIForm): its children, in the client's window order (the active one first); the
    // arrangement commands go to the client; an index out of range raises EListError.
    TCustomForm* ActiveMDIChild() const;
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int index) const;
    void Tile();
    void Cascade();
    void ArrangeIcons();
    void Next();
    void Previous();
    // The menu item (a TMenuItem) whose drop-down lists the children; raises EInvalidOperation for a
    // component that is not a menu item.
    TComponent* MDIWindowMenu() const { return FMDIWindowMenu; }
    void SetMDIWindowMenu(TComponent* item);

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    bool Active() const { return FActive; }
    TCanvas* Canvas() const { return FCanvas.get(); }

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    bool IsModal() const { return FModal; }

    void Show();
    // Shows the form, disables the other windows of the program and runs the message loop until
    // ModalResult is set (Close sets mrCancel). Raises EInvalidOperation for a form already visible.
    TModalResult ShowModal();
    // Asks OnCloseQuery, then OnClose decides: hide (the default), minimize, free or nothing. Closing
    // the main form ends the application.
    void Close();
    virtual bool CloseQuery();
    // Frees the form once the messages already queued for it have been handled.
    void Release();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnPaint;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    bool IsTopLevelWindow() const override { return true; }
    void SetWindowVisible(bool show) override;
    void PaintWindow(HDC dc) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual void Paint();

    void WMClose(TMessage& message);
    void WMActivate(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMSize(TMessage& message);
    void CMDialogKey(TMessage& message);
    void CMRelease(TMessage& message);
    void CMIconChanged(TMessage& message);
    void WMMDIActivate(TMessage& message);

private:
    void CreateWindowHandle(const TCreateParams& params) override;
    void DestroyWindowHandle() override;
    // The MDI frame this child lives in, or nullptr.
    TCustomForm* MDIFrame() const;
    // The frame's menu bar and window menu go to its client, which puts them on the frame.
    void SetMDIFrameMenu();
    HMENU MDIWindowMenuHandle() const;
    RECT FrameSize() const; // window size minus client size for the current styles
    void ApplyPendingClientSize();
    void PlaceOnFirstShow();

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    bool FAutoScroll = true;
    bool FKeyPreview = false;
    bool FOldCreateOrder = false; // kept for form descriptions that store them
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    int FPendingClientWidth = -1; // client size asked for before the window existed
    int FPendingClientHeight = -1;
    bool FPlaced = false;
    TComponent* FMenu = nullptr;
    TFormMenuLink* FMenuLink = nullptr; // the same object as FMenu
    HMENU FWindowMenu = nullptr;
    ScopedIcon FIcon;
    HWND FClientHandle = nullptr;
    TComponent* FMDIWindowMenu = nullptr;
    TFormMenuItemLink* FMDIWindowMenuLink = nullptr; // the same object as FMDIWindowMenu
    TWinControl* FActiveControl = nullptr;
    bool FActive = false;
    std::unique_ptr<TCanvas> FCanvas;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
};

class TForm : public TCustomForm {
    VENEER_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
};

// Creates a form of class T owned by owner and initialises it from its description (InitializeForm).
// If reading fails the form is freed and the error goes on to the caller.
template <class T> T* CreateForm(TComponent* owner) {
    std::unique_ptr<T> form(new T(owner));
    form->InitializeForm();
    return form.release();
}

} // namespace veneer
