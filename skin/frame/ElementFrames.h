// Which frame (from 1) of its strip a window-level element shows for each look: one table per element
// kind, so that no painter picks frames by hand. Pure, free of <windows.h>.
#pragma once

#include <array>

namespace veneer {

// Borders, title, caption-text bar and menu bar: frame 1 while the window is active, 2 while it is not.
// A strip of one frame shows it for both looks.
inline constexpr std::array<int, 2> WindowElementFrames{1, 2}; // active, inactive
constexpr int WindowElementFrame(bool active, int frameCount) {
    const int frame = WindowElementFrames[active ? 0 : 1];
    return frame > frameCount ? 1 : frame;
}

// Looks of a non-client object (caption button, menu-bar item), and the look of a caption button while
// its window is inactive.
inline constexpr int NCStateNormal = 1;
inline constexpr int NCStatePressed = 2;
inline constexpr int NCStateHot = 3;
inline constexpr int NCFrameInactive = 4;

// Frames by look (normal, pressed, hot, window inactive) of a caption button on the title and of one on
// the menu bar (the MDI child's buttons, whose fourth frame is their hot look).
inline constexpr std::array<int, 4> TitleButtonFrames{1, 2, 3, 4};
inline constexpr std::array<int, 4> MenuBarButtonFrames{1, 2, 4, 1};

// The frame of a caption button in `look`. Only the inactive-window look falls back to frame 1 when the
// strip is shorter; the mouse looks are drawn as numbered (a frame past the strip draws nothing).
constexpr int CaptionButtonFrame(int look, bool onMenuBar, int frameCount) {
    if (look < NCStateNormal || look > NCFrameInactive) return NCStateNormal;
    const int frame = (onMenuBar ? MenuBarButtonFrames : TitleButtonFrames)[look - 1];
    if (look == NCFrameInactive && frame > frameCount) return 1;
    return frame;
}

} // namespace veneer
