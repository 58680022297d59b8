// The form skin's side of the control skins: discovery, the list and the handlers the mapping installs
// live in their own objects; these methods hand them what they need of the form skin.
#include "skin/controls/SkinControl.h"
#include "skin/discovery/ControlDiscovery.h"
#include "skin/forms/WinSkinForm.h"

namespace veneer {

void TWinSkinForm::BindControlHandlers() {
    // Tool-bar faces are painted only while the form skin is ready (not while it resizes or reskins).
    FControlHandlers.Bind(FSkinData, FHandle, [this] { return FState == TFormSkinState::Ready; });
}

TControlDiscovery TWinSkinForm::ControlDiscovery() {
    BindControlHandlers();
    return TControlDiscovery(this, FForm, FSkinData, FControlSkins, FControlHandlers, &FControlCanvas);
}

void TWinSkinForm::SkinComponents(TComponent* form) {
    ControlDiscovery().SkinComponents(form);
}

void TWinSkinForm::SkinChildWindows() {
    ControlDiscovery().SkinChildWindows(FHandle);
}

void TWinSkinForm::FreeControlSkins() {
    FControlSkins.FreeControlSkins(FControlHandlers.ToolBarFaceObject());
    // Every handler that points into this form skin goes with its control skins.
    FControlHandlers.Restore();
}

void TWinSkinForm::SetPopupMenusOwnerDraw(TComponent* form, bool ownerDraw) {
    BindControlHandlers();
    FControlHandlers.SetPopupMenusOwnerDraw(form, ownerDraw);
}

void TWinSkinForm::SendMouseLeaveToHotControl() {
    FControlSkins.SendMouseLeaveToHotControl();
}

} // namespace veneer
