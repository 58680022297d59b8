// TWinSkinForm: the form skin that takes over one top-level window (a form, a message box, a system
// dialog, an MDI child). It replaces the window procedure and the form's WindowProc, strips the
// system caption and gives everything back on detach. It coordinates its parts: the frame (metrics,
// pictures, region), the title (caption buttons, system menu, icon), the menu bar and the MDI support,
// and the window facts they share.
#pragma once

#include "skin/forms/ControlHandlers.h"
#include "skin/discovery/ControlSkinList.h"
#include "skin/forms/FormFrame.h"
#include "skin/forms/FormMdi.h"
#include "skin/forms/FormMenuBar.h"
#include "skin/forms/FormSkinManager.h"
#include "skin/forms/FormSkinTypes.h"
#include "skin/forms/FormTitle.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/controls/WndMethod.h"
#include "ui/core/Component.h"
#include "ui/core/Liveness.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Color.h"

#include <windows.h>

namespace veneer {

class TCustomForm;
class TSkinData;
class TTimer;
class TWindowProcHook;
class TControlDiscovery;

class TWinSkinForm : public TComponent {
    VENEER_CLASS(TWinSkinForm, TComponent)
public:
    // Skins `window` for `manager`. Owned by the form it skins, or by nobody for windows without a form
    // (the manager frees those).
    TWinSkinForm(TComponent* owner, HWND window, TFormSkinManager& manager);
    ~TWinSkinForm() override;
    // The manager is going: the skin asks nothing of it from now on.
    void ManagerGone() { FManager = nullptr; }

    // Attaching and detaching.
    void AttachForm(TSkinData* skinData, TCustomForm* form);
    void AttachWindow(TSkinData* skinData);
    // The skin is switched off: window procedure, WindowProc, styles, menu, colour, region and size
    // (client size kept) go back to what they were.
    void Detach();
    // The frame is measured from the skin data's current skin (the caption buttons are made again).
    void LoadFrameMetrics();
    // A new skin was loaded (or WM_SKINREFRESH): colours, control skins, frame size and region again.
    void ApplySkin();
    // The skin data's model was replaced: everything cached from the old one (caption buttons that refer
    // to its records, border strips, composed pictures) is dropped and made again from the new one.
    void SkinModelChanged();
    // Whether MDI children are maximized changed (the manager tells every MDI child skin): a maximized
    // one shows the system caption that the frame merges into its menu bar; a restored one takes its
    // skinned frame back unless it is minimized.
    void MdiChildrenMaximizedChanged(bool maximized);

    // The parts.
    TFormFrame& Frame() { return FFrame; }
    const TFormFrame& Frame() const { return FFrame; }
    TFormTitle& Title() { return FTitle; }
    const TFormTitle& Title() const { return FTitle; }
    TFormMenuBar& MenuBar() { return FMenuBar; }
    const TFormMenuBar& MenuBar() const { return FMenuBar; }
    TFormMdi& Mdi() { return FMdi; }
    const TFormMdi& Mdi() const { return FMdi; }
    const TControlSkinList& ControlSkins() const { return FControlSkins; }

    // What the parts (and the manager) read of the window.
    HWND Handle() const { return FHandle; }
    TCustomForm* Form() const { return FForm; }
    TSkinData* SkinData() const { return FSkinData; }
    TFormSkinManager* Manager() const { return FManager; }
    // Where attaching has got to, and the size state the frame is drawn for.
    TFormSkinState State() const { return FState; }
    bool Dead() const { return FState == TFormSkinState::Dead; }
    TSkinWindowState WindowState() const { return FWindowState; }
    bool Active() const { return FActive; }
    // The frame is drawn by the skin (it has the main-menu family).
    bool FrameSkinned() const { return FFrameSkinned; }
    unsigned StyleFlags() const { return FStyleFlags; }
    LONG_PTR Style() const { return FStyle; }
    TBorderKind Border() const { return FBorder; }
    TFormKind Kind() const { return FKind; }
    bool IsMdiChild() const { return FKind == TFormKind::MdiChild; }
    // An MDI child that is maximized or minimized: its frame is the system's.
    bool IsMdiChildNotNormal() const { return IsMdiChild() && FWindowState != TSkinWindowState::Normal; }
    bool RightToLeft() const { return FRightToLeft; }
    const String& ClassName() const { return FClassName; }
    // A watch on this skin, for code after a call that can run a message loop.
    TLiveness::TWatch Watch() const { return FLiveness.Watch(); }

