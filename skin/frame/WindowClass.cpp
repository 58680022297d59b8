#include "skin/frame/WindowClass.h"

#include <vector>

namespace veneer {

String WindowClassName(HWND window) {
    wchar_t name[101] = {};
    const int length = window ? GetClassNameW(window, name, 101) : 0;
    return Narrow(std::wstring_view(name, static_cast<std::size_t>(length > 0 ? length : 0)));
}

String WindowText(HWND window, int limit) {
    std::vector<wchar_t> text(static_cast<std::size_t>(limit) + 1);
    // InternalGetWindowText reads the stored text without sending WM_GETTEXT into a window procedure.
    const int length = InternalGetWindowText(window, text.data(), limit + 1);
    return Narrow(std::wstring_view(text.data(), static_cast<std::size_t>(length > 0 ? length : 0)));
}

} // namespace veneer
