// TWinSkinForm: the form skin that takes over one top-level window (a form, a message box, a system
// dialog, an MDI child). It replaces the window procedure and the form's WindowProc, strips the
// system caption, sizes and paints the frame from the skin, and gives everything back on detach.
#pragma once

#include "skin/captions/CaptionButtonLayout.h"
#include "skin/captions/NCObject.h"
#include "skin/forms/FormSkinTypes.h"
#include "skin/forms/FramePicture.h"
#include "skin/forms/FrameLayout.h"
#include "skin/menus/MenuBarHost.h"
#include "ui/controls/WndMethod.h"
#include "ui/core/Component.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Font.h"

#include <windows.h>

#include <memory>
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
class TWindowSubclass;

class TWinSkinForm : public TComponent, public TMenuBarHost {
    VENEER_CLASS(TWinSkinForm, TComponent)
public:
    // Owned by the form it skins, or by nobody for windows without a form (the manager frees those).
    explicit TWinSkinForm(TComponent* owner);
    ~TWinSkinForm() override;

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
    // Switches the minimize and maximize animation off for this session, before a size command.
    static void DisableMinMaxAnimation();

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
    // The caption text at `placed` (from the title plan) on the title rectangle `title`.
    void PaintCaptionText(TCanvas& canvas, const RECT& title, const PixelRect& placed);
    // The title is composed again on the next paint (caption buttons changed state, icon changed).
    void InvalidateTitle() { FFramePicture.InvalidateTitle(); }
    void UpdateWindowRegion();
    void DropWindowRegion();
    void ResizeToSkinFrame(bool useCurrentClient);

    // Caption buttons and the system menu (defined with the caption buttons).
    void FreeCaptionButtons();
    void BuildCaptionButtons();
    // Whether button `index` shows for the window as it is now (also stored in the button).
    bool UpdateButtonVisible(int index);
    // The buttons as the title layout sees them, for the window as it is now (visibility updated).
    std::vector<CaptionButtonSlot> CaptionButtonSlots();
    // Where the caption text and `slots` lie on the title of a window `width` wide.
    TitlePlan PlanTitle(int width, std::span<const CaptionButtonSlot> slots) const;
    // Gives every button its rectangle from `plan`.
    void PlaceCaptionButtons(const TitlePlan& plan);
    // Lays the buttons out for the window's current size.
    void LayoutCaptionButtons();
    void PaintCaptionButtons(TCanvas& canvas);
    void PaintSysButton(TWinSysButton& button, int state) override;

    // What the menu bar asks of its host.
    HWND HostWindow() const override { return FHandle; }
    TCustomForm* HostForm() const override { return FForm; }
    bool HostActive() const override { return FActive != 0; }
    TWinSkinMenu* HostMenuBar() const override { return FMenuBar; }
    RECT HostMenuBarBand() const override;
    void PaintMdiButtonsOnMenuBar(HDC dc) override;
    void LoadFormIcon();
    void DrawFormIcon(HDC dc, int x, int y);
    // The first visible, reacting button at `point` (window coordinates), laid out for the window as it
    // is now, or nullptr.
    TWinSysButton* HitTestButtons(POINT point);
    // What a click on the hot button does; x, y: the screen point of the click.
    void DoButtonAction(int x, int y);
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
    void SystemMenuClick(TMenuItem* item);
    void WMCommand(TMessage& message);
    void WMNCMouseMove(TMessage& message);
    void WMNCLButtonDown(TMessage& message);
    void WMNCLButtonUp(TMessage& message);
    void WMNCLButtonDblClk(TMessage& message);
    void WMNCRButtonDown(TMessage& message);

    // Control skins (defined with control discovery).
    void SkinComponents(TComponent* form);
    void SkinChildWindows();
    void FreeControlSkins();
    void ControlSkinChanged(TSkinControl* control);
    void SetPopupMenusOwnerDraw(TComponent* form, bool ownerDraw);
    void SendMouseLeaveToHotControl();
    bool CursorOutsideHotControl(POINT screen) const;

