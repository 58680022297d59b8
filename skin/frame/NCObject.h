// The clickable objects of a skinned non-client area — caption buttons now, menu-bar buttons later —
// and the one thing they share with their form skin: which of them is hot or pressed.
#pragma once

#include "skin/frame/ElementFrames.h"
#include "skin/imaging/StretchedFrame.h"

#include <windows.h>

namespace veneer {

class TDataSkinSysButton;
class TNCObject;
class TWinSysButton;

// The looks of a non-client object (NCStateNormal, NCStatePressed, NCStateHot) are in ElementFrames.h,
// with the frames they show.

// What a non-client object needs of the form skin it lives on.
class TNonClientArea {
public:
    virtual ~TNonClientArea() = default;
    virtual void PaintSysButton(TWinSysButton& button, int state) = 0;

    // Only one object is hot or pressed at a time; nullptr when none. The objects set it themselves.
    TNCObject* HotObject() const { return FHotObject; }
    void ClearHotObject() { FHotObject = nullptr; }

private:
    friend class TNCObject;
    TNCObject* FHotObject = nullptr;
};

class TNCObject {
public:
    explicit TNCObject(TNonClientArea& form) : Form(form) {}
    virtual ~TNCObject();
    TNCObject(const TNCObject&) = delete;
    TNCObject& operator=(const TNCObject&) = delete;

    virtual void MouseDown();
    virtual void MouseUp();
    virtual void MouseMove();
    virtual void MouseLeave();
    virtual void Paint() {}

    TNonClientArea& Form;
    RECT BoundsRect{}; // window coordinates
    bool Visible = false;
    int State = NCStateNormal;

private:
    void LeaveOtherHotObject();
};

// A caption button drawn from one of the skin's caption-button records.
class TWinSysButton : public TNCObject {
public:
    TWinSysButton(TNonClientArea& form, TDataSkinSysButton& skinButton)
        : TNCObject(form), SkinButton(skinButton) {}
    void Paint() override { Form.PaintSysButton(*this, State); }

    TDataSkinSysButton& SkinButton; // belongs to the skin data; the button goes before the records do
    StretchedFrames Faces;          // its looks stretched to its size, kept between paints
};

} // namespace veneer
