// Which strip pixels go where: frame selection, margin collapse, the nine-slice, tile and three-slice
// layouts, checked without GDI.
#include "skin/imaging/FrameGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace veneer {
namespace {

using enum SlicePiece;

struct FrameCase {
    int stripWidth, stripHeight, index, count;
    bool vertical;
    FrameCell expected;
};

TEST(LocateFrame, PicksTheFrameOfAStrip) {
    const FrameCase cases[] = {
        {100, 30, 4, 5, false, {60, 0, 20, 30}}, // frame 4 of 5: columns 60..79
        {100, 30, 1, 5, false, {0, 0, 20, 30}},
        {103, 30, 5, 5, false, {80, 0, 20, 30}}, // remainder columns are never used
        {30, 40, 2, 2, true, {0, 20, 30, 20}},   // vertical: frame 2 of 2 is rows 20..39
        {30, 41, 1, 2, true, {0, 0, 30, 20}},
        {100, 30, 1, 0, false, {0, 0, 100, 30}}, // a count below 1 from a skin file counts as 1
        {100, 30, 1, -3, true, {0, 0, 100, 30}},
        {3, 30, 1, 5, false, {0, 0, 0, 30}}, // more frames than columns: empty frames, no fault
    };
    for (const FrameCase& c : cases)
        EXPECT_EQ(LocateFrame(c.stripWidth, c.stripHeight, c.index, c.count, c.vertical), c.expected)
            << c.stripWidth << "x" << c.stripHeight << " frame " << c.index << " of " << c.count;
}

TEST(ClipToStrip, KeepsOnlyPixelsOfTheStrip) {
    EXPECT_EQ(ClipToStrip({-5, 2, 30, 50}, 20, 40), (PixelRect{0, 2, 20, 40}));
    EXPECT_EQ(ClipToStrip({3, 4, 10, 12}, 20, 40), (PixelRect{3, 4, 10, 12}));
    EXPECT_FALSE(ClipToStrip({100, 0, 120, 40}, 100, 40).HasArea()); // a frame past the end
}

struct CollapseCase {
    PixelRect margins;
    int width, height;
    PixelRect expected;
};

TEST(CollapseMargins, DropsMarginsPerAxisOnlyWhenTheyExceedTheTarget) {
    const CollapseCase cases[] = {
        {{5, 6, 7, 8}, 100, 50, {5, 6, 7, 8}},
        {{5, 6, 7, 8}, 11, 50, {0, 6, 0, 8}},  // too narrow: side margins gone, top and bottom kept
        {{5, 6, 7, 8}, 100, 13, {5, 0, 7, 0}}, // too low: the other axis
        {{5, 6, 7, 8}, 11, 13, {0, 0, 0, 0}},
        {{5, 6, 7, 8}, 12, 14, {5, 6, 7, 8}},    // exactly the sum: kept, no centre
        {{-4, 6, 7, -1}, 100, 50, {0, 6, 7, 0}}, // a damaged skin's negative margins count as 0
        {{0, 0, 0, 0}, 0, 0, {0, 0, 0, 0}},
    };
    for (const CollapseCase& c : cases)
        EXPECT_EQ(CollapseMargins(c.margins, c.width, c.height), c.expected) << c.width << "x" << c.height;
}

// A 30 x 30 frame (the second of a strip of three) with margins 5, 6, 7, 8 onto a 100 x 50 target.
TEST(PlanNineSlice, ListsTheNinePiecesInDrawingOrder) {
    const FrameCell frame{30, 0, 30, 30};
    const NineSlicePlan plan = PlanNineSlice(100, 50, frame, {5, 6, 7, 8});
    const std::vector<SliceCopy> expected = {
        {TopLeftCorner, {0, 0, 5, 6}, {30, 0, 35, 6}},
        {BottomLeftCorner, {0, 42, 5, 50}, {30, 22, 35, 30}},
        {TopRightCorner, {93, 0, 100, 6}, {53, 0, 60, 6}},
        {LeftEdge, {0, 6, 5, 42}, {30, 6, 35, 22}},
        {TopEdge, {5, 0, 93, 6}, {35, 0, 53, 6}},
        {Centre, {5, 6, 93, 42}, {35, 6, 53, 22}},
        {BottomRightCorner, {93, 42, 100, 50}, {53, 22, 60, 30}},
        {RightEdge, {93, 6, 100, 42}, {53, 6, 60, 22}},
        {BottomEdge, {5, 42, 93, 50}, {35, 22, 53, 30}},
    };
    EXPECT_EQ(std::vector<SliceCopy>(plan.begin(), plan.end()), expected);
}

TEST(PlanNineSlice, CollapsedAxisStretchesTheWholeFrameAcrossIt) {
    const FrameCell frame{0, 0, 30, 30};
    // 10 wide < 5 + 7: no side pieces; the top edge, centre and bottom edge take the full frame width.
    const NineSlicePlan narrow = PlanNineSlice(10, 50, frame, {5, 6, 7, 8});
    const std::vector<SliceCopy> expected = {
        {TopEdge, {0, 0, 10, 6}, {0, 0, 30, 6}},
        {Centre, {0, 6, 10, 42}, {0, 6, 30, 22}},
        {BottomEdge, {0, 42, 10, 50}, {0, 22, 30, 30}},
    };
    EXPECT_EQ(std::vector<SliceCopy>(narrow.begin(), narrow.end()), expected);

    // Exactly 5 + 7 wide: both sides kept, no centre column.
    const NineSlicePlan exact = PlanNineSlice(12, 50, frame, {5, 6, 7, 8});
    EXPECT_EQ(exact.size(), 6u);
    EXPECT_EQ(exact.Find(Centre), nullptr);
    EXPECT_EQ(exact.Find(TopEdge), nullptr);
    ASSERT_NE(exact.Find(TopRightCorner), nullptr);
    EXPECT_EQ(exact.Find(TopRightCorner)->Destination, (PixelRect{5, 0, 12, 6}));
}

TEST(PlanNineSlice, WithoutMarginsTheFrameIsOnePiece) {
    const NineSlicePlan plan = PlanNineSlice(70, 20, {40, 0, 20, 10}, {0, 0, 0, 0});
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(*plan.begin(), (SliceCopy{Centre, {0, 0, 70, 20}, {40, 0, 60, 10}}));
}

TEST(PlanNineSlice, MarginsLargerThanTheFrameAreNeverMirrored) {
    // Left + Right = 16 > frame width 10 but fits the 50-wide target: the top edge and centre sources
    // would run backwards; they are left out rather than handed to GDI inverted.
    const NineSlicePlan plan = PlanNineSlice(50, 40, {0, 0, 10, 10}, {8, 2, 8, 2});
    for (const SliceCopy& copy : plan) {
        EXPECT_TRUE(copy.Source.HasArea());
        EXPECT_TRUE(copy.Destination.HasArea());
    }
    EXPECT_EQ(plan.Find(Centre), nullptr);
    EXPECT_NE(plan.Find(TopLeftCorner), nullptr);
}

TEST(ForEachTile, CoversTheRectangleWithWholeTilesColumnByColumn) {
    std::vector<std::pair<int, int>> origins;
    ForEachTile(PixelRect{5, 5, 25, 12}, 7, 4, [&](int x, int y) { origins.emplace_back(x, y); });
    const std::vector<std::pair<int, int>> expected = {{5, 5}, {5, 9}, {12, 5}, {12, 9}, {19, 5}, {19, 9}};
    EXPECT_EQ(origins, expected); // the last tiles reach 26 and 13: past the rectangle, no gap

    origins.clear();
    ForEachTile(PixelRect{0, 0, 10, 10}, 0, 4, [&](int x, int y) { origins.emplace_back(x, y); });
    ForEachTile(PixelRect{0, 0, 10, 10}, 4, -1, [&](int x, int y) { origins.emplace_back(x, y); });
    EXPECT_TRUE(origins.empty());
}

std::vector<SliceCopy> ThreeSlice(int width, int height, FrameCell frame, int left, int right) {
    std::vector<SliceCopy> copies;
    ForEachThreeSliceCopy(width, height, frame, left, right,
                          [&](const SliceCopy& c) { copies.push_back(c); });
    return copies;
}

TEST(ThreeSlice, RepeatsTheMiddleAtItsOwnWidthBetweenTheCaps) {
    // Frame 2 of a 20-wide-frame strip, caps 4 and 6, middle 10 wide, onto a 57 x 9 bar.
    const std::vector<SliceCopy> expected = {
        {LeftEdge, {0, 0, 4, 9}, {20, 0, 24, 16}},
        {Centre, {4, 0, 14, 9}, {24, 0, 34, 16}},
        {Centre, {14, 0, 24, 9}, {24, 0, 34, 16}},
        {Centre, {24, 0, 34, 9}, {24, 0, 34, 16}},
        {Centre, {34, 0, 44, 9}, {24, 0, 34, 16}},
        {Centre, {44, 0, 54, 9}, {24, 0, 34, 16}}, // runs past 51; the right cap covers it
        {RightEdge, {51, 0, 57, 9}, {34, 0, 40, 16}},
    };
    EXPECT_EQ(ThreeSlice(57, 9, {20, 0, 20, 16}, 4, 6), expected);
}

TEST(ThreeSlice, NarrowBarOverlapsTheCapsAndCapsWithoutMiddleKeepTheBarContinuous) {
    // 7 wide < 4 + 6: no middle, the right cap starts inside the left one.
    const std::vector<SliceCopy> narrow = {
        {LeftEdge, {0, 0, 4, 9}, {0, 0, 4, 16}},
        {RightEdge, {1, 0, 7, 9}, {14, 0, 20, 16}},
    };
    EXPECT_EQ(ThreeSlice(7, 9, {0, 0, 20, 16}, 4, 6), narrow);

    // Caps 12 + 8 fill the 20-wide frame: the left cap's inner column is stretched between the caps.
    const std::vector<SliceCopy> seamed = {
        {LeftEdge, {0, 0, 12, 9}, {0, 0, 12, 16}},
        {Centre, {12, 0, 92, 9}, {11, 0, 12, 16}},
        {RightEdge, {92, 0, 100, 9}, {12, 0, 20, 16}},
    };
    EXPECT_EQ(ThreeSlice(100, 9, {0, 0, 20, 16}, 12, 8), seamed);

    // A frame without columns gives nothing to draw (and no endless loop).
    EXPECT_TRUE(ThreeSlice(100, 9, {0, 0, 0, 16}, 0, 0).empty());
}

TEST(IntegerHelpers, PickTheLargerAndTheSmaller) {
    EXPECT_EQ(LargerInt(-3, 2), 2);
    EXPECT_EQ(LargerInt(7, 7), 7);
    EXPECT_EQ(SmallerInt(-3, 2), -3);
}

} // namespace
} // namespace veneer
