#include "skin/forms/WinSkinForm.h"

#include "skin/data/SkinData.h"
#include "skin/frame/WindowClass.h"
#include "skin/menus/MenuFilterHook.h"
#include "skin/menus/MenuItemPainter.h"
#include "ui/controls/Form.h"
#include "ui/controls/WindowProcHook.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Timer.h"

#include <utility>

namespace veneer {

VENEER_PUBLISH(TWinSkinForm) {
    published.Property("DisableTag", &TWinSkinForm::DisableTag).Default(0);
}

namespace {

constexpr int HoverInterval = 250;
constexpr LONG_PTR CaptionBoxes = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

bool HasMainMenuSkin(const TSkinData* skinData) {
    return skinData->SkinControls().Contains(xcMainMenu);
}

} // namespace

TWinSkinForm::TWinSkinForm(TComponent* owner, HWND window, TFormSkinManager& manager)
    : TComponent(owner), FHandle(window), FManager(&manager) {
    LoadCaptionFont();
}

TWinSkinForm::~TWinSkinForm() {
    // Freed by its owner form while a drop-down of its bar is open: the filter hook must not keep it.
    if (MenuTracking().TrackForm == this) {
        MenuTracking().TrackForm = nullptr;
        EndMenu();
    }
    // A form skin freed while still hooked in (its owner form went first) must not leave a window
    // procedure or WindowProc that calls a freed object.
    RemoveFormWindowProc();
    RemoveWindowProcedure();
    FreeControlSkins();
    FCaptionButtons.Free();
    FreeMenuBar(false);
    ReleaseMdiClient();
    if (FManager) FManager->RemoveFormSkin(FHandle);
}

TWinSkinForm::TBusyScope::TBusyScope(TWinSkinForm& skin) : FSkin(skin), FWatch(skin.FLiveness.Watch()) {
    ++FSkin.FBusyDepth;
}

TWinSkinForm::TBusyScope::~TBusyScope() {
    if (FWatch.Gone()) return; // its owner form freed it inside the handling
    // The last of our handlers has returned: a release asked for meanwhile can be carried out now, from
    // the manager's timer rather than below this frame.
    if (--FSkin.FBusyDepth == 0 && FSkin.FReleaseRequested && FSkin.FManager)
        FSkin.FManager->ScheduleRelease();
}

void TWinSkinForm::RequestRelease() {
    FReleaseRequested = true;
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    // A menu loop of ours is what keeps the handling on the stack; it ends and the handling returns.
    EndMenu();
}

void TWinSkinForm::CancelRelease() {
    FReleaseRequested = false;
    if (FHoverTimer && FActive != 0 && FState == TFormSkinState::Ready) FHoverTimer->SetEnabled(true);
}

void TWinSkinForm::SkinModelChanged() {
    FCaptionButtons.Free();
    FFramePicture.ForgetStrips();
    FFramePicture.Invalidate();
    if (FFrameSkinned) FCaptionButtons.Build(*FSkinData, FIconBitmap);
}

void TWinSkinForm::LoadCaptionFont() {
    FCaptionFont = std::make_unique<TFont>();
    // The full structure: a 340-byte one (without iPaddedBorderWidth) is refused by newer systems.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        FCaptionFont->SetHandle(CreateFontIndirectW(&metrics.lfCaptionFont));
}

void TWinSkinForm::AttachForm(TSkinData* skinData, TCustomForm* form) {
    FForm = form;
    // Saved before anything can fail: an attach that throws is undone by Detach, which gives it back.
    FSavedColor = form->Color();
    form->SetAutoScroll(false);
    const bool frameSkinned = HasMainMenuSkin(skinData);
    if (frameSkinned)
        FFormWindowProc =
            TWindowProcHook::Install(*form, TWndMethod::Of<&TWinSkinForm::FormWindowProc>(this));
    AttachWindow(skinData);
    form->SetColor(skinData->ButtonFaceColor);
    if (frameSkinned) SetPopupMenusOwnerDraw(form, true);
}

void TWinSkinForm::AttachWindow(TSkinData* skinData) {
    if (FObjectInstance) return;
    FSkinData = skinData;
    if (!FHoverTimer) {
        FHoverTimer = new TTimer(this);
        FHoverTimer->SetEnabled(false);
        FHoverTimer->SetInterval(HoverInterval);
        FHoverTimer->SetOnTimer([this](TObject*) { HoverTimer(); });
    }
    FFrameSkinned = HasMainMenuSkin(skinData);
    FStyle = GetWindowLongPtrW(FHandle, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(FHandle, GWL_EXSTYLE);
    FRightToLeft = (exStyle & WS_EX_LEFTSCROLLBAR) != 0;
    FSystemMenu = GetSystemMenu(FHandle, FALSE);
    LoadFormIcon();
    FWindowText = WindowText(FHandle);
    FClassName = WindowClassName(FHandle);
    FOwnerWindow = GetWindow(FHandle, GW_OWNER);

    RECT window{};
    GetWindowRect(FHandle, &window);
    GetClientRect(FHandle, &FClientRect);
    FSystemFrame = {0, 0, (window.right - window.left) - FClientRect.right,
                    (window.bottom - window.top) - FClientRect.bottom};
    if (IsIconic(FHandle)) {
        // An iconic window's rectangles say nothing of its frame: the system's metrics for its style do.
        RECT frame{};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(FStyle), GetMenu(FHandle) != nullptr,
                           static_cast<DWORD>(exStyle));
        FSystemFrame = {0, 0, frame.right - frame.left, frame.bottom - frame.top};
    }

    FStyleFlags = 0;
    if ((FStyle & WS_SYSMENU) || FSystemMenu) FStyleFlags |= StyleFlag::SysMenu;
    if (FStyle & WS_MINIMIZEBOX) FStyleFlags |= StyleFlag::MinBox;
    if (FStyle & WS_MAXIMIZEBOX) FStyleFlags |= StyleFlag::MaxBox;
    BuildSystemMenu();
    FMenuPainter = std::make_unique<TMenuItemPainter>(FSkinData, FHandle);
    RefreshWindowState();

    DetectMdiFrame();
    if (exStyle & WS_EX_MDICHILD) FormKind = TFormKind::MdiChild;

    BorderKind = TBorderKind::Single;
    if ((FStyle & WS_POPUP) && (FStyle & WS_CAPTION) != WS_CAPTION)
        BorderKind = TBorderKind::None;
    else if (FStyle & WS_THICKFRAME)
        BorderKind = TBorderKind::Sizeable;
    else if (FStyle & DS_MODALFRAME)
        BorderKind = TBorderKind::Dialog;
    if (FClassName == "#32770") BorderKind = TBorderKind::Dialog;

    if (FormKind == TFormKind::MdiFrame) HookMdiClient();
    if (FFrameSkinned) {
        FMenuHandle = GetMenu(FHandle);
        if (FMenuHandle && !IsMdiChild()) CreateMenuBar();
        const bool maximizedMdiChild = IsMdiChild() && MdiChildrenMaximized();
        if (!maximizedMdiChild && FWindowState != TSkinWindowState::Minimized) SetSystemCaption(false);
        LoadFrameMetrics();
    } else {
        FState = TFormSkinState::Ready;
    }

    FSubclass = TWindowSubclass::Install(FHandle, TWndMethod::Of<&TWinSkinForm::SkinWndProc>(this));
    FObjectInstance = FSubclass->Procedure();
    FOldWndProc = FSubclass->Previous();

    if (FForm)
        SkinComponents(FForm);
    else
        SkinChildWindows();
    InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinSkinForm::RefreshWindowState() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(FHandle, &placement)) return;
    TSkinWindowState state = TSkinWindowState::Normal;
    switch (placement.showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: state = TSkinWindowState::Minimized; break;
    case SW_SHOWMAXIMIZED: state = TSkinWindowState::Maximized; break;
    default: break;
    }
    if (state != FWindowState) FFramePicture.InvalidateTitle(); // the caption buttons depend on it
    FWindowState = state;
}

