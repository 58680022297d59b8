// What a form asks of its main menu. The menus layer's TMainMenu implements it, so the window layer
// drives a menu bar without depending on the menus library.
#pragma once

#include "ui/controls/Messages.h"

#include <windows.h>

namespace veneer {

class TCustomForm;
class TMainMenu;

class TFormMenuLink {
public:
    virtual TMainMenu* MainMenu() = 0;
    // The menu bar the form puts on its window; the menu owns it.
    virtual HMENU MenuHandle() = 0;
    // The form hands over every message that may belong to its menu (WM_COMMAND without a control,
    // ODT_MENU measure and draw, WM_INITMENUPOPUP); answers whether the menu took it.
    virtual bool FormMenuMessage(TMessage& message) = 0;
    // The form took the menu (form) or let it go (nullptr).
    virtual void FormChanged(TCustomForm* form) = 0;
    // An MDI frame's menu shows the items of its active child's menu (nullptr: its own items alone).
    virtual void MergeChildMenu(TFormMenuLink* child) = 0;

protected:
    ~TFormMenuLink() = default;
};

// What an MDI frame asks of the menu item its client lists the children in.
class TFormMenuItemLink {
public:
    // The item's drop-down.
    virtual HMENU SubMenuHandle() = 0;

protected:
    ~TFormMenuItemLink() = default;
};

} // namespace veneer
