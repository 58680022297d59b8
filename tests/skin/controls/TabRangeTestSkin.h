// A small skin made in memory for the tab, progress-bar and track-bar skin tests: every frame is one
// known colour (the tab frames two, upper and lower half, so a flipped picture shows), so a pixel read
// back tells which frame was drawn and which way up.
#pragma once

#include "skin/data/SkinData.h"

#include <windows.h>

namespace veneer::testing {

inline constexpr COLORREF TabRangeFace = RGB(200, 210, 220);
inline constexpr COLORREF ProgressTrackColour = RGB(30, 60, 90);
inline constexpr COLORREF ProgressBarColour = RGB(250, 140, 0);
inline constexpr COLORREF ProgressChunkColour = RGB(0, 180, 60);
inline constexpr int TestChunkWidth = 8; // its last column is key colour: the gap between chunks
inline constexpr int TestChunkHeight = 6;
inline constexpr COLORREF TabBorderColour = RGB(90, 20, 120);
inline constexpr COLORREF TabNormalText = RGB(0, 0, 250);
inline constexpr COLORREF TabSelectedText = RGB(250, 250, 0);

// Frame `frame` (from 1) of the tab strip: its upper half and its lower half.
COLORREF TabUpperColour(int frame);
COLORREF TabLowerColour(int frame);
// Frame `frame` of the thumb strips (a one-pixel key-colour ring around each frame).
COLORREF ThumbHorzColour(int frame);
COLORREF ThumbVertColour(int frame);

struct TabRangeSkinOptions {
    bool Chunked = false;     // Progress Style 1 with the chunk picture
    bool TiledBar = false;    // the bar's centre is tiled, not stretched
    bool WithProgress = true; // false: no Progress picture
    bool WithThumbHorz = true;
    bool WithThumbVert = true;
    bool WithTabs = true;      // false: no Tabs picture
    bool WithTabBorder = true; // false: the Tabs section names no Border picture
    bool WithUpDown = false;   // the bar test skin's up-down strips, for the arrows of scrolled tabs
};

// Loads the skin into `data`; true on success. The bar frame's top row is key colour, so the track shows
// through it.
bool LoadTabRangeTestSkin(TSkinData& data, TabRangeSkinOptions options = {});

} // namespace veneer::testing
