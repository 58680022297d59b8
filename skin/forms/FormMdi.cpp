// MDI frames and children under a form skin: finding the MDI client of a frame. Hooking the client
// window comes with the MDI support.
#include "skin/forms/WinSkinForm.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Form.h"

namespace veneer {

void TWinSkinForm::DetectMdiFrame() {
    FormKind = TFormKind::Normal;
    const HWND client = FindWindowExW(FHandle, nullptr, L"MDIClient", nullptr);
    if (!client) return;
    FormKind = TFormKind::MdiFrame;
    FMdiClient = client;
    if (SkinManager) {
        SkinManager->FMdiClient = client;
        SkinManager->FMdiMainForm = FForm;
    }
}

void TWinSkinForm::ReleaseMdiClient() {
    if (!FMdiClient || !SkinManager || SkinManager->FMdiClient != FMdiClient) return;
    SkinManager->FMdiClient = nullptr;
    SkinManager->FMdiMainForm = nullptr;
}

void TWinSkinForm::HookMdiClient() {}

void TWinSkinForm::UnhookMdiClient() {}

void TWinSkinForm::MdiChildrenMaximizedChanged(bool maximized) {
    if (FormKind != TFormKind::MdiChild || ReleaseRequested()) return;
    if (maximized) {
        if (FHasRegion) DropWindowRegion();
        // The system caption comes back so that the frame merges the child's caption into its menu bar.
        SetSystemCaption(true);
    } else if (FWindowState != TSkinWindowState::Minimized) {
        FWindowState = TSkinWindowState::Normal;
        UpdateWindowRegion();
        SetSystemCaption(false);
        if (!FHasRegion) FrameChanged();
    } else {
        SetSystemCaption(true);
    }
}

} // namespace veneer
