// A small skin made on the spot for the menu tests: solid colours per frame, so that a pixel tells which
// part of which picture was drawn, and helpers that register popup skins with the manager.
#pragma once

#include "skin/data/SkinData.h"
#include "skin/menus/WinSkinPopMenu.h"
#include "ui/graphics/Bitmap.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veneer::testing {

// Colours as GetPixel gives them (COLORREF $00BBGGRR).
inline constexpr COLORREF PopupFrameColour = RGB(200, 0, 0);    // the 3-pixel band of MenuBackground
// The rest of MenuBackground: a gradient, RGB(0, 100 + 5x, 100 + 5y) in the 30 x 30 picture.
inline bool IsPopupBack(COLORREF colour) {
    return GetRValue(colour) == 0 && GetGValue(colour) >= 100 && GetBValue(colour) >= 100;
}
inline constexpr COLORREF ItemSelectedColour = RGB(190, 190, 0); // MenuItem frame 4
inline constexpr COLORREF SeparatorColour = RGB(0, 0, 170);     // bottom half of MenuItem frame 2
inline constexpr COLORREF SeparatorEndColour = RGB(0, 60, 170); // frame 2's left and right ends
inline constexpr COLORREF SkinMenuColour = RGB(240, 240, 200);
inline constexpr COLORREF SkinMenuTextColour = RGB(10, 20, 30);
inline constexpr COLORREF SkinHilightColour = RGB(40, 40, 160);
inline constexpr COLORREF SkinHilightTextColour = RGB(250, 250, 250);
inline constexpr COLORREF SkinShadowColour = RGB(100, 110, 120);

struct MenuSkinOptions {
    bool MenuItem = true;       // a MenuItem section
    bool MenuBackground = true; // a MenuBackground section
    int ItemLeftWidth = 2;      // MenuItem's LeftWidth (RightWidth is 2)
    bool ShadowIsMenuText = false; // ButtonShadow the same colour as MenuText
};

// The INI text and bitmaps of such a skin, loaded into data. True when the skin loaded.
bool LoadMenuSkin(TSkinData& data, const MenuSkinOptions& options = {});

// A 32-bit bitmap with a canvas, to paint items into and read back.
struct PaintTarget {
    PaintTarget(int width, int height);
    COLORREF At(int x, int y) { return GetPixel(Bitmap.Canvas().Handle(), x, y); }
    // Whether a pixel of colour lies in rect.
    bool Holds(COLORREF colour, const RECT& rect);
    bool Holds(const std::function<bool(COLORREF)>& wanted, const RECT& rect);
    TBitmap Bitmap;
};

// A window of the system's popup-menu class skinned by the manager with `data` (registered, and the
// manager switched on, on the way). Its frame is painted; the window names no menu, so the skin waits
// for the first item painted to name it. Skin is nullptr when the manager refused the window.
struct TSkinnedPopupWindow {
    explicit TSkinnedPopupWindow(TSkinData& data);
    ~TSkinnedPopupWindow();
    TSkinnedPopupWindow(const TSkinnedPopupWindow&) = delete;
    TSkinnedPopupWindow& operator=(const TSkinnedPopupWindow&) = delete;
    HWND Window = nullptr;
    TWinSkinPopMenu* Skin = nullptr;
};

} // namespace veneer::testing
