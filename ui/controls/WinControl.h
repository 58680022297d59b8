// TWinControl: a control with a real window of its own Win32 class, created on first use of Handle.
// Its window procedure goes WindowProc -> WndProc -> DefaultHandler -> the class's original procedure.
// A control over a system class (BUTTON, EDIT, ...) is a short subclass: CreateParams calls
// CreateSubClass(params, L"BUTTON") and adds its styles.
#pragma once

#include "ui/controls/Control.h"
#include "ui/graphics/GdiHandles.h"

#include <string>
#include <vector>

namespace veneer {

// What CreateWnd hands to CreateWindowEx. WindowClass is the template for registering the window
// class named WinClassName (its own lpszClassName is ignored); its lpfnWndProc becomes the procedure
// that default handling calls.
struct TCreateParams {
    std::wstring Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
    HMENU Menu = nullptr; // a child's control id, a top-level window's menu
    void* Param = nullptr;
    WNDCLASSEXW WindowClass{};
    std::wstring WinClassName;
};

class TWinControl : public TControl {
    VENEER_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* owner);
    // Destroys the window, then every child control: children go with their parent, as their windows
    // do, so a control that has a parent must have been allocated with new.
    ~TWinControl() override;

    // The window, created (with those of the parents before it) on first use.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    // Destroys the window (children's first), keeping the control; the next Handle makes a new one.
    void DestroyHandle();
    // Makes the window again, for changes that only a new window can show (border, style).
    void RecreateWnd();
    // A window not of the library to sit in when the control has no Parent.
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND parent);

    // The control whose window this is, or nullptr for a window that is not a control's.
    static TWinControl* FindControl(HWND window);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const;                 // raises EListError out of bounds
    bool ContainsControl(const TControl* control) const; // a child at any depth
    // The topmost visible child whose bounds hold point (client coordinates).
    TControl* ControlAtPos(POINT point, bool allowDisabled = false, bool allowWinControls = false) const;

    // Lays the aligned children out again (top, bottom, left, right, then client).
    void Realign();
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();

    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
    // A solid brush of Color: background erasing and the colour answers of reflected WM_CTLCOLOR*.
    HBRUSH BrushHandle();

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    int TabOrder() const;
    void SetTabOrder(int value);
    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    // Every focusable descendant in tab order (depth first).
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // Moves the focus to the next (or previous) control in tab order after current.
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    RECT ClientRect() const override;
    POINT ClientToScreen(POINT point) const override;
    POINT ScreenToClient(POINT point) const override;
    bool Showing() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(TWinControl* parent) override;
    void Invalidate() override;
    void Update() override;

    void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    void WndProc(TMessage& message) override;
    // With a window: the class's original procedure. Without: TControl's stored-text answers.
    void DefaultHandler(TMessage& message) override;
    // Where the window's procedure enters the object: WindowProc, with exceptions caught here
    // because they must not unwind through the system's frames.
    void MainWndProc(TMessage& message);

    // Sends message to every child control.
    void Broadcast(TMessage& message);

protected:
    friend class TControl;

    virtual void CreateParams(TCreateParams& params);
    // Superclasses a system window class: default handling goes to its procedure, and its class
    // styles and extra bytes are kept.
    static void CreateSubClass(TCreateParams& params, const wchar_t* systemClassName);
    // Registers the window class and creates the window (children follow in CreateHandle).
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& params);
    // Destroys FHandle (an MDI child asks its client to).
    virtual void DestroyWindowHandle();
    virtual void DestroyWnd();
    // A control whose window stands alone on the desktop (a form) may make it without a parent.
    virtual bool IsTopLevelWindow() const { return false; }
    // Shows or hides the existing window.
    virtual void SetWindowVisible(bool show);
    // Paints the window itself into dc: the system class's own painting for a wrapped class,
    // nothing for the library's own classes (the background is erased already).
    virtual void PaintWindow(HDC dc);
    // Paints the children without windows, bottom first, each clipped to its bounds.
    void PaintControls(HDC dc);
    void PaintHandler(TMessage& message);
    virtual void AlignControls(RECT& rect);
    virtual void AdjustClientRect(RECT& rect) const;
    // The window is of a system class (or another procedure of its own) rather than the library's.
    bool HasSystemClass() const { return FDefWndProc && FDefWndProc != &DefWindowProcW; }
    // Reads the bounds back from the window after the system moved or sized it.
    void UpdateBounds();
    void SetMouseCapture(bool capture) override;
    // The form took the focus into this control or out of it.
    virtual void DoEnter();
    virtual void DoExit();

    void WMPaint(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
    void WMSize(TMessage& message);
    void WMWindowPosChanged(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMMouseLeave(TMessage& message);
    void WMCaptureChanged(TMessage& message);
    void WMSysCommand(TMessage& message);
    void WMDestroy(TMessage& message);
    void WMNCDestroy(TMessage& message);
    // WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_xSCROLL, WM_DRAWITEM ... from a child window: sent back
    // to the child's control as CN_BASE + the message.
    void WMReflectToChild(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMVisibleChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CNKeyDown(TMessage& message);
    void CNCtlColor(TMessage& message);

    HWND FHandle = nullptr;
    WNDPROC FDefWndProc = nullptr;

private:
    static LRESULT CALLBACK InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static HWND ChildWindowOf(const TMessage& message);

    void CreateHandle();
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void SetChildOrder(TControl* control, int order);
    void UpdateShowing();
    bool RouteMouseToChild(TMessage& message);
    void TrackMouse(TMessage& message);

    std::vector<TControl*> FControls;   // every child, bottom of the z-order first
    std::vector<TWinControl*> FTabList; // the windowed children in tab order
    WNDPROC FObjectInstance = nullptr;
    HWND FParentWindow = nullptr;
    ScopedBrush FBrush;
    TColor FBrushColor = 0;
    bool FDoubleBuffered = false;
    bool FTabStop = false;
    int FAlignLevel = 0;
    bool FAligning = false;
    bool FDestroyingWnd = false;       // the hide that DestroyWindow sends is not the program's own
    bool FMouseInside = false;         // TrackMouseEvent is waiting to report the leave
    TControl* FHoverControl = nullptr; // the child without a window under the mouse
};

} // namespace veneer
