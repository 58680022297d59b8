// A window style changed for the length of a scope (GWL_STYLE or GWL_EXSTYLE), for default handling
// that must not see some bits. At the end only the changed bits go back: whatever the call in between
// did to the other bits of the style stands.
#pragma once

#include <windows.h>

namespace veneer {

class ScopedWindowStyle {
public:
    // Sets `add` and clears `remove` in the style at `index`. Nothing is written when the style has
    // them already (no WM_STYLECHANGING round trip for nothing).
    ScopedWindowStyle(HWND window, LONG_PTR add, LONG_PTR remove, int index = GWL_STYLE) noexcept
        : window_(window), index_(index) {
        const LONG_PTR style = GetWindowLongPtrW(window, index);
        const LONG_PTR wanted = (style | add) & ~remove;
        changed_ = style ^ wanted;
        original_ = style & changed_;
        if (changed_) SetWindowLongPtrW(window, index, wanted);
    }
    ~ScopedWindowStyle() {
        if (!changed_ || !IsWindow(window_)) return;
        const LONG_PTR now = GetWindowLongPtrW(window_, index_);
        const LONG_PTR restored = (now & ~changed_) | original_;
        if (restored != now) SetWindowLongPtrW(window_, index_, restored);
    }
    ScopedWindowStyle(const ScopedWindowStyle&) = delete;
    ScopedWindowStyle& operator=(const ScopedWindowStyle&) = delete;

    // Whether the style was changed at all.
    bool Changed() const noexcept { return changed_ != 0; }

private:
    HWND window_;
    int index_;
    LONG_PTR changed_ = 0;  // the bits this scope changed
    LONG_PTR original_ = 0; // their values before
};

} // namespace veneer
