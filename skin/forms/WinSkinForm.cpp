/*
 * Ties one window to its skin: attaching reads the window's styles, sorts it by kind and border,
 * and hooks its procedure, and detaching undoes this. Painting, title, menu bar, MDI and child
 * controls are left to member objects that are called in a set order. FFrameSkinned, taken from
 * the skin's main-menu entry, decides whether the frame is drawn or only the controls.
 * FObjectInstance marks a hooked window, and FState tells the steps whether the window is being
 * destroyed. Because handlers can run program code, a release is only requested while FBusyDepth
 * is above zero.
 */
#include "skin/forms/WinSkinForm.h"

#include "skin/data/SkinData.h"
#include "skin/frame/SkinMessages.h"
#include "skin/frame/WindowClass.h"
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

bool HasMainMenuSkin(const TSkinData* skinData) {
    return skinData->SkinControls().Contains(xcMainMenu);
}

} // namespace

TWinSkinForm::TWinSkinForm(TComponent* owner, HWND window, TFormSkinManager& manager)
    : TComponent(owner), FHandle(window), FManager(&manager) {}

TWinSkinForm::~TWinSkinForm() {
    // A form skin freed while still hooked in (its owner form went first) must not leave a window
    // procedure or WindowProc that calls a freed object.
    RemoveFormWindowProc();
    RemoveWindowProcedure();
    FreeControlSkins();
    FTitle.FreeButtons();
    FMenuBar.Free(false);
    FMdi.ReleaseClient();
    if (FManager) FManager->RemoveFormSkin(FHandle);
}

// Scopes nest, one for each handler on the stack, and the watch tells the destructor whether the
// skin still exists before it touches the counter.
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

// Frees nothing itself: it sets the flag that the outermost TBusyScope checks on its way out.
void TWinSkinForm::RequestRelease() {
    FReleaseRequested = true;
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    // A menu loop of ours is what keeps the handling on the stack; it ends and the handling returns.
    EndMenu();
}

void TWinSkinForm::CancelRelease() {
    FReleaseRequested = false;
    // The timer comes back only for an active window whose skin is ready, so a cancelled release
    // does not start it elsewhere.
    if (FHoverTimer && FActive && FState == TFormSkinState::Ready) FHoverTimer->SetEnabled(true);
}

// The buttons are freed before the pictures are reloaded and built again from the new ones, and
// only when the frame is skinned.
void TWinSkinForm::SkinModelChanged() {
    FTitle.FreeButtons();
    FFrame.ReloadPictures();
    if (FFrameSkinned) FTitle.BuildButtons();
}

void TWinSkinForm::LoadFrameMetrics() {
    if (!FSkinData || FSkinData->SkinEmpty()) return;
    FFrame.LoadMetrics();
    FTitle.BuildButtons();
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
    // A second attach does nothing; the field is set once the subclass is in and cleared by
    // RemoveWindowProcedure.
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
    FClassName = WindowClassName(FHandle);
    FOwnerWindow = GetWindow(FHandle, GW_OWNER);
    FTitle.Attach();
    FFrame.MeasureSystemFrame();

    FStyleFlags = 0;
    if ((FStyle & WS_SYSMENU) || FTitle.HasSystemMenu()) FStyleFlags |= StyleFlag::SysMenu;
    if (FStyle & WS_MINIMIZEBOX) FStyleFlags |= StyleFlag::MinBox;
    if (FStyle & WS_MAXIMIZEBOX) FStyleFlags |= StyleFlag::MaxBox;
    FTitle.BuildSystemMenu();
    RefreshWindowState();

    FKind = TFormKind::Normal;
    if (FMdi.FindClient()) FKind = TFormKind::MdiFrame;
    // Tested last, so a window with the MDI child style counts as a child even if a client window
    // was found in it.
    if (exStyle & WS_EX_MDICHILD) FKind = TFormKind::MdiChild;

    FBorder = TBorderKind::Single;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a popup
    // with WS_BORDER alone has no caption and gets None.
    if ((FStyle & WS_POPUP) && (FStyle & WS_CAPTION) != WS_CAPTION)
        FBorder = TBorderKind::None;
    else if (FStyle & WS_THICKFRAME)
        FBorder = TBorderKind::Sizeable;
    else if (FStyle & DS_MODALFRAME)
        FBorder = TBorderKind::Dialog;
    // "#32770" is the system's dialog class; it overrides whatever the styles gave, None and
    // Sizeable included.
    if (FClassName == "#32770") FBorder = TBorderKind::Dialog;

    if (FKind == TFormKind::MdiFrame) FMdi.HookClient();
    FMenuBar.Attach();
    if (FFrameSkinned) {
        LoadFrameMetrics();
    } else {
        FState = TFormSkinState::Ready;
    }

    // Hooked only after styles, kind, border and metrics are known, so SkinWndProc does not see
    // messages for a half-filled skin.
    FSubclass = TWindowSubclass::Install(FHandle, TWndMethod::Of<&TWinSkinForm::SkinWndProc>(this));
    FObjectInstance = FSubclass->Procedure();
    FOldWndProc = FSubclass->PreviousProcedure();
    MarkSkinned(FHandle, true);

    if (FForm)
        SkinComponents(FForm);
    else
        SkinChildWindows();
    InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinSkinForm::RefreshWindowState() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // On failure the last known state stays.
    if (!GetWindowPlacement(FHandle, &placement)) return;
    TSkinWindowState state = TSkinWindowState::Normal;
    switch (placement.showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: state = TSkinWindowState::Minimized; break;
    case SW_SHOWMAXIMIZED: state = TSkinWindowState::Maximized; break;
    default: break;
    }
    SetWindowState(state);
}

