// Subclassing a window by GWLP_WNDPROC so that it can always be undone safely: the installed procedure
// calls a method while the owner is attached and forwards to the saved procedure once it is not. When
// someone subclassed the window after us, our procedure cannot leave the chain; it stays as a plain
// forwarder and frees itself when the window is destroyed. Everything is done in the window's own
// character set, so that an ANSI window stays ANSI (IsWindowUnicode, WM_NOTIFYFORMAT).
#pragma once

#include "ui/controls/WndMethod.h"

#include <windows.h>

namespace veneer {

// A window procedure as read from GWLP_WNDPROC, with the character set it was read in: a procedure read
// by GetWindowLongPtrA is called by CallWindowProcA, which hands it ANSI text.
struct TSavedProcedure {
    WNDPROC Procedure = nullptr;
    bool Unicode = true;
    LRESULT Call(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) const {
        return Unicode ? CallWindowProcW(Procedure, window, msg, wParam, lParam)
                       : CallWindowProcA(Procedure, window, msg, wParam, lParam);
    }
};

class TWindowSubclass {
public:
    // Installs a procedure on `window` that hands every message to `handler`.
    static TWindowSubclass* Install(HWND window, TWndMethod handler);
    // Puts the saved procedure back when ours is still on top and frees this object; otherwise this object
    // forwards from now on and frees itself on WM_NCDESTROY. The pointer is not used afterwards.
    void Remove();

    // The procedure that was there before.
    WNDPROC Previous() const { return FPrevious.Procedure; }
    const TSavedProcedure& PreviousProcedure() const { return FPrevious; }
    // Our procedure (what GWLP_WNDPROC holds while we are on top).
    WNDPROC Procedure() const { return FProcedure; }
    LRESULT CallPrevious(UINT msg, WPARAM wParam, LPARAM lParam) const {
        return FPrevious.Call(FWindow, msg, wParam, lParam);
    }

private:
    TWindowSubclass(HWND window, TWndMethod handler);
    ~TWindowSubclass();
    void WindowProc(TMessage& message);
    // GWLP_WNDPROC read and written in the character set the window had when we were installed.
    LONG_PTR ReadProcedure() const;
    LONG_PTR WriteProcedure(LONG_PTR procedure) const;

    HWND FWindow;
    TWndMethod FHandler; // empty once removed
    TSavedProcedure FPrevious;
    WNDPROC FProcedure = nullptr;
};

} // namespace veneer
