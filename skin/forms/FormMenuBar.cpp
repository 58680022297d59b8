// The skinned menu bar of a form skin and the owner-drawn menu items it routes. For now the menu bar is
// not skinned: no menu-bar object is made and menu-item messages go to the previous procedure.
#include "skin/forms/WinSkinForm.h"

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

bool TWinSkinForm::WMDrawItem(TMessage&) {
    return false;
}

bool TWinSkinForm::WMMeasureItem(TMessage&) {
    return false;
}

} // namespace veneer
