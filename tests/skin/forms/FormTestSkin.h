// A small skin made in memory for the form-skin tests: four borders of two frames each, every frame
// one known colour, so that a pixel read back from a window tells which part and which look it is.
#pragma once

#include "skin/data/SkinData.h"

#include <windows.h>

namespace veneer::testing {

// Frame thickness of the test skin.
inline constexpr int TestBorderLeft = 6;
inline constexpr int TestBorderRight = 7;
inline constexpr int TestTitleHeight = 24;
inline constexpr int TestBorderBottom = 5;
// The size of the transparent square in the top corners (when asked for).
inline constexpr int TestCornerSize = 3;

// Colours ($00BBGGRR, as GetPixel answers) of frame 1 (active) and frame 2 (inactive) of each border.
inline constexpr COLORREF LeftActive = RGB(0x20, 0x40, 0x60), LeftInactive = RGB(0x60, 0x40, 0x20);
inline constexpr COLORREF RightActive = RGB(0x22, 0x44, 0x66), RightInactive = RGB(0x66, 0x44, 0x22);
inline constexpr COLORREF TitleActive = RGB(0x30, 0x90, 0x30), TitleInactive = RGB(0x90, 0x90, 0x90);
inline constexpr COLORREF BottomActive = RGB(0x10, 0x10, 0x80), BottomInactive = RGB(0x50, 0x50, 0x50);
inline constexpr COLORREF TitleTextColour = RGB(0xFF, 0xFF, 0xFF);

struct TestSkinOptions {
    bool TransparentCorners = true; // the top corners of the side borders are key colour, Trans=1
    bool WithTabsAndRanges = false; // pictures for tabs, progress bars and track-bar thumbs too
};

// Loads the test skin into `data`; true on success.
bool LoadTestSkin(TSkinData& data, TestSkinOptions options = {});

} // namespace veneer::testing
