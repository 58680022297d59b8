// MDI frames and children under a form skin: finding a frame's client window and subclassing it (the
// subclass itself is MdiClientHook), and a child's frame as children are maximized and restored.
#include "skin/forms/WinSkinForm.h"
#include "ui/controls/Form.h"

namespace veneer {

void TWinSkinForm::DetectMdiFrame() {
    FormKind = TFormKind::Normal;
    const HWND client = FindWindowExW(FHandle, nullptr, L"MDIClient", nullptr);
    if (!client) return;
    FormKind = TFormKind::MdiFrame;
    FMdiClient = client;
    if (FManager) FManager->SetMdiClient(client, FForm);
}

void TWinSkinForm::ReleaseMdiClient() {
    if (FManager) FManager->ReleaseMdiClient(FMdiClient);
}

void TWinSkinForm::HookMdiClient() {
    if (FormKind != TFormKind::MdiFrame || !FMdiClient || FMdiClientHook) return;
    TMdiFrameHost& frame = *this; // a private base: converted here, where it is accessible
    FMdiClientHook = std::make_unique<TMdiClientHook>(FMdiClient, frame);
}

void TWinSkinForm::UnhookMdiClient() {
    FMdiClientHook.reset();
}

void TWinSkinForm::MdiMenuBarRebuilt() {
    ClearHotObject();
    PaintNonClient(nullptr);
}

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