    // What the parts change of the window.
    // The state a size command leads to, before the command is carried out.
    void SetWindowState(TSkinWindowState state);
    // Whether the manager says the MDI children are maximized.
    bool MdiChildrenMaximized() const { return FManager && FManager->MdiChildMaximized(); }
    void SetMdiChildrenMaximized(bool maximized) {
        if (FManager) FManager->SetMdiChildMaximized(maximized);
    }
    // The system draws this window's frame now (a minimized window, a maximized MDI child) or the skin
    // never does: the system's caption is not hidden from it.
    bool SystemFrameShown() const;
    // SetWindowPos with SWP_FRAMECHANGED: the system asks for the frame again and repaints it.
    void FrameChanged();
    // Stops the hover timer and asks the window to close.
    void CloseWindow();

    // Liveness. While a message of this skin is being handled (a menu loop may run inside, dispatching
    // the manager's timer) the skin is busy and the manager does not free it: it asks it to go instead,
    // which ends its menu loop, and frees it from its timer once the handling has returned. Its owner
    // form may still free it meanwhile (a program's handler): code after a call that can run a message
    // loop checks a watch before touching the skin.
    bool Busy() const { return FBusyDepth > 0; }
    void RequestRelease();
    void CancelRelease();
    bool ReleaseRequested() const { return FReleaseRequested; }

private:
    // The window procedure of the skinned window (three stages) and the form's WindowProc.
    void SkinWndProc(TMessage& message);
    void FrameSkinnedMessage(TMessage& message);
    void FrameMessage(TMessage& message);
    void FormWindowProc(TMessage& message);
    // The previous window procedure; false when this skin was freed meanwhile (nothing of it may be
    // touched then).
    bool CallOldWndProc(TMessage& message);
    // The form's previous WindowProc, likewise.
    bool CallOldFormWindowProc(TMessage& message);
    // The previous procedure with the system's caption hidden for the length of the call, for the messages
    // whose default handling paints it: the style keeps what the program set at all other times. The
    // style messages of that change go to nobody (FStyle and the program's procedure never see them).
    // False when this skin was freed meanwhile.
    bool CallOldWndProcWithoutSystemCaption(TMessage& message);

    // The handlers of the life-cycle and window-state messages.
    // After the previous procedure: `kind` is WM_SIZE's SIZE_* value.
    void WMSize(UINT kind);
    // After the previous procedure, which filled `info` first.
    void WMGetMinMaxInfo(MINMAXINFO& info);
    THandled WMNCActivate(bool active);
    // The window state a size command leads to; the command itself goes to the previous procedure.
    THandled WMSysCommand(UINT command, unsigned key);
    // After the previous procedure.
    void CMMenuChanged();
    // After the previous procedure, whose answer is `systemAnswer`: a window without a form gets the
    // skin's face colour.
    LRESULT WMEraseBkgnd(HDC dc, LRESULT systemAnswer);
    // The same for a control's colours, unless the program's own procedure chose them.
    LRESULT WMCtlColor(HDC dc, bool staticControl, LRESULT programAnswer);
    // Before the previous procedure.
    void WMStyleChanged(int which, const STYLESTRUCT& style);
    // After the previous procedure: the title shows the new caption or icon.
    void WMSetText();
    void WMSetIcon();
    // Before the previous procedure: the window is going, the skin lets go of it.
    void WMNCDestroy();
    // The skin data asks for the skin again (the form's WindowProc).
    THandled WMSkinRefresh();
    // The non-client mouse, routed to the caption buttons and the bar's items. The hit tests change
    // nothing; the buttons and items are placed for the window as it is now before one of them reacts
    // (and paints itself).
    void LayOutNonClient();
    THandled WMNCMouseMove(POINT screen);
    // `hitCode` may be changed for the previous procedure when the press is not handled.
    THandled WMNCLButtonDown(WPARAM& hitCode, POINT screen);
    THandled WMNCLButtonUp(POINT screen);
    THandled WMNCLButtonDblClk(WPARAM& hitCode, POINT screen);
    void FinishAttach();
    void HoverTimer();
    void RefreshWindowState();

