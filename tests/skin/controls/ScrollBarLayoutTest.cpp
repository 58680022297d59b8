// The scroll-bar layout, natively: bar rectangles, thumb size and place from a scroll range, hits,
// and where a dragged thumb lands.
#include "skin/controls/ScrollBarLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace veneer {
namespace {

constexpr int Arrow = 16;
// The bar lengths passed in below include both arrows, so the track is 132 - 2 * 16 = 100 and most
// expected values read as percentages.
constexpr int Bar = 132; // a track of 100 pixels between two 16-pixel arrows
constexpr int MinThumb = 8;
// Unequal to MinThumb, so a case shows whether a thumb got the no-page length or the least length.
constexpr int DefaultThumb = 17;

// On the right the vertical bar takes x 182 to 198, just past the 180-pixel client that starts at
// 2. On the left it takes 2 to 18 and the horizontal bar starts at 18 instead. The left flag
// changes nothing without a vertical bar, and the size box has area only when both bars show.
TEST(LayOutScrollBars, BarsAndSizeBoxOnEitherSide) {
    // A 200 x 100 window with a 2-pixel border: the client loses the bar's 16 pixels on each side it shows.
    const struct {
        const char* what;
        bool horizontal, vertical, left;
        ScrollBarRects expected;
    } cases[] = {
        {"both, right", true, true, false, {{2, 82, 182, 98}, {182, 2, 198, 82}, {182, 82, 198, 98}}},
        {"vertical, right", false, true, false, {{}, {182, 2, 198, 98}, {}}},
        {"horizontal", true, false, false, {{2, 82, 198, 98}, {}, {}}},
        {"both, left", true, true, true, {{18, 82, 198, 98}, {2, 2, 18, 82}, {2, 82, 18, 98}}},
        {"vertical, left", false, true, true, {{}, {2, 2, 18, 98}, {}}},
        {"horizontal, left layout", true, false, true, {{2, 82, 198, 98}, {}, {}}},
    };
    for (const auto& c : cases) {
        const ScrolledWindowShape shape{
            200,        100,   c.vertical ? 180 : 196, c.horizontal ? 80 : 96, Arrow, c.horizontal,
            c.vertical, c.left};
        const ScrollBarRects rects = LayOutScrollBars(shape);
        EXPECT_EQ(rects.Horizontal, c.expected.Horizontal) << c.what;
        EXPECT_EQ(rects.Vertical, c.expected.Vertical) << c.what;
        EXPECT_EQ(rects.SizeBox, c.expected.SizeBox) << c.what;
    }
}

// The size is Page * track / (Max - Min), and the place scales Pos - Min from Max - Min - Page
// positions onto the pixels the thumb leaves free, both rounded to nearest. For 0..99 with page 10
// at 45, the size is 1000 / 99 = 10 and the place 45 * 90 / 89 = 45.5, so 46. A position beyond
// the last is held at the end: 90 gives 90, not 91. The last case needs arithmetic wider than int,
// as Max - Min overflows there.
TEST(CalcBarThumb, SizeAndPlaceFromTheRange) {
    const struct {
        const char* what;
        ScrollRange range;
        BarMetrics expected; // arrow, track, thumb size, thumb pos
    } cases[] = {
        {"short range, start", {0, 99, 10, 0}, {Arrow, 100, 10, 0}},
        {"short range, middle", {0, 99, 10, 45}, {Arrow, 100, 10, 46}},
        {"short range, end", {0, 99, 10, 90}, {Arrow, 100, 10, 90}},
        {"page of 1 in 1000 keeps the least thumb", {0, 1000, 1, 0}, {Arrow, 100, MinThumb, 0}},
        {"page spanning the range: track less one", {0, 99, 99, 0}, {Arrow, 100, 99, 0}},
        {"no page: the system's thumb length", {0, 100, 0, 50}, {Arrow, 100, DefaultThumb, 42}},
        {"range 1, page 1", {0, 1, 1, 0}, {Arrow, 100, 99, 0}},
        {"range 1, no page, at the end", {0, 1, 0, 1}, {Arrow, 100, DefaultThumb, 83}},
        {"page larger than the range stays at the start", {0, 10, 50, 5}, {Arrow, 100, 100, 0}},
        {"range 2^31-1, start", {0, INT_MAX, 1000, 0}, {Arrow, 100, MinThumb, 0}},
        {"range 2^31-1, middle", {0, INT_MAX, 1000, (INT_MAX - 1000) / 2}, {Arrow, 100, MinThumb, 46}},
        {"range 2^31-1, end", {0, INT_MAX, 1000, INT_MAX - 999}, {Arrow, 100, MinThumb, 92}},
        {"the whole 32-bit span", {INT_MIN, INT_MAX, 0, 0}, {Arrow, 100, DefaultThumb, 42}},
    };
    for (const auto& c : cases) {
        BarMetrics metrics;
        ASSERT_TRUE(CalcBarThumb(c.range, Bar, Arrow, MinThumb, DefaultThumb, metrics)) << c.what;
        EXPECT_EQ(metrics, c.expected) << c.what;
    }
}

// A refused range returns false and leaves the output argument as it was. The starting values fit
// none of the ranges, so a reset or a partial write would show.
TEST(CalcBarThumb, AnEmptyOrNegativeRangeKeepsTheLastMetrics) {
    const BarMetrics last{Arrow, 100, 30, 12};
    for (const ScrollRange range :
         {ScrollRange{0, 0, 0, 0}, ScrollRange{5, 5, 1, 5}, ScrollRange{10, 5, 0, 7}}) {
        BarMetrics metrics = last;
        EXPECT_FALSE(CalcBarThumb(range, Bar, Arrow, MinThumb, DefaultThumb, metrics));
        EXPECT_EQ(metrics, last);
    }
}

TEST(CalcControlThumb, TheControlCountsOneMorePosition) {
    const struct {
        const char* what;
        ScrollRange range;
        bool placed;
        BarMetrics expected;
    } cases[] = {
        {"page 10 of 0..99", {0, 99, 10, 45}, true, {Arrow, 100, 10, 45}},
        {"page spanning 0..99", {0, 99, 100, 0}, true, {Arrow, 100, 99, 0}},
        {"range of one position", {3, 3, 0, 3}, true, {Arrow, 100, DefaultThumb, 0}},
        {"negative range", {5, 4, 0, 0}, false, {}},
        {"2^31-1 positions cannot be counted", {0, INT_MAX, 0, 0}, false, {}},
    };
    for (const auto& c : cases) {
        BarMetrics metrics;
        EXPECT_EQ(CalcControlThumb(c.range, Bar, Arrow, MinThumb, DefaultThumb, metrics), c.placed) << c.what;
        // After a refusal only the return value is checked, not what the metrics hold.
        if (c.placed) {
            EXPECT_EQ(metrics, c.expected) << c.what;
        }
    }
}

TEST(MinimumThumb, HalfAnArrowOnlyOnTheOldConsumerSystems) {
    EXPECT_EQ(MinimumThumb(17, false), 8);
    EXPECT_EQ(MinimumThumb(17, true), 8);
    // At 17 both flags give 8, because 17 / 2 rounds down, so this arrow length is the one that
    // shows the halving.
    EXPECT_EQ(MinimumThumb(24, true), 12);
}

// Each part includes its first pixel and excludes its end, so the cases step over every boundary:
// 45 is track, 46 to 65 thumb, 66 track again. A negative position still counts as the first
// arrow, while 132, just past the second arrow, gives -1.
TEST(HitTestBar, EveryPartOfTheBar) {
    const BarMetrics metrics{Arrow, 100, 20, 30}; // thumb from 46 to 66
    const struct {
        int pos;
        int code;
    } cases[] = {{-3, 0}, {0, 0},  {15, 0},  {16, 2},  {45, 2},  {46, 5},
                 {65, 5}, {66, 3}, {115, 3}, {116, 1}, {131, 1}, {132, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(HitTestBar(c.pos, metrics), c.code) << c.pos;
}

// The thumb position counts from the start of the track and is held between 0 and the free pixels,
// 90 for a thumb of 10. The end is not plainly scaled: 90 * 89 / 90 would give 89, but the last
// position with a page is Max - Page + 1 = 90. Without a page the end gives Max itself.
TEST(DragThumb, TheEndsGiveTheLastPositionTheRangeAllows) {
    const struct {
        const char* what;
        ScrollRange range;
        int thumbPos;
        ThumbDrag expected;
    } cases[] = {
        {"page: past the end", {0, 99, 10, 0}, 500, {90, 90}},
        {"page: before the start", {0, 99, 10, 50}, -40, {0, 0}},
        {"no page: to the end gives Max", {0, 100, 0, 0}, 83, {83, 100}},
        {"no page: past the end", {0, 100, 0, 0}, 1000, {83, 100}},
        {"offset range", {-50, 49, 10, 0}, 0, {0, -50}},
        {"range 2^31-1 to the end", {0, INT_MAX, 1000, 0}, 92, {92, INT_MAX - 999}},
    };
    for (const auto& c : cases) {
        BarMetrics metrics;
        ASSERT_TRUE(CalcBarThumb(c.range, Bar, Arrow, MinThumb, DefaultThumb, metrics));
        const ThumbDrag drag = DragThumb(c.range, metrics, c.thumbPos);
        EXPECT_EQ(drag.ThumbPos, c.expected.ThumbPos) << c.what;
        EXPECT_EQ(drag.Position, c.expected.Position) << c.what;
    }
}

TEST(DragThumb, TheThumbStaysUnderTheMouseAllAlongTheTrack) {
    // Every pixel of the track: the position grows with the thumb, and the thumb placed for that
    // position comes back to the pixel the mouse left it at, give or take half the pixels one position
    // covers (and one for rounding).
    for (const ScrollRange base :
         {ScrollRange{0, 9999, 12, 0}, ScrollRange{0, 20, 5, 0}, ScrollRange{0, 300, 0, 0}}) {
        BarMetrics start;
        ASSERT_TRUE(CalcBarThumb(base, Bar, Arrow, MinThumb, DefaultThumb, start));
        const int span = start.TrackLength - start.ThumbSize;
        const int moving = base.Max - base.Min - static_cast<int>(base.Page);
        // For 0..20 with page 5 the thumb is 25 pixels, leaving a span of 75 for 15 positions, so
        // the slack is 1 + 75 / 30 = 3. The other two ranges have more positions than pixels and
        // get a slack of 1.
        const int slack = 1 + span / (2 * moving);
        int previous = base.Min;
        // The span itself is included, because the end of the track is where DragThumb answers Max
        // - Page + 1.
        for (int t = 0; t <= span; ++t) {
            const ThumbDrag drag = DragThumb(base, start, t);
            EXPECT_GE(drag.Position, previous) << base.Max << " at " << t;
            previous = drag.Position;
            ScrollRange moved = base;
            moved.Pos = drag.Position;
            BarMetrics placed;
            ASSERT_TRUE(CalcBarThumb(moved, Bar, Arrow, MinThumb, DefaultThumb, placed));
            EXPECT_NEAR(placed.ThumbPos, t, slack) << base.Max << " at " << t;
        }
    }
}

// A thumb from 16 to 26 leaves 90 free pixels. With 0..100 and page 10 the last position is 91, so
// a travel of 45 gives 45 * 91 / 90 = 45.5, rounded to 46. A travel of -70 from 56 would end 30
// pixels before the track and is held at its start. A thumb filling the track leaves no free
// pixels to divide by and gives 0. Half of the full int span rounds to 2^31 above INT_MIN, which
// is 0.
TEST(SystemDragPosition, TheSystemsThumbTravelScaledOverTheMovablePositions) {
    // The system's bar of 132 pixels: its thumb starts at `top` (arrow included) and ends at `bottom`.
    const struct {
        const char* what;
        ScrollRange range;
        int top, bottom, travel, expected;
    } cases[] = {
        {"no travel", {0, 99, 10, 0}, 16, 26, 0, 0},
        {"half way rounds half up", {0, 100, 10, 0}, 16, 26, 45, 46},
        {"to the end: the last position the page allows", {0, 99, 10, 0}, 16, 26, 90, 90},
        {"past the end", {0, 99, 10, 0}, 16, 26, 500, 90},
        {"back past the start", {0, 99, 10, 50}, 56, 66, -70, 0},
        {"no page: to the end gives Max", {0, 100, 0, 0}, 16, 33, 83, 100},
        {"offset range", {-50, 49, 10, 0}, 16, 26, 90, 40},
        {"thumb filling the track", {0, 99, 10, 0}, 16, 116, 30, 0},
        {"every int, half way", {INT_MIN, INT_MAX, 0, 0}, 16, 26, 45, 0},
        {"every int, to the end", {INT_MIN, INT_MAX, 0, 0}, 16, 26, 90, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemDragPosition(c.range, SystemBar{Bar, Arrow, c.top, c.bottom}, c.travel), c.expected)
            << c.what;
}

// Eight thicknesses are 136 pixels and two are 34. The zone is the bar grown by these and
// half-open like the rectangle: x from 100 - 136 up to but not including 117 + 136, y from -34 up
// to but not including 116 + 34. The horizontal cases swap the two axes.
TEST(ThumbDragHolds, EightThicknessesAcrossTheBarAndTwoAlongIt) {
    const PixelRect vertical{100, 0, 117, 116}, horizontal{0, 100, 116, 117}; // 17 pixels thick
    const struct {
        const char* what;
        PixelRect bar;
        BarOrientation orientation;
        int x, y;
        bool holds;
    } cases[] = {
        {"right, last pixel", vertical, BarOrientation::Vertical, 117 + 135, 50, true},
        {"right, too far", vertical, BarOrientation::Vertical, 117 + 136, 50, false},
        {"left, last pixel", vertical, BarOrientation::Vertical, 100 - 136, 50, true},
        {"left, too far", vertical, BarOrientation::Vertical, 100 - 137, 50, false},
        {"below, last pixel", vertical, BarOrientation::Vertical, 108, 116 + 33, true},
        {"below, too far", vertical, BarOrientation::Vertical, 108, 116 + 34, false},
        {"above, too far", vertical, BarOrientation::Vertical, 108, -35, false},
        {"horizontal: below, last pixel", horizontal, BarOrientation::Horizontal, 50, 117 + 135, true},
        {"horizontal: below, too far", horizontal, BarOrientation::Horizontal, 50, 117 + 136, false},
        {"horizontal: right, last pixel", horizontal, BarOrientation::Horizontal, 116 + 33, 108, true},
        {"horizontal: right, too far", horizontal, BarOrientation::Horizontal, 116 + 34, 108, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbDragHolds(c.bar, c.orientation, c.x, c.y), c.holds) << c.what;
}

TEST(PlanBar, ShortBarsHalveTheArrowsAndATooLongThumbIsLeftOut) {
    // Two 16-pixel arrows do not fit in 20 pixels: the track comes out as 20 - 32 = -12, and each
    // arrow gets half the bar.
    const BarPaintPlan shortBar = PlanBar(20, 16, BarMetrics{Arrow, -12, -12, 0});
    EXPECT_EQ(shortBar.ArrowLength, 10);
    EXPECT_EQ(shortBar.FirstArrow, (PixelRect{0, 0, 10, 16}));
    EXPECT_EQ(shortBar.SecondArrow, (PixelRect{10, 0, 20, 16}));
    EXPECT_FALSE(shortBar.Thumb.HasArea());

    const BarPaintPlan bar = PlanBar(Bar, 16, BarMetrics{Arrow, 100, 20, 30});
    EXPECT_EQ(bar.FirstArrow, (PixelRect{0, 0, 16, 16}));
    EXPECT_EQ(bar.SecondArrow, (PixelRect{116, 0, 132, 16}));
    EXPECT_EQ(bar.Track, (PixelRect{16, 0, 116, 16}));
    // The metrics place the thumb from the start of the track, the plan from the start of the bar:
    // 16 + 30 = 46.
    EXPECT_EQ(bar.Thumb, (PixelRect{46, 0, 66, 16}));
    EXPECT_FALSE(PlanBar(Bar, 16, BarMetrics{Arrow, 100, 101, 0}).Thumb.HasArea());
}

// A pressed arrow moves one frame on from its resting frame and leaves the other arrow alone. A
// part that belongs to the other orientation changes nothing: UpArrow leaves a horizontal bar at 1
// and 5, and HorzThumb leaves a vertical thumb at 1.
TEST(ArrowFramesOf, PressedArrowsAndThumbsTakeTheNextFrame) {
    const struct {
        BarOrientation orientation;
        ScrollPart pressed;
        ArrowFrames arrows;
        int thumb;
    } cases[] = {
        {BarOrientation::Horizontal, ScrollPart::None, {1, 5}, 1},
        {BarOrientation::Horizontal, ScrollPart::LeftArrow, {2, 5}, 1},
        {BarOrientation::Horizontal, ScrollPart::RightArrow, {1, 6}, 1},
        {BarOrientation::Horizontal, ScrollPart::HorzThumb, {1, 5}, 2},
        {BarOrientation::Horizontal, ScrollPart::UpArrow, {1, 5}, 1},
        {BarOrientation::Vertical, ScrollPart::None, {9, 13}, 1},
        {BarOrientation::Vertical, ScrollPart::UpArrow, {10, 13}, 1},
        {BarOrientation::Vertical, ScrollPart::DownArrow, {9, 14}, 1},
        {BarOrientation::Vertical, ScrollPart::VertThumb, {9, 13}, 2},
        {BarOrientation::Vertical, ScrollPart::HorzThumb, {9, 13}, 1},
    };
    for (const auto& c : cases) {
        const ArrowFrames arrows = ArrowFramesOf(c.orientation, c.pressed);
        EXPECT_EQ(arrows.First, c.arrows.First) << static_cast<int>(c.pressed);
        EXPECT_EQ(arrows.Second, c.arrows.Second) << static_cast<int>(c.pressed);
        EXPECT_EQ(ThumbFrameOf(c.orientation, c.pressed), c.thumb) << static_cast<int>(c.pressed);
    }
}

TEST(ScaleMulDiv, RoundsHalfAwayFromZeroAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ScaleMulDiv(10, 100, 99), 10);
    EXPECT_EQ(ScaleMulDiv(1, 1, 2), 1);
    // This is -0.5 rounded, yet the refusals below also return -1, so the value alone does not
    // tell them apart.
    EXPECT_EQ(ScaleMulDiv(-1, 1, 2), -1);
    EXPECT_EQ(ScaleMulDiv(5, 5, 0), -1);
    EXPECT_EQ(ScaleMulDiv(INT_MAX, 4, 2), -1);
    // The product needs more than 32 bits, but only the quotient has to fit.
    EXPECT_EQ(ScaleMulDiv(INT_MAX, 100, INT_MAX), 100);
}

} // namespace
} // namespace veneer