    // Menu bar and menu items (defined with the menu bar).
    void CreateMenuBar();
    void FreeMenuBar(bool restoreWindowMenu);
    void PaintMenuBar(HDC dc, const RECT& rect);
    void RebuildMenuBar(HMENU menu);
    // The form's menu changed (CM_MENUCHANGED): the bar is built again when the skin data asks for it.
    void MenuBarMenuChanged();
    bool MenuBarConsumesKeyMenu(TMessage& message);
    void CMDialogChar(TMessage& message);
    // A press on a bar item: its command is posted, and its drop-down (if any) is tracked until it closes.
    void TrackMenuButton(TMenuBtn& button);
    // Opens another bar item by posting a click on it (a drop-down still open closes first).
    void OpenMenuButton(TMenuBtn* button);
    // The first visible, enabled bar item whose caption has `key` as its accelerator, or nullptr.
    TMenuBtn* FindMenuButtonByAccel(unsigned key) const;
    void EndMenuTracking() { FMenuTracking = false; }
    bool WMDrawItem(TMessage& message);    // true when it drew a menu item
    bool WMMeasureItem(TMessage& message); // true when it measured a menu item
    TMenuItemPainter* MenuPainter();

    // MDI (defined with the MDI support).
    void DetectMdiFrame();
    void HookMdiClient();
    void UnhookMdiClient();
    // The manager forgets the MDI client and main form this skin told it of.
    void ReleaseMdiClient();

    // The window procedure of the skinned window and the form's WindowProc.
    void SkinWndProc(TMessage& message);
    void FormWindowProc(TMessage& message);
    void CallOldWndProc(TMessage& message);

    void RefreshWindowState();
    bool IsMdiChild() const { return FormKind == TFormKind::MdiChild; }
    // An MDI child that is maximized or minimized: its frame is the system's.
    bool IsMdiChildNotNormal() const { return IsMdiChild() && WindowState != TSkinWindowState::Normal; }
    bool Attached() const { return FObjectInstance != nullptr; }

    // Liveness. While a message of this skin is being handled (a menu loop may run inside, dispatching
    // the manager's timer) the skin is busy and is never freed: the manager asks it to go instead, which
    // ends its menu loop, and frees it from its timer once the handling has returned.
    bool Busy() const { return FBusyDepth > 0; }
    void RequestRelease();
    void CancelRelease();
    bool ReleaseRequested() const { return FReleaseRequested; }
    // The skin data's model was replaced: everything cached from the old one (caption buttons that refer
    // to its records, border strips, composed pictures) is dropped and made again from the new one.
    void SkinModelChanged();

