// A small skin made in memory for the menu-bar tests: plain one-colour borders (as the form-skin tests
// use) and, when asked, a MenuBar element of two one-colour frames, so that a pixel read back from the
// band tells which look painted it.
#pragma once

#include "skin/data/SkinData.h"

#include <windows.h>

namespace veneer::testing {

inline constexpr int TestBorderLeft = 6;
inline constexpr int TestTitleHeight = 24;
inline constexpr int TestMenuBarMargin = 6; // TileLeftMenu and TileRightMenu

// Colours ($00BBGGRR, as GetPixel answers).
inline constexpr COLORREF MenuBarActive = RGB(0xA0, 0x30, 0x30), MenuBarInactive = RGB(0x30, 0x30, 0xA0);
inline constexpr COLORREF PlainMenuBar = RGB(0x40, 0xA0, 0xA0); // Menubar, for skins without the element
inline constexpr COLORREF MenuBarText = RGB(0xFF, 0xFF, 0x00);  // MenuBarText
inline constexpr COLORREF HilightFrame = RGB(0x00, 0xFF, 0x00); // ButtonHilight

struct MenuBarSkinOptions {
    bool WithMenuBarElement = true;
    int TileMenu = 0; // 1: nine-slice drawing of the element
};

// Loads the test skin into `data`; true on success.
bool LoadMenuBarTestSkin(TSkinData& data, MenuBarSkinOptions options = {});

} // namespace veneer::testing
