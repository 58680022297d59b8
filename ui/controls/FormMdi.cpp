// The MDI side of TCustomForm: children made and destroyed through the frame's client window, the
// client's arrangement commands, the window menu that lists the children, and the active child's menu
// shown in the frame's menu bar.
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/core/Exceptions.h"

namespace veneer {

TCustomForm* TCustomForm::ActiveMDIChild() const {
    if (!FClientHandle) return nullptr;
    const auto active = reinterpret_cast<HWND>(SendMessageW(FClientHandle, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<TCustomForm*>(FindControl(active));
}

int TCustomForm::MDIChildCount() const {
    int count = 0;
    if (!FClientHandle) return count;
    for (HWND window = GetWindow(FClientHandle, GW_CHILD); window; window = GetWindow(window, GW_HWNDNEXT)) {
        const auto* form = dynamic_cast<TCustomForm*>(FindControl(window));
        if (form && form->FFormStyle == fsMDIChild) ++count;
    }
    return count;
}

TCustomForm* TCustomForm::MDIChildren(int index) const {
    int position = 0;
    if (FClientHandle && index >= 0) {
        for (HWND window = GetWindow(FClientHandle, GW_CHILD); window;
             window = GetWindow(window, GW_HWNDNEXT)) {
            auto* form = dynamic_cast<TCustomForm*>(FindControl(window));
            if (!form || form->FFormStyle != fsMDIChild) continue;
            if (position++ == index) return form;
        }
    }
    throw EListError("MDI child index out of bounds (" + std::to_string(index) + ")");
}

void TCustomForm::Tile() {
    if (FClientHandle) SendMessageW(FClientHandle, WM_MDITILE, MDITILE_VERTICAL, 0);
}

void TCustomForm::Cascade() {
    if (FClientHandle) SendMessageW(FClientHandle, WM_MDICASCADE, 0, 0);
}

void TCustomForm::ArrangeIcons() {
    if (FClientHandle) SendMessageW(FClientHandle, WM_MDIICONARRANGE, 0, 0);
}

void TCustomForm::Next() {
    if (FClientHandle) SendMessageW(FClientHandle, WM_MDINEXT, 0, 0);
}

void TCustomForm::Previous() {
    if (FClientHandle) SendMessageW(FClientHandle, WM_MDINEXT, 0, 1);
}

void TCustomForm::SetMDIWindowMenu(TComponent* item) {
    if (item == FMDIWindowMenu) return;
    auto* link = dynamic_cast<TFormMenuItemLink*>(item);
    if (item && !link)
        throw EInvalidOperation("a " + item->ClassName() + " cannot be the window menu of form " + Name());
    if (FMDIWindowMenu) RemoveFreeNotification(FMDIWindowMenu);
    FMDIWindowMenu = item;
    FMDIWindowMenuLink = link;
    if (FMDIWindowMenu) FreeNotification(FMDIWindowMenu);
    if (FClientHandle) SetMDIFrameMenu();
}

HMENU TCustomForm::MDIWindowMenuHandle() const {
    return FMDIWindowMenuLink ? FMDIWindowMenuLink->SubMenuHandle() : nullptr;
}

void TCustomForm::SetMDIFrameMenu() {
    // The client puts the bar on the frame and keeps its list of children at the end of the window menu.
    SendMessageW(FClientHandle, WM_MDISETMENU, reinterpret_cast<WPARAM>(FWindowMenu),
                 reinterpret_cast<LPARAM>(MDIWindowMenuHandle()));
    DrawMenuBar(FHandle);
}

TCustomForm* TCustomForm::MDIFrame() const {
    if (FFormStyle != fsMDIChild || !FHandle) return nullptr;
    auto* frame = dynamic_cast<TCustomForm*>(FindControl(GetParent(GetParent(FHandle))));
    return frame && frame->FClientHandle ? frame : nullptr;
}

void TCustomForm::CreateWindowHandle(const TCreateParams& params) {
    if (FFormStyle != fsMDIChild) {
        TWinControl::CreateWindowHandle(params);
        return;
    }
    // An MDI child is made by its client, which then lists it in the window menu.
    MDICREATESTRUCTW create{};
    create.szClass = params.WinClassName.c_str();
    create.szTitle = params.Caption.c_str();
    create.hOwner = GetModuleHandleW(nullptr);
    create.x = params.X;
    create.y = params.Y;
    create.cx = params.Width;
    create.cy = params.Height;
    create.style = params.Style;
    create.lParam = reinterpret_cast<LPARAM>(params.Param);
    SendMessageW(params.WndParent, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
    SendMessageW(params.WndParent, WM_MDIREFRESHMENU, 0, 0);
    DrawMenuBar(GetParent(params.WndParent));
}

void TCustomForm::DestroyWindowHandle() {
    TCustomForm* frame = MDIFrame();
    if (!frame) {
        TWinControl::DestroyWindowHandle();
        return;
    }
    // The frame's bar lets go of this child's items before they go.
    if (frame->ActiveMDIChild() == this && frame->FMenuLink) frame->FMenuLink->MergeChildMenu(nullptr);
    SendMessageW(frame->FClientHandle, WM_MDIDESTROY, reinterpret_cast<WPARAM>(FHandle), 0);
    if (frame->FHandle) DrawMenuBar(frame->FHandle);
}

void TCustomForm::WMMDIActivate(TMessage& message) {
    DefaultHandler(message);
    TCustomForm* frame = MDIFrame();
    if (!frame || !frame->FMenuLink) return;
    const auto activated = reinterpret_cast<HWND>(message.LParam);
    if (activated == FHandle)
        frame->FMenuLink->MergeChildMenu(FMenuLink);
    else if (!activated)
        frame->FMenuLink->MergeChildMenu(nullptr); // the last child went inactive
}

} // namespace veneer
