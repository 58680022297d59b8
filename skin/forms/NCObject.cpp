/*
 * Moves an object between normal, pressed and hot, repainting on each change and keeping the
 * form's FHotObject in step.
 */
#include "skin/forms/NCObject.h"

#include "skin/forms/WinSkinForm.h"

namespace veneer {

void TNCObject::MouseDown() {
    if (Form->FHotObject && Form->FHotObject != this) Form->FHotObject->MouseLeave();
    if (!Visible) return;
    Form->FHotObject = this;
    State = 2;
    Paint();
}

void TNCObject::MouseUp() {
    if (!Visible) return;
    State = 3;
    Paint();
}

void TNCObject::MouseMove() {
    // Moves within the hot object end here, so a pressed one keeps State 2.
    if (Form->FHotObject == this) return;
    if (Form->FHotObject) Form->FHotObject->MouseLeave();
    if (!Visible) return;
    Form->FHotObject = this;
    State = 3;
    Paint();
}

void TNCObject::MouseLeave() {
    if (!Visible) return;
    Form->FHotObject = nullptr;
    State = 1;
    Paint();
}

} // namespace veneer
