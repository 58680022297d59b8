// Replacing a control's WindowProc so that it can always be undone safely, the library-level twin of
// TWindowSubclass: the hook calls a method while its owner is attached and forwards to the saved
// WindowProc once it is not. When someone replaced the WindowProc after us (a program, a second
// library), our hook cannot leave the chain: it stays as a plain forwarder and goes with the control.
#pragma once

#include "ui/controls/WndMethod.h"

namespace veneer {

class TControl;

class TWindowProcHook {
public:
    // Puts a method in `control`'s WindowProc that hands every message to `handler`.
    static TWindowProcHook* Install(TControl& control, TWndMethod handler);
    // Puts the saved WindowProc back when ours is still there and frees this object; otherwise this
    // object forwards from now on and the control frees it when it goes. The pointer is not used afterwards.
    void Remove();

    // What the control's WindowProc was before.
    TWndMethod Previous() const { return FPrevious; }
    // What the control's WindowProc holds while we are on top.
    TWndMethod Method() { return TWndMethod::Of<&TWindowProcHook::WindowProc>(this); }
    void CallPrevious(TMessage& message) const { FPrevious(message); }

    ~TWindowProcHook() = default;

private:
    TWindowProcHook(TControl& control, TWndMethod handler);
    void WindowProc(TMessage& message);

    TControl& FControl;
    TWndMethod FHandler; // empty once removed
    TWndMethod FPrevious;
};

} // namespace veneer
