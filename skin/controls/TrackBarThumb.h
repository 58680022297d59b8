// The frame of the track-bar thumb strips (TrackbarThumbHorz, TrackbarThumbVert) for the thumb's state.
// Pure, free of <windows.h>.
#pragma once

namespace veneer {

// The frames of a thumb strip, numbered from 1 as the strip holds them.
enum class ThumbFace : int { Normal = 1, Pressed = 2, Disabled = 3, Hot = 4, Focused = 5 };

struct ThumbLook {
    bool Enabled = true;
    bool Pressed = false; // the thumb is being dragged
    bool Hot = false;     // the mouse is over it
    bool Focused = false; // the track bar has the focus
};

// Disabled wins, then pressed, hot and focused; a strip with fewer frames than the face shows its first.
int ThumbFrame(const ThumbLook& look, int frameCount);

} // namespace veneer
