// The engine's private window messages (WM_USER range). Form skins and popup-menu skins answer them;
// an application may send WM_SKINREFRESH and receive WM_SKINBUTTON.
#pragma once

#include <windows.h>

namespace veneer {

inline constexpr UINT WM_SKINREFRESH = 0x3401; // to a skinned form: apply the current skin again
inline constexpr UINT WM_SKINNCPAINT = 0x3502; // posted to a skinned window: repaint the non-client area
inline constexpr UINT WM_SKINFINISH = 0x3503;  // posted once a form skin is attached (wParam 0, lParam 1000)
inline constexpr UINT WM_SKINQUERY = 0x3504;   // answered 1 by skinned forms and popup menus
inline constexpr UINT WM_SKINBUTTON = 0x3514;  // posted by a caption button of its own action (wParam)

// Whether a window is skinned, by this engine or by a second one in the process (a program that links
// the engine and loads veneer.dll too), is read from a window property: asking by message would send
// the private message to windows nobody skins.
inline constexpr wchar_t SkinnedWindowProperty[] = L"Veneer.Skinned";
inline void MarkSkinned(HWND window, bool skinned) {
    if (skinned)
        SetPropW(window, SkinnedWindowProperty, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(window, SkinnedWindowProperty);
}
inline bool MarkedSkinned(HWND window) {
    return GetPropW(window, SkinnedWindowProperty) != nullptr;
}

} // namespace veneer
