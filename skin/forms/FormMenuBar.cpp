// The skinned menu bar of a form skin and the owner-drawn menu items it routes. For now the menu bar is
// not skinned: no menu-bar object is made; owner-drawn items of the window's menu are painted from the
// skin.
#include "skin/forms/WinSkinForm.h"
#include "skin/menus/MenuItemPainter.h"
#include "ui/controls/Form.h"
#include "ui/menus/Menus.h"

namespace veneer {

void TWinSkinForm::CreateMenuBar() {}

void TWinSkinForm::FreeMenuBar(bool) {}

void TWinSkinForm::PaintMenuBar(HDC, const RECT&) {}

void TWinSkinForm::RebuildMenuBar(HMENU) {}

bool TWinSkinForm::MenuBarConsumesKeyMenu(TMessage&) {
    return false;
}

void TWinSkinForm::CMDialogChar(TMessage& message) {
    FOldFormWndProc(message);
}

TMenuItemPainter* TWinSkinForm::MenuPainter() {
    if (!FMenuPainter) return nullptr;
    // What the painter knows of the window is read now: the menu and the form kind are learned after
    // the painter is made.
    FMenuPainter->FormMenuHandle = FMenuHandle;
    FMenuPainter->MainMenu = FForm ? FForm->Menu() : nullptr;
    FMenuPainter->MdiFrame = FormKind == TFormKind::MdiFrame;
    return FMenuPainter.get();
}

bool TWinSkinForm::WMDrawItem(TMessage& message) {
    TMenuItemPainter* painter = MenuPainter();
    return painter && painter->WMDrawItem(message);
}

bool TWinSkinForm::WMMeasureItem(TMessage& message) {
    TMenuItemPainter* painter = MenuPainter();
    return painter && painter->WMMeasureItem(message);
}

} // namespace veneer
