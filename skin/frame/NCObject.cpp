/*
 * Passes a form's single hot mark between its objects: the one taking it first makes the previous
 * holder leave, then repaints itself.
 */
#include "skin/frame/NCObject.h"

namespace veneer {

TNCObject::~TNCObject() {
    if (Form.FHotObject == this) Form.FHotObject = nullptr;
}

void TNCObject::LeaveOtherHotObject() {
    if (Form.FHotObject && Form.FHotObject != this) Form.FHotObject->MouseLeave();
}

void TNCObject::MouseDown() {
    LeaveOtherHotObject();
    if (!Visible) return;
    Form.FHotObject = this;
    State = NCStatePressed;
    Paint();
}

void TNCObject::MouseUp() {
    if (!Visible) return;
    State = NCStateHot;
    Paint();
}

void TNCObject::MouseMove() {
    // Further moves over the hot object stop here, which spares repaints and keeps a pressed look.
    if (Form.FHotObject == this) return;
    LeaveOtherHotObject();
    if (!Visible) return;
    Form.FHotObject = this;
    State = NCStateHot;
    Paint();
}

void TNCObject::MouseLeave() {
    if (!Visible) return;
    Form.FHotObject = nullptr;
    State = NCStateNormal;
    Paint();
}

} // namespace veneer
