// Which pixels a window region keeps: the key colour's tolerance range and the horizontal runs of
// pixels outside it. Free of <windows.h>; the region builder turns the runs into GDI rectangles.
#pragma once

#include <cstdint>

#include "ui/graphics/Color.h"

namespace veneer {

// The colours counted as transparent: per channel from the key's value up to value + tolerance (capped at
// 255). The tolerance reaches upwards only; a negative tolerance counts as 0.
class KeyColorRange {
public:
    KeyColorRange(TColor key, int redTolerance, int greenTolerance, int blueTolerance);
    // Transparent only when all three channels lie inside their ranges.
    bool Contains(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
        return red >= redLow_ && red <= redHigh_ && green >= greenLow_ && green <= greenHigh_ &&
               blue >= blueLow_ && blue <= blueHigh_;
    }

private:
    int redLow_, redHigh_, greenLow_, greenHigh_, blueLow_, blueHigh_;
};

// Calls visit(x0, x1) for every run [x0, x1) of pixels outside `range` in one row of `width` pixels of
// `bytesPerPixel` (3 or 4) bytes in the order blue, green, red.
template <class Visit>
void ForEachOpaqueRun(const std::uint8_t* row, int width, int bytesPerPixel, const KeyColorRange& range,
                      Visit&& visit) {
    const auto transparent = [&](int x) {
        const std::uint8_t* p = row + static_cast<long>(x) * bytesPerPixel;
        return range.Contains(p[2], p[1], p[0]);
    };
    for (int x = 0; x < width; ++x) {
        const int start = x;
        while (x < width && !transparent(x))
            ++x;
        if (x > start) visit(start, x);
        // x is now the transparent pixel that ended the run (or the row end); the loop steps past it.
    }
}

} // namespace veneer
