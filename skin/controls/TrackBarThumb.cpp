/*
 * Tests the thumb's states in order of rank and turns the first that holds into a frame number of
 * the strip.
 */
#include "skin/controls/TrackBarThumb.h"

namespace veneer {

int ThumbFrame(const ThumbLook& look, int frameCount) {
    ThumbFace face = ThumbFace::Normal;
    if (!look.Enabled)
        face = ThumbFace::Disabled;
    else if (look.Pressed)
        face = ThumbFace::Pressed;
    else if (look.Hot)
        face = ThumbFace::Hot;
    else if (look.Focused)
        face = ThumbFace::Focused;
    const int frame = static_cast<int>(face);
    // A focused thumb asks for frame 5, so a strip of four frames gives 1.
    return frame <= frameCount ? frame : 1;
}

} // namespace veneer
