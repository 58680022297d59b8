// What a control skin needs of the form skin that made it, and nothing more: the list it is kept in
// and the one hot button of the form. The form skin's control-skin list implements it; tests use a
// small host of their own.
#pragma once

namespace veneer {

class TSkinControl;

class TControlSkinHost {
public:
    // Lists `skin` unless it is listed already; answers whether it was.
    virtual bool AddControlSkin(TSkinControl* skin) = 0;
    // Takes `skin` off the list (a skin that is being destroyed calls this).
    virtual void RemoveControlSkin(TSkinControl* skin) = 0;
    // The button skin under the mouse, or nullptr. Only one button of a form is hot at a time.
    virtual TSkinControl* HotControl() const = 0;
    virtual void SetHotControl(TSkinControl* skin) = 0;

protected:
    ~TControlSkinHost() = default;
};

} // namespace veneer
