// TSkinControl: the base of every control skin. It attaches to one control, a library control through
// its WindowProc (windowed or not) or a raw window through its window procedure, sees each message
// before and after the control's own procedure, cracked into a typed handler, and paints the control
// from the skin. Attaching is undone by RestoreControl (what it changed on the control) and the
// destructor (the hook, the list entry).
#pragma once

#include "skin/controls/PropertyChanges.h"
#include "skin/controls/ScrollBarLayout.h"
#include "ui/controls/WndMethod.h"
#include "ui/core/Component.h"
#include "ui/core/Liveness.h"
#include "ui/graphics/Color.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace veneer {

class TCanvas;
class TControl;
class TControlSkinHost;
class TGraphicControl;
class TSkinData;
class TWinControl;
class TWindowProcHook;
class TWindowSubclass;

// What attaching hands a skin.
struct TSkinAttachment {
    TControlSkinHost* Host = nullptr; // the form skin's list; nullptr for a skin that another skin owns
    TSkinData* SkinData = nullptr;
    TCanvas* Canvas = nullptr; // the form skin's control canvas, handed on to the skins it makes
    bool ReplaceColor = false; // a library control's Color becomes the skin's button face
    bool TrackThumb = false;   // scroll-bar skins: a press on a thumb runs the skin's dragging loop
};

// Where a control skin is in its life. Detached: a colour-only skin that gave its control back early;
// WindowGone: the window went for good (the colour is back) and the list frees the skin without
// restoring. A library control that makes its window again keeps its skin Attached.
enum class TControlSkinState : std::uint8_t { Created = 0, Attached = 1, Detached = 2, WindowGone = 6 };

// The mouse bits kept by the skins that follow the mouse (buttons, combo boxes, up-downs).
namespace MouseState {
inline constexpr std::uint8_t Hot = 1;
inline constexpr std::uint8_t Pressed = 2;
} // namespace MouseState

// The mouse as a control skin hears of it.
enum class TMouseAction : std::uint8_t {
    Move,            // WM_MOUSEMOVE, WM_NCMOUSEMOVE
    LeftDown,        // WM_LBUTTONDOWN, WM_NCLBUTTONDOWN
    LeftDoubleClick, // WM_LBUTTONDBLCLK, WM_NCLBUTTONDBLCLK
    LeftUp,          // WM_LBUTTONUP
    LeaveReported,   // WM_MOUSELEAVE: the system's answer to TrackMouseEvent
    CaptureLost,     // WM_CAPTURECHANGED
    Entered,         // CM_MOUSEENTER: the library saw the mouse come in
    Left,            // CM_MOUSELEAVE: the library saw it go, or the form's hot-button tracker says so
};

// What changed in the window, told once the control's own procedure has handled it.
enum class TWindowChange : std::uint8_t {
    FocusGained,  // WM_SETFOCUS
    FocusLost,    // WM_KILLFOCUS
    Enabled,      // WM_ENABLE, CM_ENABLEDCHANGED
    Text,         // WM_SETTEXT
    FramePainted, // WM_NCPAINT: the system drew its frame (and scroll bars) again
    Resized,      // WM_SIZE
};

class TSkinControl : public TComponent {
    VENEER_CLASS(TSkinControl, TComponent)
public:
    // `owner`: the control it skins (freed with it), the form skin for a raw child window, or the skin
    // that made it for a part of its control (a header, the arrows of a tab row).
    explicit TSkinControl(TComponent* owner);
    ~TSkinControl() override;

    // The one attach path, for a library control (its WindowProc: a windowed control or one without a
    // window) or for a raw window (its window procedure, through a thunk). Only the first attach counts.
    // A hook that another took over keeps forwarding when the skin goes (TWindowProcHook,
    // TWindowSubclass).
    void AttachControl(TControl& control, const TSkinAttachment& attachment);
    void AttachHandle(HWND window, const TSkinAttachment& attachment);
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
    // Invalidates the whole window (a top-level window is left alone): the skin shows at the WM_PAINT that
    // follows, as the control's own change would, never inside the caller's call.
    void Redraw();

