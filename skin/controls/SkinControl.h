// TSkinControl: the base of every control skin. It attaches to one control (a library control's
// WindowProc, a raw window's procedure through a thunk, or a graphic control's WindowProc), sees its
// messages before and after the control's own procedure, and paints the control from the skin.
// Attaching is undone by RestoreControl (colour) and the destructor (procedures, list entry).
#pragma once

#include "skin/controls/PropertyChanges.h"
#include "ui/controls/WndMethod.h"
#include "ui/core/Component.h"
#include "ui/graphics/Color.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace veneer {

class TCanvas;
class TWindowSubclass;
class TWindowProcHook;
class TControl;
class TControlSkinHost;
class TGraphicControl;
class TSkinData;
class TWinControl;

// Where a control skin is in its life. Detached is used by skins that give their control back early;
// WindowGone: WM_NCDESTROY passed, the colour is back, and the form skin frees it without restoring.
enum class TControlSkinState : std::uint8_t { Created = 0, Attached = 1, Detached = 2, WindowGone = 6 };

// The mouse bits kept by the skins that follow the mouse (buttons, combo boxes, up-downs).
namespace MouseState {
inline constexpr std::uint8_t Hot = 1;
inline constexpr std::uint8_t Pressed = 2;
} // namespace MouseState

class TSkinControl : public TComponent {
    VENEER_CLASS(TSkinControl, TComponent)
public:
    // `owner`: the control it skins (freed with it), or the form skin for a raw child window.
    explicit TSkinControl(TComponent* owner);
    ~TSkinControl() override;

    // Attaches to the owner, a windowed control; a second call does nothing. `replaceColor`: the
    // control's Color becomes the skin's button face while skinned.
    virtual void AttachControl(TControlSkinHost* form, TSkinData* skinData, bool replaceColor,
                               TCanvas* canvas);
    // Attaches to a raw window by replacing its window procedure (once, however often it is called). If
    // another procedure is put on top later, freeing the skin leaves ours in the chain as a forwarder.
    virtual void AttachHandle(HWND handle, TSkinData* skinData, TControlSkinHost* form, TCanvas* canvas);
    // Gives the control back what attaching changed that the destructor does not (its colour).
    virtual void RestoreControl();
    // Properties of the control that skinning it changed (the class mapping's steps): handed over when it
    // attaches, taken back by the control-skin list, which puts them back once this skin is gone.
    void KeepPropertyChanges(TPropertyChanges changes) { FPropertyChanges = std::move(changes); }
    TPropertyChanges TakePropertyChanges() { return std::exchange(FPropertyChanges, {}); }
    // The skin data loaded another skin: colours again and a repaint.
    virtual void SkinChanged();
    // Paints now into `dc` (nullptr: the window DC).
    virtual void PaintControl(HDC dc);
    // Invalidates and updates the window (a top-level window is left alone).
    void Redraw();

    // Sends CM_MOUSELEAVE to the skinned window, if there is one (the form skin's hot-button tracker
    // and a button that becomes hot use it on the previous hot button).
    void SendMouseLeave();

    HWND Handle() const { return FHandle; }
    TWinControl* Control() const { return FControl; }
    TGraphicControl* GraphicControl() const { return FGraphicControl; }
    TControlSkinHost* Form() const { return FForm; }
    bool ReplaceColor() const { return FReplaceColor; }
    void SetReplaceColor(bool value) { FReplaceColor = value; }
    TControlSkinState SkinState() const { return FSkinState; }
    // The window rectangle (screen) as of the last paint; the hot-button tracker compares the cursor with it.
    const RECT& WindowRect() const { return FWindowRect; }
    std::uint8_t MouseBits() const { return FMouseState; }

protected:
    // Before the control's own procedure; false consumes the message (Result is what was left in it).
    virtual bool BeforeDefault(TMessage& message);
    // After the control's own procedure.
    virtual void AfterDefault(TMessage& message);
    // Draws the whole skin of the control into `dc` at `rect` (the window rectangle at the origin).
    virtual void DrawSkin(HDC dc, const RECT& rect);

    // The replacement window procedure: BeforeDefault, then (unless consumed) the previous one and
    // AfterDefault.
    void SkinWndProc(TMessage& message);
    void CallPrevious(TMessage& message);
    // Puts SkinWndProc in the library control's WindowProc (once); the hook comes off as TWindowSubclass
    // does: put back only while it is on top, a forwarder under a later hook.
    void HookWindowProc(TControl& control);
    bool WindowProcHooked() const { return FHook != nullptr; }
    // The control's WindowProc back as it was before attaching (a forwarder if another hook sits on top).
    void UnhookWindowProc();
    // WM_PAINT for skins that paint the whole control: into the DC in WParam, or between BeginPaint and
    // EndPaint when there is none. The caller consumes the message.
    void HandlePaintMessage(TMessage& message);
    // Draws the whole skin into `dc` at the window's rectangle moved to the origin (stored for the hot-button
    // tracker); nothing when the window is gone, and a paint that throws is lost, not the program.
    void DrawAtWindowRect(HDC dc);
    void FillFace(HDC dc, const RECT& rect) const;
    // The skin's button face colour (the system's without skin data).
    TColor FaceColor() const;
    // The window text (at most 999 characters, as the skins always read it).
    String WindowText() const;
    // FEnabled and FFocused from the window as it is now.
    void RefreshWindowState();

    // A token that expires with this skin. Code that calls out (SetFocus, SendMessage to another window,
    // the control's Click) keeps a copy first and touches nothing of the skin once it has expired: the
    // call may run a message loop in which skinning is switched off.
    std::weak_ptr<const bool> AliveToken() const { return FAlive; }

    std::uint8_t FMouseState = 0;
    TCanvas* FCanvas = nullptr;
    bool FEnabled = false;
    bool FFocused = false;
    String FCaption;
    // The window-procedure subclass made by AttachHandle; it keeps the procedure it replaced.
    TWindowSubclass* FSubclass = nullptr;
    TSkinData* FSkinData = nullptr;
    HWND FHandle = nullptr;
    TWindowProcHook* FHook = nullptr; // the library control's WindowProc hook, made by HookWindowProc
    TWinControl* FControl = nullptr;
    RECT FWindowRect{};
    TGraphicControl* FGraphicControl = nullptr;
    bool FReplaceColor = false;
    TColor FOldColor = 0;
    bool FAttached = false;
    TControlSkinState FSkinState = TControlSkinState::Created;
    TControlSkinHost* FForm = nullptr;

private:
    // Whether the skinned library control is being destroyed (its owner's destructor frees this skin).
    bool ControlDestroying() const;

    std::shared_ptr<const bool> FAlive = std::make_shared<const bool>(true);
    TPropertyChanges FPropertyChanges;
};

} // namespace veneer