void TWinSkinForm::SetSystemCaption(bool show) {
    if (!show && IsMdiChild() && MdiChildrenMaximized()) return;
    const LONG_PTR before = GetWindowLongPtrW(FHandle, GWL_STYLE);
    LONG_PTR style = before;
    if (show) {
        if (FStyleFlags & StyleFlag::SysMenu) style |= WS_SYSMENU;
        if (FStyleFlags & StyleFlag::MinBox) style |= WS_MINIMIZEBOX;
        if (FStyleFlags & StyleFlag::MaxBox) style |= WS_MAXIMIZEBOX;
        if (FStyleFlags & StyleFlag::CaptionRemoved) style |= WS_CAPTION;
    } else if (FOwnerWindow || IsMdiChild()) {
        style &= ~CaptionBoxes; // owned windows keep WS_CAPTION
    } else {
        FStyleFlags |= StyleFlag::CaptionRemoved;
        style &= ~static_cast<LONG_PTR>(WS_CAPTION);
    }
    // The same style again would only send WM_STYLECHANGING/CHANGED (asked on every WM_GETMINMAXINFO).
    if (style != before) SetWindowLongPtrW(FHandle, GWL_STYLE, style);
}

void TWinSkinForm::FrameChanged() {
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinSkinForm::ApplySkin() {
    if (FForm) {
        FForm->SetColor(FSkinData->ButtonFaceColor);
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* owned = dynamic_cast<TCustomForm*>(FForm->Components(i)))
                owned->SetColor(FSkinData->ButtonFaceColor);
        // Grids take the face colour as their fixed colour; the component library has no grid.
    }
    FControlSkins.SkinChanged();
    FState = TFormSkinState::Reskinning;
    FFramePicture.Invalidate();
    FFramePicture.ForgetStrips();
    if (FFrameSkinned) {
        if (FForm) SetPopupMenusOwnerDraw(FForm, true);
        ResizeToSkinFrame(true);
        FState = TFormSkinState::Ready;
        // The region was cut from the old skin's pictures: at an unchanged size (no WM_SIZE while
        // reskinning) it must still be cut again.
        FRegionWidth = FRegionHeight = 0;
        UpdateWindowRegion();
    }
    FState = TFormSkinState::Ready;
}

