// Where a progress-bar skin draws its bar or its chunks, and which part of the picture a change of
// position touches. Pure geometry. A vertical bar is laid out lying down (its height along x) and turned
// a quarter left when it is put on screen, so that it grows from the bottom as the system's own does.
#pragma once

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

// The range and position of a progress bar as the window answers them.
struct ProgressRange {
    int Position = 0;
    int Min = 0;
    int Max = 100;
};

// The part of `length` pixels a position fills: (Position - Min) * length div (Max - Min), kept inside
// [0, length]. An empty or inverted range fills nothing.
int ProgressBarLength(const ProgressRange& range, int length);

// How many chunks of `chunkLength` a chunked bar of `barLength` shows: every chunk that starts inside the
// bar, the last one cut by the bar's end. None for a chunk without length.
int ProgressChunkCount(int barLength, int chunkLength);

// What the chunk image looks like to the layout: its size in the lying-down picture.
struct ChunkSize {
    int Length = 0;
    int Thickness = 0;
};

// The bar of a picture lying down, `length` x `thickness`: a smooth bar starts at the left edge and spans
// the whole thickness; chunks fill the track between its left and right margins, centred across.
struct ProgressBarPlacement {
    PixelRect Bar;  // what the position fills (chunks are cut at its right edge)
    PixelRect Area; // what the bar fills at the maximum
};

// `chunk`: nullptr for a smooth bar. `leftMargin`, `rightMargin`: the element's LeftWidth and RightWidth.
ProgressBarPlacement PlaceProgressBar(int length, int thickness, const ProgressRange& range,
                                      const ChunkSize* chunk, int leftMargin, int rightMargin);

// How the bar picture follows its length: chunks and a tiled centre stay where they are as the bar
// grows; a stretched centre moves everywhere.
enum class BarGrowth { Chunks, Tiled, Stretched };

// The part of the lying-down picture that differs between the bars `before` and `after` (empty when none
// does). `rightMargin`: the right piece of a nine-sliced bar, which moves with its end.
PixelRect ProgressChangedSpan(const PixelRect& before, const PixelRect& after, BarGrowth growth,
                              int leftMargin, int rightMargin);

// A rectangle of the lying-down picture of `length` x thickness on the standing picture, thickness wide
// and `length` high: a quarter turn left, the lying picture's left end at the bottom.
PixelRect StandUp(const PixelRect& lying, int length);

} // namespace veneer
