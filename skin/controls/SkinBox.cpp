/*
 * Keeps the base class's handling of the colour but empties its paint and window-change hooks, so
 * neither draws nor invalidates anything here.
 */
#include "skin/controls/SkinBox.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TSkinBox) {}

TSkinBox::TSkinBox(TComponent* owner) : TSkinControl(owner) {}

void TSkinBox::RestoreControl() {
    TSkinControl::RestoreControl();
    if (SkinState() == TControlSkinState::Attached) MarkDetached(); // a window gone stays gone
}

void TSkinBox::Painted(HDC) {}

void TSkinBox::WindowChanged(TWindowChange) {}

} // namespace veneer
