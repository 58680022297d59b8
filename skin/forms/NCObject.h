// TNCObject: a clickable object of a skinned window's non-client area (a caption button, a menu-bar
// button). The form skin tracks the one that is hot or pressed in FHotObject.
#pragma once

#include <windows.h>

namespace veneer {

class TWinSkinForm;

class TNCObject {
public:
    explicit TNCObject(TWinSkinForm* form) : Form(form) {}
    virtual ~TNCObject() = default;
    TNCObject(const TNCObject&) = delete;
    TNCObject& operator=(const TNCObject&) = delete;

    // The press: another hot object leaves first; then this one becomes hot and pressed.
    virtual void MouseDown();
    virtual void MouseUp();
    // The mouse is over this object: another hot object leaves, this one becomes hot.
    virtual void MouseMove();
    virtual void MouseLeave();
    virtual void Paint() {}

    TWinSkinForm* Form;
    RECT BoundsRect{}; // window coordinates
    bool Visible = false;
    int State = 1; // 1 normal, 2 pressed, 3 hot
};

} // namespace veneer