    // Sends CM_MOUSELEAVE to the skinned window, if there is one (the form skin's hot-button tracker
    // and a button that becomes hot use it on the previous hot button).
    void SendMouseLeave();

    // The skinned window: nullptr for a control without one, and while a library control makes its
    // window again.
    HWND Handle() const { return FHandle; }
    TWinControl* Control() const { return FControl; }
    TGraphicControl* GraphicControl() const { return FGraphicControl; }
    TControlSkinHost* Host() const { return FAttachment.Host; }
    bool ReplaceColor() const { return FAttachment.ReplaceColor; }
    void SetReplaceColor(bool value) { FAttachment.ReplaceColor = value; }
    TControlSkinState SkinState() const { return FSkinState; }
    // Where the control is on the screen now (empty when it is nowhere): the hot-button tracker compares
    // the cursor with it when it asks.
    RECT ScreenRect() const;
    std::uint8_t MouseBits() const { return FMouseState; }

protected:
    // A message handler's answer: the result when it handled the message (the control's own procedure
    // never sees it), nothing to hand the message on. Only the dispatcher calls the control's procedure.
    using THandled = std::optional<LRESULT>;

    // Before the control's own procedure. Every default hands the message on.
    // WM_PAINT; `dc` is the DC lent in WParam, or nullptr.
    virtual THandled WMPaint(HDC dc);
    virtual THandled WMEraseBkgnd(HDC dc);
    // WM_PRINT; `parts` are its PRF_ flags.
    virtual THandled WMPrint(HDC dc, LPARAM parts);
    // The mouse in the client area (`client`: client coordinates; zero for the events without a point).
    virtual THandled WMMouse(TMouseAction event, POINT client);
    // The mouse over the window's frame: moves and left presses, with the hit-test code and the point on
    // the screen.
    virtual THandled WMNCMouse(TMouseAction event, WPARAM hit, POINT screen);
    // The window's own scroll bar (WM_HSCROLL, WM_VSCROLL from itself), or the bar that the control is
    // reporting its own scroll to its library object (CN_HSCROLL, CN_VSCROLL); `code` is the SB_ code.
    virtual THandled WMScroll(BarOrientation bar, int code);
    // WM_NOTIFY, and CN_NOTIFY reflected to the control.
    virtual THandled WMNotify(const NMHDR& header);
    // Any message the base does not crack (the control class's own, the library's CM_ messages), with
    // its raw parameters.
    virtual THandled OtherMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    // After the control's own procedure, when no handler above took the message.
    // WM_PAINT: paints the skin (into `dc`, or the window DC when there is none).
    virtual void Painted(HDC dc);
    virtual void Printed(HDC dc, LPARAM parts);
    virtual void MouseDone(TMouseAction event, POINT client);
    virtual void NCMouseDone(TMouseAction event, WPARAM hit);
    virtual void Scrolled(BarOrientation bar, int code);
    // WM_KEYDOWN and WM_KEYUP.
    virtual void KeyDone(WPARAM key, bool down);
    // The focus, the enabled state and the text show again.
    virtual void WindowChanged(TWindowChange change);
    // WM_COMMAND from a child window of the control (its edit), with its notification code.
    virtual void Commanded(WORD code);
    virtual void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam);

    // The window is the skin's: at attach, and again whenever a library control has made its window anew.
    virtual void WindowAttached();
    // Whether a windowed library control composes its own paint off screen while skinned, so that its
    // own look never shows before the skin's (given back when the skin goes). Skins that leave the whole
    // paint to the control, or paint nothing, say no.
    virtual bool BuffersControlPaint() const { return true; }
    // Draws the whole skin of the control into `dc` at `rect` (the window rectangle at the origin).
    virtual void DrawSkin(HDC dc, const RECT& rect);

    // For WMPaint handlers of skins that paint the whole control: into `dc`, or between BeginPaint and
    // EndPaint when there is none, with the custom-draw stages the control would send its parent around
    // its own paint. Answers the message's result.
    LRESULT PaintWholeWindow(HDC dc);
    // The CDIS_ state flags a control that tells its parent about its paint (NM_CUSTOMDRAW) sends; nothing
    // (the default) for a control that sends no custom draw.
    virtual std::optional<UINT> CustomDrawState() const { return std::nullopt; }
    // Draws the whole skin into `dc` at the window's rectangle moved to the origin; nothing when the
    // window is gone, and a paint that throws is lost, not the program.
    void DrawAtWindowRect(HDC dc);
    void FillFace(HDC dc, const RECT& rect) const;
    // The skin's button face colour (the system's without skin data).
    TColor FaceColor() const;
    // The window text (at most 999 characters, as the skins always read it).
    String WindowText() const;
    // The font the window was last given (WM_SETFONT), asked once when the skin attached: a paint never
    // asks the control again.
    HFONT WindowFont() const { return FWindowFont; }
    // Enabled() and Focused() read from the window as it is now.
    void RefreshWindowState();
    bool Enabled() const { return FEnabled; }
    bool Focused() const { return FFocused; }
    void SetMouseBit(std::uint8_t bit, bool on);
    void MarkDetached() { FSkinState = TControlSkinState::Detached; }
    // The control's WindowProc or the window's procedure back as it was before attaching (a forwarder if
    // another hook sits on top): at the skin's end, or earlier when the library asks the control's release.
    void Unhook();
    TSkinData* SkinData() const { return FAttachment.SkinData; }
    // What this skin was attached with: the skins it makes for parts of its control take the same.
    const TSkinAttachment& Attachment() const { return FAttachment; }
    // Says whether this skin still exists. Code that calls out (SetFocus, SendMessage to another window,
    // the control's Click) takes one first and touches nothing of the skin once it is gone: the call may
    // run a message loop in which skinning is switched off.
    TLiveness::TWatch Watch() const { return FLiveness.Watch(); }

    void Notification(TComponent* component, TOperation operation) override;

