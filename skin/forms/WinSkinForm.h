// TWinSkinForm: the form skin that takes over one top-level window (a form, a message box, a system
// dialog, an MDI child). It replaces the window procedure and the form's WindowProc, strips the
// system caption, sizes and paints the frame from the skin, and gives everything back on detach.
#pragma once

#include "skin/captions/CaptionButtons.h"
#include "skin/captions/SkinSystemMenu.h"
#include "skin/forms/ControlHandlers.h"
#include "skin/forms/ControlSkinList.h"
#include "skin/forms/FormSkinManager.h"
#include "skin/forms/FormSkinTypes.h"
#include "skin/forms/FramePicture.h"
#include "skin/forms/MdiClientHook.h"
#include "skin/frame/FrameLayout.h"
#include "skin/frame/NCObject.h"
#include "skin/menus/MenuBarHost.h"
#include "ui/controls/WndMethod.h"
#include "ui/core/Component.h"
#include "ui/core/Liveness.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace veneer {

class TCustomForm;
class TSkinData;
class TTimer;
class TWinSkinMenu; // the skinned menu bar (menu bar)
class TMenuBtn;
class TSkinControl; // a control skin (control skins)
class TMenuItem;
class TMenuItemPainter;
class TPopupMenu;
class TWindowProcHook;
class TWindowSubclass;
class TControlDiscovery;

