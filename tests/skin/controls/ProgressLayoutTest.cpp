// Where the progress-bar skin puts its bar and chunks, and what a step repaints, without GDI.
#include "skin/controls/ProgressLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace veneer {
namespace {

// A range reads position, minimum, maximum. The filled length is (position - minimum) * length /
// (maximum - minimum), held between 0 and the length: {75, 50, 150} over 200 gives 25 * 200 / 100
// = 50. The widest range spans more than an int can hold, so the differences need a wider type.
TEST(ProgressLayout, TheBarFillsItsShareOfTheRange) {
    const struct {
        const char* what;
        ProgressRange range;
        int length;
        int expected;
    } cases[] = {
        {"position 0 shows only the track", {0, 0, 100}, 200, 0},
        {"the middle fills half", {50, 0, 100}, 200, 100},
        {"rounded toward zero", {1, 0, 3}, 100, 33},
        {"the maximum fills the whole length", {100, 0, 100}, 200, 200},
        {"beyond the maximum stays inside", {150, 0, 100}, 200, 200},
        {"below the minimum fills nothing", {-5, 0, 100}, 200, 0},
        {"the low limit counts", {75, 50, 150}, 200, 50},
        {"a range of 0 fills nothing", {0, 0, 0}, 200, 0},
        {"an inverted range fills nothing", {5, 10, 0}, 200, 0},
        {"no length", {50, 0, 100}, 0, 0},
        {"the widest range does not overflow", {0, INT_MIN, INT_MAX}, 1000, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressBarLength(c.range, c.length), c.expected) << c.what;
}

// The count rounds up: 25 pixels of 8-pixel chunks need a fourth chunk for the last pixel, while
// 24 fit three exactly. A bar or chunk size of zero or less gives 0, which also avoids dividing by
// zero.
TEST(ProgressLayout, ChunksStartInsideTheBarAndTheLastIsCut) {
    const struct {
        int bar, chunk, expected;
    } cases[] = {{25, 8, 4}, {24, 8, 3}, {1, 8, 1}, {0, 8, 0}, {25, 0, 0}, {-3, 8, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressChunkCount(c.bar, c.chunk), c.expected) << c.bar << " / " << c.chunk;
}

// Margins 3 and 5 leave 3 to 95 of the 100 pixels, and a 6-pixel chunk centred in 20 starts at (20
// - 6) / 2 = 7. At half the range the bar takes 92 / 2 = 46 pixels and ends at 49.
TEST(ProgressLayout, ChunksFillTheTrackBetweenItsMarginsCentredAcross) {
    const ChunkSize chunk{8, 6};
    const ProgressBarPlacement full = PlaceProgressBar(100, 20, {100, 0, 100}, &chunk, 3, 5);
    EXPECT_EQ(full.Area, (PixelRect{3, 7, 95, 13}));
    EXPECT_EQ(full.Bar, full.Area);
    EXPECT_EQ(PlaceProgressBar(100, 20, {50, 0, 100}, &chunk, 3, 5).Bar, (PixelRect{3, 7, 49, 13}));
    // Margins wider than the track leave no room instead of a bar running backwards.
    EXPECT_FALSE(PlaceProgressBar(10, 20, {100, 0, 100}, &chunk, 8, 8).Bar.HasArea());
    // A smooth bar spans the whole track across.
    EXPECT_EQ(PlaceProgressBar(100, 20, {25, 0, 100}, nullptr, 3, 5).Bar, (PixelRect{0, 0, 25, 20}));
}

// The last two arguments, 3 and 4, are the widths of a tiled bar's end pieces. Growing from 40 to
// 60 repaints from 40 - 4 = 36, because the old right piece must be overdrawn. A bar of 5 is
// shorter than 3 + 4, so its repaint starts at 0.
TEST(ProgressLayout, AStepRepaintsWhatMovesForEachKindOfBar) {
    const PixelRect at40{0, 0, 40, 20}, at60{0, 0, 60, 20}, at5{0, 0, 5, 20};
    const struct {
        const char* what;
        PixelRect before, after;
        BarGrowth growth;
        PixelRect expected;
    } cases[] = {
        {"chunks: between the two ends", at40, at60, BarGrowth::Chunks, {40, 0, 60, 20}},
        {"chunks going back", at60, at40, BarGrowth::Chunks, {40, 0, 60, 20}},
        {"tiled: the right piece moves with the end", at40, at60, BarGrowth::Tiled, {36, 0, 60, 20}},
        {"tiled shorter than its pieces", at5, at60, BarGrowth::Tiled, {0, 0, 60, 20}},
        {"stretched: the whole bar", at40, at60, BarGrowth::Stretched, {0, 0, 60, 20}},
        {"no change", at40, at40, BarGrowth::Stretched, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressChangedSpan(c.before, c.after, c.growth, 3, 4), c.expected) << c.what;
}

TEST(ProgressLayout, AStandingBarGrowsFromTheBottom) {
    // Lying 100 long and 20 thick; standing 20 wide and 100 high.
    EXPECT_EQ(StandUp({0, 0, 30, 20}, 100), (PixelRect{0, 70, 20, 100}));
    // The axes swap and the length is mirrored: y runs from 100 - 95 = 5 to 100 - 3 = 97, and the
    // old rows 7 to 13 become the columns.
    EXPECT_EQ(StandUp({3, 7, 95, 13}, 100), (PixelRect{7, 5, 13, 97}));
}

} // namespace
} // namespace veneer
