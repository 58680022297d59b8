// The pure rules of the control skins: which face a button shows, which glyph image and which mark frame
// a state takes, and where a check mark goes. No GDI.
#include "skin/controls/CheckMarkLayout.h"
#include "skin/controls/ControlFrames.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using F = ButtonFace;

// Runs the same look through the three button kinds, so each row shows where they part. The table
// expects a speed button to ignore focus and default and to put Down before everything, while the
// push and glyph buttons ignore Down: "down and hot" gives them Hot but the speed button Pressed.
TEST(ButtonFaces, EachKindDecidesInItsOwnOrder) {
    struct Case {
        const char* what;
        ButtonLook look;
        F push, bit, speed;
    };
    // ButtonLook fields: Enabled, Focused, Default, Pressed, Hot, Down.
    const Case cases[] = {
        {"plain", {true, false, false, false, false, false}, F::Normal, F::Normal, F::Normal},
        {"focused", {true, true, false, false, false, false}, F::Hot, F::Hot, F::Normal},
        {"default", {true, false, true, false, false, false}, F::Default, F::Default, F::Normal},
        // The push button lets the default face win over the focus; the glyph button the other way round.
        {"focused default", {true, true, true, false, false, false}, F::Default, F::Hot, F::Normal},
        {"hot default", {true, false, true, false, true, false}, F::Hot, F::Hot, F::Hot},
        {"pressed and hot", {true, true, true, true, true, false}, F::Pressed, F::Pressed, F::Pressed},
        {"disabled and pressed",
         {false, true, true, true, true, false},
         F::Disabled,
         F::Disabled,
         F::Disabled},
        // A speed button that is down shows pressed even when disabled.
        {"disabled and down",
         {false, false, false, false, false, true},
         F::Disabled,
         F::Disabled,
         F::Pressed},
        {"down and hot", {true, false, false, false, true, true}, F::Hot, F::Hot, F::Pressed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PushButtonFace(c.look), c.push) << c.what;
        EXPECT_EQ(BitButtonFace(c.look), c.bit) << c.what;
        EXPECT_EQ(SpeedButtonFace(c.look), c.speed) << c.what;
    }
}