class TWinSkinForm : public TComponent,
                     public TMenuBarHost,
                     private TCaptionButtonsHost,
                     private TMdiFrameHost {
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
    // The window is being destroyed: unhook and free what points into it; styles and size stay.
    void DetachOnDestroy();
    void DetachControlsOnly();
    // A new skin was loaded (or WM_SKINREFRESH): colours, control skins, frame size and region again.
    void ApplySkin();
    void SetSystemCaption(bool show);
    // SetWindowPos with SWP_FRAMECHANGED: the system asks for the frame again and repaints it.
    void FrameChanged();

    // Frame geometry and painting.
    void LoadFrameMetrics();
    POINT ScreenToFrame(int screenX, int screenY) const;
    FrameMetrics Metrics() const {
        return {FBorderLeft, FTitleHeight, FBorderRight, FBorderBottom, FMenuBarHeight};
    }
    // Paints borders, title bar and menu bar into `dc` (nullptr: the window DC).
    void PaintNonClient(HDC dc);
    // Paints `border` as `rect`'s size with its top-left at `rect`'s on `dc`.
    void PaintFramePart(TFrameBorder border, const RECT& rect, HDC dc);
    void PaintTitleBar(HDC dc);
    // The font the caption is drawn with (nullptr before the skin is applied).
    HFONT CaptionFont() const override;
    // The caption text at `placed` (from the title plan) on the title rectangle `title`.
    void PaintCaptionText(TCanvas& canvas, const RECT& title, const PixelRect& placed);
    // The title is composed again on the next paint (caption buttons changed state, icon changed).
    void InvalidateTitle() { FFramePicture.InvalidateTitle(); }
    // The whole frame is composed again on the next paint, in the pictures it has.
    void InvalidateFrame() { FFramePicture.Invalidate(); }
    // The composed pictures are freed: the next paint makes them again at the window's size.
    void FreeFramePictures() { FFramePicture.Clear(); }
    void UpdateWindowRegion();
    void DropWindowRegion();
    void ResizeToSkinFrame(bool useCurrentClient);

    // Caption buttons and the system menu (defined with the form's title).
    TCaptionButtons& CaptionButtons() { return FCaptionButtons; }
    const TCaptionButtons& CaptionButtons() const { return FCaptionButtons; }
    void PaintSysButton(TWinSysButton& button, int state) override;

    // What the menu bar asks of its host.
    HWND HostWindow() const override { return FHandle; }
    TCustomForm* HostForm() const override { return FForm; }
    bool HostActive() const override { return FActive != 0; }
    TWinSkinMenu* HostMenuBar() const override { return MenuBar(); }
    RECT HostMenuBarBand() const override;
    HMENU HostTrackedMenu() const override { return FTrackedMenu; }
    POINT HostScreenToFrame(POINT screen) const override { return ScreenToFrame(screen.x, screen.y); }
    void HostOpenMenuButton(TMenuBtn* button) override { OpenMenuButton(button); }
    void HostEndMenuTracking() override { EndMenuTracking(); }
    void PaintMdiButtonsOnMenuBar(HDC dc) override;
    std::vector<PixelRect> MdiButtonsOnMenuBar() override;
    void LoadFormIcon();
    void DrawFormIcon(HDC dc, int x, int y);
    // The first visible, reacting button at `point` (window coordinates), laid out for the window as it
    // is now, or nullptr.
    TWinSysButton* HitTestButtons(POINT point);
    void ToggleMaximize();
    void ToggleMinimize();
    void RestoreWindow();
    void SendToActiveMdiChild(UINT command);
    bool IsActiveMdiChildMaximized() const;
    void BuildSystemMenu();
    void FreeSystemMenu();
    // The skinned system menu (or the window's own) at `screen`; a second call within the double-click
    // time closes the window instead.
    void ShowSystemMenu(POINT screen);
    // What an item of the skinned system menu does, by its tag.
    void SystemMenuCommand(int tag);
    // The skinned system menu's popup, or nullptr while there is none.
    TPopupMenu* SkinnedSystemMenu() const { return FSystemMenuSkin.Popup(); }
    // A message handler's answer: the result when it handled the message, nothing when the previous
    // window procedure is to have it (only the dispatcher calls that procedure).
    using THandled = std::optional<LRESULT>;
    THandled WMCommand(UINT id);
    THandled WMNCMouseMove(POINT screen);
    // `hitCode` may be changed for the previous procedure when the press is not handled.
    THandled WMNCLButtonDown(WPARAM& hitCode, POINT screen);
    THandled WMNCLButtonUp(POINT screen);
    THandled WMNCLButtonDblClk(WPARAM& hitCode, POINT screen);
    THandled WMNCRButtonDown(WPARAM hitCode, POINT screen);

    // Control skins (defined with control discovery).
    void SkinComponents(TComponent* form);
    const TControlSkinList& ControlSkins() const { return FControlSkins; }
    void SkinChildWindows();
    void FreeControlSkins();
    void SetPopupMenusOwnerDraw(TComponent* form, bool ownerDraw);
    void SendMouseLeaveToHotControl();
    bool CursorOutsideHotControl(POINT screen) const;

    // Menu bar and menu items (defined with the menu bar).
    void CreateMenuBar();
    void FreeMenuBar(bool restoreWindowMenu);
    void PaintMenuBar(HDC dc, const RECT& rect);
    void RebuildMenuBar();
    // The form's menu changed (CM_MENUCHANGED): the bar is built again when the skin data asks for it.
    void MenuBarMenuChanged();
    // Whether the bar takes a WM_SYSCOMMAND of `command` with `key` (SC_KEYMENU); its answer is then 1.
    bool MenuBarConsumesKeyMenu(UINT command, unsigned key);
    // Alt+`key` opens the bar item it is the accelerator of; an MDI child asks its frame's form.
    THandled CMDialogChar(unsigned key, LPARAM keyData);
    // A press on a bar item: its command is posted, and its drop-down (if any) is tracked until it closes.
    void TrackMenuButton(TMenuBtn& button);
    // Opens another bar item by posting a click on it (a drop-down still open closes first).
    void OpenMenuButton(TMenuBtn* button);
    // The first visible, enabled bar item whose caption has `key` as its accelerator, or nullptr.
    TMenuBtn* FindMenuButtonByAccel(unsigned key) const;
    void EndMenuTracking() { FMenuTracking = false; }
    // Whether a bar item's drop-down is being tracked.
    bool TrackingMenuButton() const { return FMenuTracking; }
    // The skinned menu bar, or nullptr while the window has none.
    TWinSkinMenu* MenuBar() const { return FMenuBar; }
    bool WMDrawItem(TMessage& message);    // true when it drew a menu item
    bool WMMeasureItem(TMessage& message); // true when it measured a menu item
    TMenuItemPainter* MenuPainter();

    // MDI (defined with the MDI support).
    void DetectMdiFrame();
    // The frame's client window is subclassed from attach until detach or the client's destruction.
    void HookMdiClient();
    void UnhookMdiClient();
    bool MdiClientHooked() const { return FMdiClientHook != nullptr; }
    // The manager forgets the MDI client and main form this skin told it of.
    void ReleaseMdiClient();

    // The window procedure of the skinned window and the form's WindowProc.
    void SkinWndProc(TMessage& message);
    void FormWindowProc(TMessage& message);

    void RefreshWindowState();
    bool IsMdiChild() const { return FormKind == TFormKind::MdiChild; }
    // An MDI child that is maximized or minimized: its frame is the system's.
    bool IsMdiChildNotNormal() const { return IsMdiChild() && FWindowState != TSkinWindowState::Normal; }
    bool Attached() const { return FObjectInstance != nullptr; }

    // What the manager reads of a skin.
    HWND Handle() const { return FHandle; }
    TSkinData* SkinData() const { return FSkinData; }
    bool Dead() const { return FState == TFormSkinState::Dead; }
    // Where attaching has got to, and the size state the frame is drawn for.
    TFormSkinState State() const { return FState; }
    TSkinWindowState WindowState() const { return FWindowState; }
    // Whether MDI children are maximized changed (the manager tells every MDI child skin): a maximized
    // one shows the system caption that the frame merges into its menu bar; a restored one takes its
    // skinned frame back unless it is minimized.
    void MdiChildrenMaximizedChanged(bool maximized);

    // Liveness. While a message of this skin is being handled (a menu loop may run inside, dispatching
    // the manager's timer) the skin is busy and the manager does not free it: it asks it to go instead,
    // which ends its menu loop, and frees it from its timer once the handling has returned. Its owner
    // form may still free it meanwhile (a program's handler): code after a call that can run a message
    // loop checks FLiveness before touching the skin.
    bool Busy() const { return FBusyDepth > 0; }
    void RequestRelease();
    void CancelRelease();
    bool ReleaseRequested() const { return FReleaseRequested; }
    // The skin data's model was replaced: everything cached from the old one (caption buttons that refer
    // to its records, border strips, composed pictures) is dropped and made again from the new one.
    void SkinModelChanged();

private:
    // Control discovery over this form skin's list, handlers and canvas.
    TControlDiscovery ControlDiscovery();
    void BindControlHandlers();
    void LoadCaptionFont();
    // Stops the hover timer and asks the window to close.
    void CloseWindow();
    HWND ActiveMdiChild() const;
    void HoverTimer();
    void FinishAttach();
    // After the previous procedure: `kind` is WM_SIZE's SIZE_* value.
    void WMSize(UINT kind);
    // After the previous procedure, which filled `info` first.
    void WMGetMinMaxInfo(MINMAXINFO& info);
    THandled WMNCActivate(bool active);
    // The window state a size command leads to; the command itself goes to the previous procedure.
    THandled WMSysCommand(UINT command, unsigned key);
    // The system-menu and box bits of the window's own style.
    LONG_PTR WindowBoxes() const;
    // After the previous procedure: `proposed` is the window rectangle it was given, `params` what it
    // answered; the answer goes back.
    LRESULT WMNCCalcSize(bool validRects, const RECT& proposed, NCCALCSIZE_PARAMS& params);
    // After the previous procedure, whose answer is `systemAnswer`.
    LRESULT WMNCHitTest(POINT screen, LRESULT systemAnswer);
    THandled WMNCPaint(HRGN update);
    // After the previous procedure.
    void CMMenuChanged();
    // After the previous procedure, whose answer is `systemAnswer`: a window without a form gets the
    // skin's face colour.
    LRESULT WMEraseBkgnd(HDC dc, LRESULT systemAnswer);
    LRESULT WMCtlColor(HDC dc, bool staticControl, LRESULT systemAnswer);
    // Before the previous procedure.
    void WMStyleChanged(int which, const STYLESTRUCT& style);
    // After the previous procedure: the title shows the new caption or icon.
    void WMSetText();
    void WMSetIcon();
    // Before the previous procedure: the window is going, the skin lets go of it.
    void WMNCDestroy();
    // The skin data asks for the skin again (the form's WindowProc).
    THandled WMSkinRefresh();
    // The previous window procedure; false when this skin was freed meanwhile (nothing of it may be
    // touched then).
    bool CallOldWndProc(TMessage& message);
    // The form's previous WindowProc, likewise.
    bool CallOldFormWindowProc(TMessage& message);
    void FrameSkinnedMessage(TMessage& message);
    void FrameMessage(TMessage& message);
    // The previous procedure with `add` set and `remove` cleared in the window's style for the length of
    // the call (WM_STYLECHANGED leaves FStyle alone meanwhile); a plain call when that changes nothing.
    // False when this skin was freed meanwhile.
    bool CallOldWndProcWithStyle(TMessage& message, LONG_PTR add, LONG_PTR remove);
    // Puts the previous window procedure back (or leaves a forwarder when another subclass sits on top)
    // and the form's WindowProc.
    void RemoveWindowProcedure();
    void RemoveFormWindowProc();
    // What Detach and DetachOnDestroy both do first: system menu, hover timer, window procedure,
    // WindowProc and control skins. False when the window procedure was never installed.
    bool UnhookWindow();
    CaptionPlacement TitlePlacement() const;

    // What the caption buttons see of the window, and what their clicks do.
    HWND CaptionWindow() const override { return FHandle; }
    TCaptionWindowFacts CaptionWindowFacts(bool askMdi) const override;
    FrameMetrics CaptionFrameMetrics() const override { return Metrics(); }
    CaptionPlacement CaptionTextPlacement() const override { return TitlePlacement(); }
    std::wstring MeasuredCaption() const override;
    bool CaptionRightToLeft() const override { return FRightToLeft; }
    void DrawWindowIcon(HDC dc, int x, int y) override { DrawFormIcon(dc, x, y); }
    void CaptionButtonClicked(TCaptionCommand command, int action, POINT screen) override;

    // Whether the manager says the MDI children are maximized.
    bool MdiChildrenMaximized() const { return FManager && FManager->MdiChildMaximized(); }
    void SetMdiChildrenMaximized(bool maximized) {
        if (FManager) FManager->SetMdiChildMaximized(maximized);
    }

    // What the MDI client's subclass sees of the frame.
    HWND MdiFrameWindow() const override { return FHandle; }
    TFormSkinManager* MdiManager() const override { return FManager; }
    bool MdiFrameSkinned() const override { return FFrameSkinned; }
    TSkinData* MdiSkinData() const override { return FSkinData; }
    bool MdiActiveChildMaximized() const override { return IsActiveMdiChildMaximized(); }
    TWinSkinMenu* MdiMenuBar() const override { return FMenuBar; }
    void MdiMenuBarRebuilt() override;
    void MdiClientDestroyed() override { FMdiClientHook.reset(); }

    TCaptionButtons FCaptionButtons{*this, *this};
    void ComposeFrame(int width, int height);
    // Whether the title picture is composed for the window's size as it is now.
    bool TitleShowsCurrentSize() const;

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

    WNDPROC FOldWndProc = nullptr;
    std::unique_ptr<TFont> FCaptionFont;
    int DisableTag = 0;
    String FCaption;
    int FBorderLeft = 0;
    int FTitleHeight = 0;
    int FBorderRight = 0;
    int FMenuBarHeight = 0;
    bool FMenuTracking = false;
    HMENU FMenuHandle = nullptr;
    HMENU FTrackedMenu = nullptr;
    HWND FHandle = nullptr;
    TCanvas FCanvas;
    TCanvas FControlCanvas;
    TSkinData* FSkinData = nullptr;
    TWinSkinMenu* FMenuBar = nullptr; // owned; freed by FreeMenuBar
    TControlSkinList FControlSkins;   // the control skins and the hot button
    int FWindowWidth = 0;
    TSkinWindowState FWindowState = TSkinWindowState::Normal;
    TFormSkinState FState = TFormSkinState::New;
    TControlHandlers FControlHandlers; // menu and tool-bar handlers of the control mapping
    TFramePicture FFramePicture;
    bool FKeepingStyle = false; // our own temporary style change: WM_STYLECHANGED leaves FStyle alone
    int FBusyDepth = 0;
    bool FReleaseRequested = false;
    // The window was resized to take the skin's frame around its client area; detaching takes that back.
    bool FSizedToSkinFrame = false;

    TWindowProcHook* FFormWindowProc = nullptr; // the form's WindowProc while attached to a form
    WNDPROC FObjectInstance = nullptr;          // our window procedure while attached
    TWindowSubclass* FSubclass = nullptr;
    std::unique_ptr<TMdiClientHook> FMdiClientHook;
    TTimer* FHoverTimer = nullptr; // owned as a component
    String FCaptionPrefix = "  ";
    String FWindowText;
    String FClassName;
    bool FFrameSkinned = false;
    RECT FClientRect{};
    HWND FOwnerWindow = nullptr;
    HICON FIcon = nullptr;
    ScopedIcon FIconCopy; // FIcon at FIconSize, as the title draws it
    int FIconSize = 0;
    int FBorderBottom = 0;
    RECT FWindowRect{};
    RECT FSystemFrame{};
    bool FRightToLeft = false;
    std::unique_ptr<TMenuItemPainter> FMenuPainter; // measures and paints the items of the window's menus
    TSkinSystemMenu FSystemMenuSkin;
    HWND FMdiClient = nullptr;
    HMENU FSystemMenu = nullptr;
    TColor FSavedColor = 0;
    LONG_PTR FStyle = 0;
    bool FHasRegion = false;
    HRGN FRegion = nullptr; // for reference only: the system owns it
    TCustomForm* FForm = nullptr;
    TBitmap FIconBitmap;
    int FWindowHeight = 0;
    int FRegionWidth = 0;
    int FRegionHeight = 0;
    unsigned char FActive = 1;
    TFormKind FormKind = TFormKind::Normal;
    TBorderKind BorderKind = TBorderKind::Single;
    unsigned FStyleFlags = 0;
    TFormSkinManager* FManager; // nullptr once the manager has gone
    TLiveness FLiveness;
};

} // namespace veneer
