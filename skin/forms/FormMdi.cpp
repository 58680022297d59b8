// MDI frames under a form skin: finding a frame's client window, subclassing it (the subclass itself is
// MdiClientHook), and the active child the frame's bar buttons act on.
#include "skin/forms/FormMdi.h"

#include "skin/forms/WinSkinForm.h"
#include "ui/controls/Form.h"

namespace veneer {

TFormMdi::~TFormMdi() {
    ReleaseClient();
}

HWND TFormMdi::FindClient() {
    FClient = FindWindowExW(FSkin.Handle(), nullptr, L"MDIClient", nullptr);
    if (FClient && FSkin.Manager()) FSkin.Manager()->SetMdiClient(FClient, FSkin.Form());
    return FClient;
}

void TFormMdi::ReleaseClient() {
    if (FSkin.Manager()) FSkin.Manager()->ReleaseMdiClient(FClient);
}

void TFormMdi::HookClient() {
    if (!FClient || FHook) return;
    TMdiFrameHost& frame = *this; // a private base: converted here, where it is accessible
    FHook = std::make_unique<TMdiClientHook>(FClient, frame);
}

HWND TFormMdi::ActiveChild() const {
    if (!FClient) return nullptr;
    return reinterpret_cast<HWND>(SendMessageW(FClient, WM_MDIGETACTIVE, 0, 0));
}

bool TFormMdi::ActiveChildMaximized() const {
    if (!FClient) return false;
    BOOL maximized = FALSE;
    HWND child = reinterpret_cast<HWND>(
        SendMessageW(FClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    return child && maximized;
}

void TFormMdi::SendToActiveChild(UINT command) {
    HWND child = ActiveChild();
    if (!child) return;
    const TLiveness::TWatch watch = FSkin.Watch();
    SendMessageW(child, WM_SYSCOMMAND, command, 0); // the child's closing runs the program's handlers
    if (watch.Gone()) return;
    if (FSkin.MdiChildrenMaximized() && !ActiveChildMaximized()) FSkin.SetMdiChildrenMaximized(false);
}

HWND TFormMdi::MdiFrameWindow() const {
    return FSkin.Handle();
}

bool TFormMdi::MdiFrameSkinned() const {
    return FSkin.FrameSkinned();
}

TSkinData* TFormMdi::MdiSkinData() const {
    return FSkin.SkinData();
}

TFormSkinManager* TFormMdi::MdiManager() const {
    return FSkin.Manager();
}

TWinSkinMenu* TFormMdi::MdiMenuBar() const {
    return FSkin.MenuBar().Bar();
}

void TFormMdi::MdiMenuBarRebuilt() {
    FSkin.Title().ClearHotObject();
    FSkin.Frame().PaintNonClient(nullptr);
}

} // namespace veneer
