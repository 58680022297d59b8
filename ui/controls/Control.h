// TControl: the base of everything placed on a form. Position and size in its parent, alignment,
// visibility, enabled state, colour, font and text, and the WindowProc method that a skin may save,
// replace and put back. A control without a window of its own is a TGraphicControl.
#pragma once

#include "ui/controls/ControlTypes.h"
#include "ui/controls/WndMethod.h"
#include "ui/core/Component.h"
#include "ui/graphics/Color.h"

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

namespace veneer {

class TFont;
class TWinControl;
class TCustomForm;
class TWindowProcHook;

class TControl : public TComponent {
    VENEER_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // Every message the control receives goes through WindowProc, which starts as WndProc. A skin
    // saves it, puts its own method in, forwards to the saved one, and puts it back.
    TWndMethod WindowProc;

    // Sends a message straight through WindowProc (no window needed) and answers its Result.
    std::intptr_t Perform(unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    TCustomForm* ParentForm() const; // the form this control sits on, or nullptr

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetBoundsRect(const RECT& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }

    // The drawing area in the control's own coordinates.
    virtual RECT ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const;
    int ClientHeight() const;
    virtual void SetClientWidth(int value);
    virtual void SetClientHeight(int value);
    virtual POINT ClientToScreen(POINT point) const;
    virtual POINT ScreenToClient(POINT point) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and every parent up to a window on screen visible too.
    virtual bool Showing() const;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);

    // Caption and Text are the same string: the window text of a windowed control.
    String Text() const;
    void SetText(const String& value);
    String Caption() const { return Text(); }
    void SetCaption(const String& value) { SetText(value); }

    const String& Hint() const { return FHint; }
    void SetHint(const String& value) { FHint = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }

    // Repainting: Invalidate marks the area for the next WM_PAINT; Update paints what is marked now;
    // Repaint and Refresh do both.
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    void BringToFront();
    void SendToBack();

    // The component nesting of a form description: a control nests inside its parent.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // The first stage of message handling: a switch over the message, each case calling the handler
    // named after it; what no handler takes goes to DefaultHandler.
    virtual void WndProc(TMessage& message);
    // Default handling: for a control without a window, the text messages answered from the stored
    // text; everything else answers 0.
    virtual void DefaultHandler(TMessage& message);

protected:
    friend class TWinControl;

    void Loaded() override;

    virtual void Click();
    virtual void DblClick();
    virtual void Resize();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);

    // Handlers of the messages TControl itself takes.
    void WMMouseButton(TMessage& message);
    void WMMouseMove(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMVisibleChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMTextChanged(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CMParentColorChanged(TMessage& message);
    void CMParentFontChanged(TMessage& message);

    bool IsLoading() const { return ComponentState().Contains(csLoading); }
    bool IsDestroying() const { return ComponentState().Contains(csDestroying); }
    // The parent has to lay its aligned controls out again (this one moved, changed size or alignment).
    void RequestAlign();
    // The window was shown or hidden from outside: record it without acting on it.
    void StoreVisible(bool value) { FVisible = value; }
    // Stores new bounds without moving anything (a window that moved itself reports back).
    void StoreBounds(int left, int top, int width, int height);
    // Capturing the mouse for a control without a window: its parent's window holds the capture.
    virtual void SetMouseCapture(bool capture);

    String FText; // the text while there is no window to hold it
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    void FontChanged();

    TWinControl* FParent = nullptr;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor;
    bool FParentColor = false;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FAdoptingParentFont = false;
    String FHint;
    bool FShowHint = false;
    bool FClickPending = false; // a left button went down on the control and has not come up yet
    // Hooks that were removed while someone else's WindowProc sat on top of them: they forward until
    // the control goes (TWindowProcHook).
    friend class TWindowProcHook;
    std::vector<std::unique_ptr<TWindowProcHook>> FRetiredHooks;

protected:
    // Left-button clicks on the control fire Click. A control whose window reports its own clicks
    // (a push button's BN_CLICKED) turns this off.
    bool FClickEvents = true;
};

// The control that holds the mouse capture, which for a control without a window is held by its
// parent's window on its behalf; nullptr when no control of the library holds it.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

// The shift state of a mouse message's key flags.
TShiftState KeysToShiftState(std::uintptr_t keys);

} // namespace veneer
