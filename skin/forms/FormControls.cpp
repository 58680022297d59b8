// The control skins of a form skin. For now no control is skinned: the form's controls keep their look.
#include "skin/forms/WinSkinForm.h"

namespace veneer {

void TWinSkinForm::SkinComponents(TComponent*) {}

void TWinSkinForm::SkinChildWindows() {}

void TWinSkinForm::FreeControlSkins() {
    FHotControl = nullptr;
    FControlSkins.clear();
}

void TWinSkinForm::ControlSkinChanged(TSkinControl*) {}

void TWinSkinForm::SetPopupMenusOwnerDraw(TComponent*, bool) {}

void TWinSkinForm::SendMouseLeaveToHotControl() {
    FHotControl = nullptr;
}

bool TWinSkinForm::CursorOutsideHotControl(POINT) const {
    return true;
}

} // namespace veneer