    // Detaching: the window is being destroyed (unhook and free what points into it; styles and size
    // stay), or the skin never drew the frame.
    void DetachOnDestroy();
    void DetachControlsOnly();
    // What Detach and DetachOnDestroy both do first: system menu, hover timer, window procedure,
    // WindowProc and control skins. False when the window procedure was never installed.
    bool UnhookWindow();
    // Puts the previous window procedure back (or leaves a forwarder when another subclass sits on top)
    // and the form's WindowProc.
    void RemoveWindowProcedure();
    void RemoveFormWindowProc();

    // Control skins (with control discovery).
    TControlDiscovery ControlDiscovery();
    void BindControlHandlers();
    void SkinComponents(TComponent* form);
    void SkinChildWindows();
    void FreeControlSkins();
    void SetPopupMenusOwnerDraw(TComponent* form, bool ownerDraw);
    void SendMouseLeaveToHotControl();

    // Counts this skin's handlers on the stack for the length of one message; a skin freed meanwhile is
    // not counted down.
    class TBusyScope {
    public:
        explicit TBusyScope(TWinSkinForm& skin);
        ~TBusyScope();
        TBusyScope(const TBusyScope&) = delete;
        TBusyScope& operator=(const TBusyScope&) = delete;

    private:
        TWinSkinForm& FSkin;
        TLiveness::TWatch FWatch;
    };

    HWND FHandle = nullptr;
    TCustomForm* FForm = nullptr;
    TSkinData* FSkinData = nullptr;
    TFormSkinManager* FManager; // nullptr once the manager has gone
    int DisableTag = 0;

    // The window facts the parts share.
    TFormSkinState FState = TFormSkinState::New;
    TSkinWindowState FWindowState = TSkinWindowState::Normal;
    bool FActive = true;
    bool FFrameSkinned = false;
    LONG_PTR FStyle = 0;
    unsigned FStyleFlags = 0;
    TBorderKind FBorder = TBorderKind::Single;
    TFormKind FKind = TFormKind::Normal;
    bool FRightToLeft = false;
    HWND FOwnerWindow = nullptr;
    String FClassName;

    // Hooking in.
    TSavedProcedure FOldWndProc;
    WNDPROC FObjectInstance = nullptr; // our window procedure while attached
    TWindowSubclass* FSubclass = nullptr;
    TWindowProcHook* FFormWindowProc = nullptr; // the form's WindowProc while attached to a form
    bool FHidingCaption = false; // our own temporary style change: its style messages go to nobody
    TColor FSavedColor = 0;
    TTimer* FHoverTimer = nullptr; // owned as a component
    int FBusyDepth = 0;
    bool FReleaseRequested = false;

    // Control skins.
    TControlSkinList FControlSkins;    // the control skins and the hot button
    TControlHandlers FControlHandlers; // menu and tool-bar handlers of the control mapping
    TCanvas FControlCanvas;

    // The parts.
    TFormFrame FFrame{*this};
    TFormTitle FTitle{*this};
    TFormMenuBar FMenuBar{*this};
    TFormMdi FMdi{*this};
    TLiveness FLiveness;
};

} // namespace veneer
