// Paints one skinned scroll bar: composed off screen 16 pixels across (the thickness the skin's art is
// made for) from the track, the two arrows of the arrow strip and the thumb, then stretched across onto
// the bar's real thickness in one blit. The window bars and the scroll-bar control share it.
#pragma once

#include "skin/controls/ScrollBarLayout.h"

#include <windows.h>

namespace veneer {

class TSkinData;

// The thickness the bar is composed at.
inline constexpr int ScrollArtThickness = 16;
// The frames of the arrow strip.
inline constexpr int ScrollArrowFrames = 23;

// Whether the skin paints scroll bars at all: it has an arrow strip with a picture.
bool SkinPaintsScrollBars(const TSkinData& skinData);

// Paints the bar at `bar` (coordinates of `dc`) laid out by `metrics`, `pressed` shown pressed. Nothing
// for a bar of negative length, or longer than 10000 pixels.
void PaintScrollBar(HDC dc, const PixelRect& bar, BarOrientation orientation, const BarMetrics& metrics,
                    ScrollPart pressed, const TSkinData& skinData);

} // namespace veneer