void TWinSkinForm::RemoveFormWindowProc() {
    if (FFormWindowProc) std::exchange(FFormWindowProc, nullptr)->Remove();
}

void TWinSkinForm::RemoveWindowProcedure() {
    if (!FSubclass) return;
    std::exchange(FSubclass, nullptr)->Remove();
    FObjectInstance = nullptr;
}

bool TWinSkinForm::UnhookWindow() {
    FreeSystemMenu();
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    if (!FObjectInstance) return false;
    RemoveFormWindowProc();
    RemoveWindowProcedure();
    FreeControlSkins();
    return true;
}

void TWinSkinForm::Detach() {
    ReleaseMdiClient();
    if (!FFrameSkinned) {
        DetachControlsOnly();
        return;
    }
    if (!UnhookWindow()) return;
    if (FForm) {
        SetPopupMenusOwnerDraw(FForm, false);
        if (FState != TFormSkinState::Destroying) FForm->SetColor(FSavedColor);
    }
    SetSystemCaption(true);
    FreeMenuBar(true);
    UnhookMdiClient();
    FFramePicture.Clear();

    // The system frame comes back around an unchanged client area.
    RECT window{};
    GetWindowRect(FHandle, &window);
    POINT position{window.left, window.top};
    // The child's own client window: the frame may have let go of the manager's record already.
    if (IsMdiChild()) ScreenToClient(GetParent(FHandle), &position);
    // Only a window that was resized to the skin's frame gives the difference back (not one detached
    // before WM_SKINFINISH, nor one attached while minimized and never resized).
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    if (std::exchange(FSizedToSkinFrame, false)) {
        width -= FBorderLeft + FBorderRight - FSystemFrame.right;
        height -= FTitleHeight + FMenuBarHeight + FBorderBottom - FSystemFrame.bottom;
    }
    if (FState != TFormSkinState::Destroying && (IsMdiChild() || !(FStyle & WS_CHILD)))
        SetWindowPos(FHandle, nullptr, position.x, position.y, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetWindowRgn(FHandle, nullptr, TRUE); // the system frees the region it held
    FHasRegion = false;
}

void TWinSkinForm::DetachOnDestroy() {
    ReleaseMdiClient();
    if (!FFrameSkinned) {
        DetachControlsOnly();
        return;
    }
    UnhookMdiClient();
    if (!UnhookWindow()) return;
    FreeMenuBar(false);
    FFramePicture.Clear();
}

void TWinSkinForm::DetachControlsOnly() {
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    FreeControlSkins();
    if (FForm) {
        SetPopupMenusOwnerDraw(FForm, false);
        if (FState != TFormSkinState::Destroying) FForm->SetColor(FSavedColor);
    }
    RemoveFormWindowProc();
    RemoveWindowProcedure();
    UnhookMdiClient();
    if (FForm && FState != TFormSkinState::Destroying) {
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(FForm->Components(i))) control->Invalidate();
    }
}

} // namespace veneer
