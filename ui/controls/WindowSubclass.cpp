#include "ui/controls/WindowSubclass.h"

#include "ui/controls/ObjectInstance.h"

namespace veneer {

TWindowSubclass* TWindowSubclass::Install(HWND window, TWndMethod handler) {
    return new TWindowSubclass(window, handler);
}

TWindowSubclass::TWindowSubclass(HWND window, TWndMethod handler) : FWindow(window), FHandler(handler) {
    FProcedure = MakeObjectInstance(TWndMethod::Of<&TWindowSubclass::WindowProc>(this));
    FPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FProcedure)));
}

TWindowSubclass::~TWindowSubclass() {
    FreeObjectInstance(FProcedure);
}

void TWindowSubclass::Remove() {
    FHandler = {};
    if (!IsWindow(FWindow)) {
        delete this;
        return;
    }
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(FWindow, GWLP_WNDPROC)) == FProcedure) {
        SetWindowLongPtrW(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevious));
        delete this;
    }
    // Otherwise a later subclass calls us as its previous procedure: keep forwarding.
}

void TWindowSubclass::WindowProc(TMessage& message) {
    if (FHandler) {
        FHandler(message);
        return;
    }
    message.Result = CallPrevious(message.Msg, message.WParam, message.LParam);
    // A forwarder left in the chain goes with its window. The slot stays executable until reused, so
    // returning through it is safe.
    if (message.Msg == WM_NCDESTROY) delete this;
}

} // namespace veneer