private:
    // The dispatcher: the typed handler before, the control's own procedure, the one after.
    void SkinWndProc(TMessage& message);
    THandled Before(const TMessage& message);
    void After(const TMessage& message);
    void CallPrevious(TMessage& message);
    // What every attach does once the hook is in: the list, the colour, the window's state.
    void FinishAttach();
    // WM_NCDESTROY has passed: a library control that lives on makes a window again later; anything
    // else is gone for good.
    void WindowDestroyed();
    // WM_CREATE of the library control's next window has passed: the skin is that window's now.
    void WindowMadeAgain();
    // What the window is now (focus, enabled state, font), read when the skin takes a window.
    void TakeWindow();
    // PaintWholeWindow's paint into a DC it has.
    void PaintWithCustomDraw(HDC dc);
    // Whether the skinned library control is being destroyed.
    bool ControlDestroying() const;

    TSkinAttachment FAttachment;
    HWND FHandle = nullptr;
    TWinControl* FControl = nullptr;
    TGraphicControl* FGraphicControl = nullptr;
    TWindowProcHook* FHook = nullptr;     // a library control's WindowProc hook
    TWindowSubclass* FSubclass = nullptr; // a raw window's subclass
    TControlSkinState FSkinState = TControlSkinState::Created;
    std::uint8_t FMouseState = 0;
    bool FEnabled = false;
    bool FFocused = false;
    HFONT FWindowFont = nullptr;
    TColor FOldColor = 0;
    bool FOldDoubleBuffered = false;
    TPropertyChanges FPropertyChanges;
    TLiveness FLiveness;
};

} // namespace veneer
