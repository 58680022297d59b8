#include "ui/controls/WindowProcHook.h"

#include "ui/controls/Control.h"

#include <memory>

namespace veneer {

TWindowProcHook* TWindowProcHook::Install(TControl& control, TWndMethod handler) {
    return new TWindowProcHook(control, handler);
}

TWindowProcHook::TWindowProcHook(TControl& control, TWndMethod handler)
    : FControl(control), FHandler(handler), FPrevious(control.WindowProc) {
    control.WindowProc = Method();
}

void TWindowProcHook::Remove() {
    FHandler = {};
    if (FControl.WindowProc == Method()) {
        FControl.WindowProc = FPrevious;
        delete this;
        return;
    }
    // A later hook calls us as its previous WindowProc: keep forwarding until the control goes.
    FControl.FRetiredHooks.emplace_back(this);
}

void TWindowProcHook::WindowProc(TMessage& message) {
    if (FHandler)
        FHandler(message);
    else
        FPrevious(message);
}

} // namespace veneer
