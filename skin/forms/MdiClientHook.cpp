#include "skin/forms/MdiClientHook.h"

#include "skin/data/SkinData.h"
#include "skin/forms/FormSkinManager.h"
#include "skin/frame/SkinMessages.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/controls/WindowSubclass.h"

namespace veneer {

TMdiClientHook::TMdiClientHook(HWND client, TMdiFrameHost& frame)
    : FClient(client), FFrame(frame), FSavedMenuUpdate(frame.MdiSkinData()->MenuUpdate()) {
    FSubclass = TWindowSubclass::Install(client, TWndMethod::Of<&TMdiClientHook::ClientWndProc>(this));
}

TMdiClientHook::~TMdiClientHook() {
    FSubclass->Remove();
    // Menu updates held back for the children come back with the client, children or not.
    FFrame.MdiSkinData()->SetMenuUpdate(FSavedMenuUpdate);
}

bool TMdiClientHook::CallPrevious(TMessage& message) {
    const TLiveness::TWatch watch = FLiveness.Watch();
    message.Result = FSubclass->CallPrevious(message.Msg, message.WParam, message.LParam);
    return watch.Alive();
}

void TMdiClientHook::ClientWndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCDESTROY:
        // Frees this object: nothing of it is touched afterwards.
        if (CallPrevious(message)) FFrame.MdiClientDestroyed();
        return;
    case WM_NCCALCSIZE: WMNCCalcSize(message); return;
    case WM_MDICREATE: WMMdiCreate(message); return;
    case WM_MDIDESTROY: WMMdiDestroy(message); return;
    case WM_MDITILE:
    case WM_MDICASCADE: WMMdiArrange(message); return;
    case WM_MDISETMENU: WMMdiSetMenu(message, reinterpret_cast<HMENU>(message.WParam)); return;
    case WM_MDIREFRESHMENU: WMMdiRefreshMenu(message); return;
    default: CallPrevious(message); return;
    }
}

void TMdiClientHook::WMNCCalcSize(TMessage& message) {
    // The client's own scroll bars would sit inside the skinned frame in the system's look.
    if (FFrame.MdiFrameSkinned()) {
        const LONG_PTR style = GetWindowLongPtrW(FClient, GWL_STYLE);
        if (style & (WS_HSCROLL | WS_VSCROLL))
            SetWindowLongPtrW(FClient, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_HSCROLL | WS_VSCROLL));
    }
    CallPrevious(message);
}

void TMdiClientHook::WMMdiCreate(TMessage& message) {
    // The frame's bar is rebuilt by the MDI messages while children exist, not by menu-change notices.
    FFrame.MdiSkinData()->SetMenuUpdate(false);
    if (CallPrevious(message)) FNewChild = reinterpret_cast<HWND>(message.Result);
}

void TMdiClientHook::WMMdiDestroy(TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) == FNewChild) FNewChild = nullptr;
    if (!CallPrevious(message) || !FFrame.MdiFrameSkinned()) return;
    TFormSkinManager* manager = FFrame.MdiManager();
    if (manager) manager->SetMdiChildMaximized(FFrame.MdiActiveChildMaximized());
    TWinSkinMenu* bar = FFrame.MdiMenuBar();
    if (!bar || (manager && manager->CountMdiChildSkins() > 0)) return;
    FFrame.MdiSkinData()->SetMenuUpdate(FSavedMenuUpdate);
    const TLiveness::TWatch watch = FLiveness.Watch();
    bar->RebuildFromMenu(); // runs the program's action updates
    if (watch.Alive()) FFrame.MdiMenuBarRebuilt();
}

void TMdiClientHook::WMMdiArrange(TMessage& message) {
    TFormSkinManager* manager = FFrame.MdiManager();
    if (FFrame.MdiFrameSkinned() && manager && manager->MdiChildMaximized())
        manager->SetMdiChildMaximized(false);
    CallPrevious(message);
}

void TMdiClientHook::WMMdiSetMenu(TMessage& message, HMENU frameMenu) {
    if (!CallPrevious(message) || !FFrame.MdiFrameSkinned()) return;
    const HWND frame = FFrame.MdiFrameWindow();
    // Built again even for the same menu handle: the library merges a child's items into the frame's
    // menu in place, and the bar would go on showing the old items.
    if (TWinSkinMenu* bar = FFrame.MdiMenuBar(); frameMenu && bar) {
        bar->BuildFromHandle(GetMenu(frame));
        FFrame.MdiMenuBarRebuilt();
    }
    // The client has just put the system's menu bar back on the frame.
    SetMenu(frame, nullptr);
}

void TMdiClientHook::WMMdiRefreshMenu(TMessage& message) {
    if (!CallPrevious(message)) return;
    const HWND child = std::exchange(FNewChild, nullptr);
    if (!child || !IsWindow(child)) return;
    const HWND frame = FFrame.MdiFrameWindow();
    if (TFormSkinManager* manager = FFrame.MdiManager()) manager->SkinWindow(child);
    PostMessageW(frame, WM_SKINNCPAINT, 0, 0);
}

} // namespace veneer
