#include "ui/controls/WindowSubclass.h"

#include "ui/controls/ObjectInstance.h"

namespace veneer {

TWindowSubclass* TWindowSubclass::Install(HWND window, TWndMethod handler) {
    return new TWindowSubclass(window, handler);
}

TWindowSubclass::TWindowSubclass(HWND window, TWndMethod handler) : FWindow(window), FHandler(handler) {
    FProcedure = MakeObjectInstance(TWndMethod::Of<&TWindowSubclass::WindowProc>(this));
    // SetWindowLongPtrW would make an ANSI window a Unicode one: its new children would then ask it
    // WM_NOTIFYFORMAT, be told Unicode and send notification codes the program never handles.
    FPrevious.Unicode = IsWindowUnicode(window) != FALSE;
    FPrevious.Procedure = reinterpret_cast<WNDPROC>(WriteProcedure(reinterpret_cast<LONG_PTR>(FProcedure)));
}

LONG_PTR TWindowSubclass::ReadProcedure() const {
    return FPrevious.Unicode ? GetWindowLongPtrW(FWindow, GWLP_WNDPROC) : GetWindowLongPtrA(FWindow, GWLP_WNDPROC);
}

LONG_PTR TWindowSubclass::WriteProcedure(LONG_PTR procedure) const {
    return FPrevious.Unicode ? SetWindowLongPtrW(FWindow, GWLP_WNDPROC, procedure)
                             : SetWindowLongPtrA(FWindow, GWLP_WNDPROC, procedure);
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
    if (reinterpret_cast<WNDPROC>(ReadProcedure()) == FProcedure) {
        WriteProcedure(reinterpret_cast<LONG_PTR>(FPrevious.Procedure));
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
