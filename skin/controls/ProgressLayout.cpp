#include "skin/controls/ProgressLayout.h"

#include <algorithm>
#include <cstdint>

namespace veneer {

int ProgressBarLength(const ProgressRange& range, int length) {
    if (length <= 0 || range.Max <= range.Min) return 0;
    // 64 bits: a range near the int limits times a wide bar overflows 32.
    const std::int64_t span = static_cast<std::int64_t>(range.Max) - range.Min;
    const std::int64_t filled = static_cast<std::int64_t>(range.Position) - range.Min;
    if (filled <= 0) return 0;
    if (filled >= span) return length;
    return static_cast<int>(filled * length / span);
}

int ProgressChunkCount(int barLength, int chunkLength) {
    if (barLength <= 0 || chunkLength <= 0) return 0;
    return (barLength + chunkLength - 1) / chunkLength;
}

ProgressBarPlacement PlaceProgressBar(int length, int thickness, const ProgressRange& range,
                                      const ChunkSize* chunk, int leftMargin, int rightMargin) {
    if (!chunk) {
        const PixelRect area{0, 0, std::max(length, 0), std::max(thickness, 0)};
        return {{0, 0, ProgressBarLength(range, area.Right), area.Bottom}, area};
    }
    // Margins wider than the track leave no room for chunks rather than a bar drawn backwards.
    const int left = std::clamp(leftMargin, 0, std::max(length, 0));
    const int right = std::max(left, length - std::max(rightMargin, 0));
    const int top = (thickness - chunk->Thickness) / 2;
    const PixelRect area{left, top, right, top + chunk->Thickness};
    return {{left, top, left + ProgressBarLength(range, right - left), area.Bottom}, area};
}

PixelRect ProgressChangedSpan(const PixelRect& before, const PixelRect& after, BarGrowth growth,
                              int leftMargin, int rightMargin) {
    if (before == after) return {};
    const int shorter = std::min(before.Right, after.Right);
    const int longer = std::max(before.Right, after.Right);
    int from = shorter;
    if (growth == BarGrowth::Stretched) {
        from = before.Left;
    } else if (growth == BarGrowth::Tiled) {
        // The right piece sits at the end; a bar shorter than its two pieces squeezes them both.
        from = shorter - rightMargin < before.Left + leftMargin + rightMargin ? before.Left
                                                                              : shorter - rightMargin;
    }
    return {from, std::min(before.Top, after.Top), longer, std::max(before.Bottom, after.Bottom)};
}

PixelRect StandUp(const PixelRect& lying, int length) {
    return {lying.Top, length - lying.Right, lying.Bottom, length - lying.Left};
}

} // namespace veneer
