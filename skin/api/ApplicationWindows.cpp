#include "skin/api/ApplicationWindows.h"

namespace veneer {

namespace {

bool IsApplicationWindow(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (!(style & WS_VISIBLE) || (style & WS_CHILD)) return false;
    // Message boxes and dialog boxes have a caption too; tooltips, drop-down lists and menus do not.
    return (style & WS_CAPTION) == WS_CAPTION;
}

// A named procedure, not a lambda: a lambda becomes a cdecl pointer, and 32-bit Windows calls stdcall.
BOOL CALLBACK CollectApplicationWindow(HWND window, LPARAM found) {
    if (IsApplicationWindow(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

} // namespace

std::vector<HWND> ApplicationWindows(DWORD threadId) {
    std::vector<HWND> windows;
    EnumThreadWindows(threadId, CollectApplicationWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

} // namespace veneer