void TWinSkinForm::SetWindowState(TSkinWindowState state) {
    // The comparison has to come before the assignment, or no change would ever be seen.
    if (state != FWindowState) FFrame.InvalidateTitle(); // the caption buttons depend on it
    FWindowState = state;
}

bool TWinSkinForm::SystemFrameShown() const {
    return !FFrameSkinned || FWindowState == TSkinWindowState::Minimized || IsMdiChildNotNormal() ||
           (IsMdiChild() && MdiChildrenMaximized());
}

void TWinSkinForm::FrameChanged() {
    // Nothing moves or changes size; SWP_FRAMECHANGED alone makes the system send WM_NCCALCSIZE
    // and work out the client area again.
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinSkinForm::CloseWindow() {
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    // Posted rather than sent, so the close is handled after the current handler has returned.
    PostMessageW(FHandle, WM_CLOSE, 0, 0);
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
    // PaintNonClient still paints in this state, so the resize below can show the new frame before
    // the state is Ready again.
    FState = TFormSkinState::Reskinning;
    FFrame.ReloadPictures();
    if (FFrameSkinned) {
        if (FForm) SetPopupMenusOwnerDraw(FForm, true);
        FFrame.ResizeToSkinFrame(true);
        FState = TFormSkinState::Ready;
        // The region was cut from the old skin's pictures: at an unchanged size (no WM_SIZE while
        // reskinning) it must still be cut again.
        FFrame.ForgetRegionSize();
        FFrame.UpdateWindowRegion();
    }
    FState = TFormSkinState::Ready;
}

void TWinSkinForm::MdiChildrenMaximizedChanged(bool maximized) {
    if (FKind != TFormKind::MdiChild || ReleaseRequested()) return;
    if (maximized) {
        // The system's frame is shown, so that the frame window merges the child's caption into its menu bar.
        if (FFrame.HasRegion()) FFrame.DropWindowRegion();
    } else if (FWindowState != TSkinWindowState::Minimized) {
        FWindowState = TSkinWindowState::Normal;
        FFrame.UpdateWindowRegion();
        // If no region results, the frame change is asked for explicitly, so the client area is
        // still worked out again.
        if (!FFrame.HasRegion()) FrameChanged();
    }
}

void TWinSkinForm::RemoveFormWindowProc() {
    // The field is cleared before Remove runs, so a later call, such as the destructor's after a
    // Detach, finds nothing to do.
    if (FFormWindowProc) std::exchange(FFormWindowProc, nullptr)->Remove();
}

void TWinSkinForm::RemoveWindowProcedure() {
    if (!FSubclass) return;
    MarkSkinned(FHandle, false);
    std::exchange(FSubclass, nullptr)->Remove();
    FObjectInstance = nullptr;
}

// Answers false when the window was not hooked, and both callers then skip the rest of their work.
// The timer and the system menu are dealt with in either case.
bool TWinSkinForm::UnhookWindow() {
    FTitle.FreeSystemMenu();
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    if (!FObjectInstance) return false;
    RemoveFormWindowProc();
    RemoveWindowProcedure();
    FreeControlSkins();
    return true;
}

// The hooks go first, so the colour and frame changes that follow no longer pass through the
// skin's procedure.
void TWinSkinForm::Detach() {
    FMdi.ReleaseClient();
    if (!FFrameSkinned) {
        DetachControlsOnly();
        return;
    }
    if (!UnhookWindow()) return;
    if (FForm) {
        SetPopupMenusOwnerDraw(FForm, false);
        if (FState != TFormSkinState::Destroying) FForm->SetColor(FSavedColor);
    }
    FMenuBar.Free(true);
    FMdi.UnhookClient();
    // True only for a window that lives on and is an MDI child or no child window at all.
    FFrame.GiveSystemFrameBack(FState != TFormSkinState::Destroying &&
                               (IsMdiChild() || !(FStyle & WS_CHILD)));
}

// For a window that is going away: the pictures are freed, but neither the form's colour nor the
// system frame is restored.
void TWinSkinForm::DetachOnDestroy() {
    FMdi.ReleaseClient();
    if (!FFrameSkinned) {
        DetachControlsOnly();
        return;
    }
    FMdi.UnhookClient();
    if (!UnhookWindow()) return;
    FMenuBar.Free(false);
    FFrame.FreeFramePictures();
}

// Used when the frame was never skinned, so there is no menu bar or frame to give back. The
// controls are invalidated last, with the hooks gone, so that they repaint without the skin.
void TWinSkinForm::DetachControlsOnly() {
    if (FHoverTimer) FHoverTimer->SetEnabled(false);
    FreeControlSkins();
    if (FForm) {
        SetPopupMenusOwnerDraw(FForm, false);
        if (FState != TFormSkinState::Destroying) FForm->SetColor(FSavedColor);
    }
    RemoveFormWindowProc();
    RemoveWindowProcedure();
    FMdi.UnhookClient();
    if (FForm && FState != TFormSkinState::Destroying) {
        for (int i = 0; i < FForm->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(FForm->Components(i))) control->Invalidate();
    }
}

} // namespace veneer