// Two functions are chained: GlyphNumberOfFace turns the face into an image number, and
// GlyphImageOfStrip fits that number to the strip. Pressed takes image 3 of four, but image 1 of
// three. Disabled falls back to image 1 even in a strip of two, although a second image exists
// there.
TEST(ButtonFaces, GlyphImageFollowsTheFaceOnlyInAFullStrip) {
    const struct {
        F face;
        int numGlyphs;
        int image;
    } cases[] = {
        {F::Normal, 4, 1},   {F::Hot, 4, 1},     {F::Default, 4, 1},  {F::Pressed, 4, 3},
        {F::Disabled, 4, 2}, {F::Pressed, 3, 1}, {F::Disabled, 2, 1}, {F::Disabled, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlyphImageOfStrip(c.numGlyphs, GlyphNumberOfFace(c.face)), c.image)
            << static_cast<int>(c.face) << " of " << c.numGlyphs;
}

// A check strip of 12 is read as three groups of four (unchecked 1 to 4, checked 5 to 8,
// indeterminate 9 to 12) and a radio strip of 8 as two. The first frame of a group is the enabled
// one, the fourth the disabled one. Any other count here uses flat numbering: checked 2, unchecked
// disabled 3, checked disabled 4.
TEST(MarkFrames, GroupedStripsUseTheNormalAndDisabledFrameOfEachGroup) {
    // MarkLook fields: Checked, Enabled, Indeterminate.
    const MarkLook unchecked{false, true, false}, checked{true, true, false};
    const MarkLook uncheckedOff{false, false, false}, checkedOff{true, false, false};
    // The disabled third state also has Checked set, so frame 12 instead of 8 proves that
    // Indeterminate wins over it. The enabled one leaves Checked off, which is why a radio strip,
    // having no third state, shows it as unchecked, frame 1.
    const MarkLook third{false, true, true}, thirdOff{true, false, true};
    const struct {
        const char* what;
        MarkKind kind;
        int frames;
        MarkLook look;
        int frame;
    } cases[] = {
        {"check 12 unchecked", MarkKind::Check, 12, unchecked, 1},
        {"check 12 checked", MarkKind::Check, 12, checked, 5},
        {"check 12 unchecked disabled", MarkKind::Check, 12, uncheckedOff, 4},
        {"check 12 checked disabled", MarkKind::Check, 12, checkedOff, 8},
        {"check 12 indeterminate", MarkKind::Check, 12, third, 9},
        {"check 12 indeterminate disabled", MarkKind::Check, 12, thirdOff, 12},
        {"check 4 checked disabled", MarkKind::Check, 4, checkedOff, 4},
        {"check 4 indeterminate", MarkKind::Check, 4, third, 4},
        {"check 4 indeterminate disabled", MarkKind::Check, 4, thirdOff, 4},
        {"check 8 is not a grouped check strip", MarkKind::Check, 8, checked, 2},
        {"radio 8 checked", MarkKind::Radio, 8, checked, 5},
        {"radio 8 unchecked disabled", MarkKind::Radio, 8, uncheckedOff, 4},
        {"radio 8 checked disabled", MarkKind::Radio, 8, checkedOff, 8},
        {"radio has no third state", MarkKind::Radio, 8, third, 1},
        {"radio 12 is not a grouped radio strip", MarkKind::Radio, 12, checkedOff, 4},
        {"radio 4 unchecked disabled", MarkKind::Radio, 4, uncheckedOff, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkFrame(c.kind, c.look, c.frames), c.frame) << c.what;
}

// Checks where the mark goes and which part of the control is filled behind it. The fill is 16
// wide in each row, 3 more than the system mark, whatever the width of the skin's own mark. On the
// left a check sits 2 further in than a radio mark of the same width, so a wide check covers 2 to
// 18 and runs past its fill.
TEST(CheckMarkPlacement, MarksSitInTheSystemBoxOnTheirSide) {
    const PixelRect control{0, 0, 120, 21};
    // Passed in as a number instead of being asked from the system, so the expected positions hold
    // on any machine.
    const int systemMark = 13;
    const struct {
        const char* what;
        MarkKind kind;
        int width;
        bool right;
        int markLeft;
        PixelRect fill;
    } cases[] = {
        {"narrow check, left", MarkKind::Check, 10, false, 4, {0, 0, 16, 21}},
        {"narrow radio, left", MarkKind::Radio, 10, false, 2, {0, 0, 16, 21}},
        {"wide check, left", MarkKind::Check, 16, false, 2, {0, 0, 16, 21}},
        {"wide radio, left", MarkKind::Radio, 16, false, 0, {0, 0, 16, 21}},
        // On the right a wide frame ends one pixel inside the edge; a narrow one is centred in the box.
        {"wide check, right", MarkKind::Check, 16, true, 120 - 1 - 16, {104, 0, 120, 21}},
        {"narrow radio, right", MarkKind::Radio, 10, true, 120 - 2 - 10, {104, 0, 120, 21}},
    };
    for (const auto& c : cases) {
        const CheckMarkPlacement p = PlaceCheckMark(c.kind, control, c.width, 12, systemMark, c.right);
        EXPECT_EQ(p.Mark.Left, c.markLeft) << c.what;
        EXPECT_EQ(p.Mark.Width(), c.width) << c.what;
        EXPECT_EQ(p.Mark.Top, 4) << c.what; // (21 - 12) / 2
        EXPECT_EQ(p.Mark.Height(), 12) << c.what;
        EXPECT_EQ(p.Fill, c.fill) << c.what;
    }
}

// Positions count from the control's own corner: the mark starts at 30 + 3 = 33 and the fill ends
// at 30 + 16 = 46. The mark's top is 40 - 3 = 37 and its bottom 53, while the fill keeps to the
// control's height, 40 to 50.
TEST(CheckMarkPlacement, FollowsAControlAwayFromTheOriginAndMarksTallerThanIt) {
    const CheckMarkPlacement p = PlaceCheckMark(MarkKind::Check, {30, 40, 90, 50}, 12, 16, 13, false);
    EXPECT_EQ(p.Mark, (PixelRect{33, 37, 45, 53})); // (10 - 16) / 2 = -3: the mark overhangs both sides
    EXPECT_EQ(p.Fill, (PixelRect{30, 40, 46, 50}));
}

} // namespace
} // namespace veneer
