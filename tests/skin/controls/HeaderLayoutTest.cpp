// The header section's frame and the empty rest of a header, natively.
#include "skin/controls/HeaderLayout.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// An empty look yields Normal, so a look counts as enabled unless told otherwise. Three cases set
// two or more competing states, so they fix the ranking and not just the mapping.
TEST(HeaderSectionFace, DisabledWinsThenPressedThenHotThenSorted) {
    const struct {
        HeaderSectionLook look;
        HeaderFace face;
    } cases[] = {
        {{}, HeaderFace::Normal},
        {{.Sorted = true}, HeaderFace::Sorted},
        {{.Hot = true, .Sorted = true}, HeaderFace::Hot},
        {{.Hot = true, .Pressed = true}, HeaderFace::Pressed},
        {{.Enabled = false, .Hot = true, .Pressed = true}, HeaderFace::Disabled},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeaderSectionFace(c.look), c.face)
            << c.look.Enabled << c.look.Hot << c.look.Pressed << c.look.Sorted;
}

TEST(HeaderRest, OnlyWhatTheSectionsLeaveOver) {
    const PixelRect header{0, 0, 200, 20};
    // The second argument is where the sections end: 120 of 200 leaves an 80-pixel strip at the
    // right.
    EXPECT_EQ(HeaderRest(header, 120), (PixelRect{120, 0, 200, 20}));
    EXPECT_FALSE(HeaderRest(header, 200).HasArea());
    EXPECT_FALSE(HeaderRest(header, 260).HasArea()) << "sections scrolled past the edge";
    // An end left of the header is held at its left edge, so the rest never grows wider than the
    // header.
    EXPECT_EQ(HeaderRest(header, -5), header) << "no sections";
}

} // namespace
} // namespace veneer
