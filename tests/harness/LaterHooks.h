// What a program (or a second library) does after the skin: a subclass of a window, or a replacement of
// a control's WindowProc, that counts one message and keeps calling what it found there. The skin's
// going must leave them in place and working.
#pragma once

#include "ui/controls/WndMethod.h"

#include <windows.h>

namespace veneer::testing {

// One at a time: the procedure is a plain WNDPROC.
struct LaterSubclass {
    static inline WNDPROC Below = nullptr;
    static inline UINT Counted = 0;
    static inline int Seen = 0;

    // Puts the procedure on `window` above whatever is there; it counts `counted`.
    static void Install(HWND window, UINT counted) {
        Counted = counted;
        Seen = 0;
        Below = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    }
    static bool OnTop(HWND window) {
        return GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure);
    }
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == Counted) ++Seen;
        return CallWindowProcW(Below, window, msg, wParam, lParam);
    }
};

// Put into a control's WindowProc above whatever is there; it counts `Counted`.
struct LaterWindowProc {
    TWndMethod Below;
    UINT Counted = 0;
    int Seen = 0;
    void Method(TMessage& message) {
        if (message.Msg == Counted) ++Seen;
        Below(message);
    }
};

} // namespace veneer::testing