    // Fields (other parts of the engine read and write them).
    TWndMethod FOldFormWndProc;
    WNDPROC FOldWndProc = nullptr;
    WNDPROC FObjectInstance = nullptr; // our window procedure while attached
    TWindowSubclass* FSubclass = nullptr;
    WNDPROC FOldMdiClientProc = nullptr;
    WNDPROC FMdiClientInstance = nullptr;
    std::unique_ptr<TFont> FCaptionFont;
    TTimer* FHoverTimer = nullptr; // owned as a component
    int DisableTag = 0;
    String FCaptionPrefix = "  ";
    String FCaption;
    String FWindowText;
    String FClassName;
    bool FSavedMenuUpdate = false;
    bool FFrameSkinned = false;
    RECT FClientRect{};
    DWORD FLastSysMenuTick = 0;
    DWORD FDoubleClickTime = 0;
    int FSpaceWidth = 0;
    HWND FOwnerWindow = nullptr;
    HICON FIcon = nullptr;
    int FIconSize = 0;
    int FBorderLeft = 0;
    int FTitleHeight = 0;
    int FBorderRight = 0;
    int FBorderBottom = 0;
    RECT FWindowRect{};
    RECT FSystemFrame{};
    int FMenuBarHeight = 0;
    int FButtonCount = 0;
    bool FMenuTracking = false;
    bool FRightToLeft = false;
    TPopupMenu* FSysMenu = nullptr;                 // owned as a component
    std::unique_ptr<TMenuItemPainter> FMenuPainter; // measures and paints the items of the system menu
    HWND FMdiClient = nullptr;
    HWND FNewMdiChild = nullptr;
    HMENU FMenuHandle = nullptr;
    HMENU FSystemMenu = nullptr;
    HMENU FTrackedMenu = nullptr;
    TColor FSavedColor = 0;
    LONG_PTR FStyle = 0;
    bool FHasRegion = false;
    HRGN FRegion = nullptr; // for reference only: the system owns it
    TCustomForm* FForm = nullptr;
    HWND FHandle = nullptr;
    TCanvas FCanvas;
    TCanvas FControlCanvas;
    TSkinData* FSkinData = nullptr;
    TWinSkinMenu* FMenuBar = nullptr;                     // owned; freed by FreeMenuBar
    std::vector<std::unique_ptr<TWinSysButton>> FButtons; // freed by FreeCaptionButtons
    TBitmap FIconBitmap;
    std::vector<TSkinControl*> FControlSkins;
    int FWindowWidth = 0;
    int FWindowHeight = 0;
    int FRegionWidth = 0;
    int FRegionHeight = 0;
    unsigned char FActive = 1;
    TFormKind FormKind = TFormKind::Normal;
    TBorderKind BorderKind = TBorderKind::Single;
    unsigned FStyleFlags = 0;
    TSkinWindowState WindowState = TSkinWindowState::Normal;
    TFormSkinState State = TFormSkinState::New;
    TSkinControl* FHotControl = nullptr;

    // The composed frame pictures kept between paints.
    TFramePicture FFramePicture;

private:
    void LoadCaptionFont();
    // Stops the hover timer and asks the window to close.
    void CloseWindow();
    HWND ActiveMdiChild() const;
    void HoverTimer();
    void FinishAttach();
    void WMSize(TMessage& message);
    void WMGetMinMaxInfo(TMessage& message);
    void WMNCActivate(TMessage& message);
    void WMSysCommand(TMessage& message);
    void WMNCCalcSize(TMessage& message);
    void WMNCHitTest(TMessage& message);
    void WMNCPaint(TMessage& message);
    void CMMenuChanged(TMessage& message);
    void FrameSkinnedMessage(TMessage& message);
    void FrameMessage(TMessage& message);
    // Runs the default handling of a message that would make the system paint its own caption while the
    // style still asks for one (WM_SETTEXT, WM_SETICON under Wine) with the caption bits off.
    void CallWithoutSystemCaption(TMessage& message);
    // Puts the previous window procedure back (or leaves a forwarder when another subclass sits on top)
    // and the form's WindowProc.
    void RemoveWindowProcedure();
    void RemoveFormWindowProc();
    // What Detach and DetachOnDestroy both do first: system menu, hover timer, window procedure,
    // WindowProc and control skins. False when the window procedure was never installed.
    bool UnhookWindow();
    CaptionPlacement TitlePlacement() const;
    int CurrentWindowWidth() const;
    void ComposeFrame(int width, int height);

    // Counts this skin's handlers on the stack for the length of one message.
    class TBusyScope {
    public:
        explicit TBusyScope(TWinSkinForm& skin);
        ~TBusyScope();
        TBusyScope(const TBusyScope&) = delete;
        TBusyScope& operator=(const TBusyScope&) = delete;

    private:
        TWinSkinForm& FSkin;
    };

    bool FKeepingStyle = false; // our own temporary style change: WM_STYLECHANGED leaves FStyle alone
    int FBusyDepth = 0;
    bool FReleaseRequested = false;
    // The window was resized to take the skin's frame around its client area; detaching takes that back.
    bool FSizedToSkinFrame = false;
};

} // namespace veneer
