// The value rules of the element model, on every system: colour text, caption-button sections and
// frame counts, check-mark frame counts, MDI strip slices and the section table itself.
#include "skin/package/SkinColour.h"
#include "skin/package/SkinRules.h"
#include "skin/package/SkinSections.h"

#include <gtest/gtest.h>

#include <set>

namespace veneer {
namespace {

TEST(SkinColour, ParsesTheWaySkinsWriteColours) {
    const struct {
        const char* Text;
        TColor Expected;
    } cases[] = {
        {"232 232 232", 0xE8E8E8},
        {"232,232,232", 0xE8E8E8},
        {"232,232,232,", 0xE8E8E8},
        {" 255,128,0 ", 0x0080FF},
        {"300 0 0", 44},
        {"-1 -1 -1", 0x010101},
        {"7", 0},
        {"10 20", 10},
        {"1 2 3 4 5", 0x030201},
        {"", 0},
        {"a1b2c3", 0x030201},
        {"99999999999 5 6", 0},
        {"1 99999999999 5", 0x000001}, // the long number swallows what follows it
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSkinColour(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(SkinColour, DefaultsAndCaptionTriples) {
    TQuickIni ini;
    ini.LoadFromText("[Colours]\nMenu=1 2 3\nMenuText=\n[Personality]\nActiveTextR=255\nActiveTextG=256\n"
                     "ActiveTextB=0\nInActiveTextR=1\nInActiveTextG=2\n");
    EXPECT_EQ(ReadSkinColour(ini, "colours", "MENU", clMenu), 0x030201u);
    EXPECT_EQ(ReadSkinColour(ini, "Colours", "MenuText", clMenuText), clMenuText); // empty value
    EXPECT_EQ(ReadSkinColour(ini, "Colours", "Missing", clBtnFace), clBtnFace);

    TColor active = clNone, inactive = clNone;
    ReadRGB(ini, "Personality", "ActiveText", active);
    ReadRGB(ini, "Personality", "InActiveText", inactive); // two of three: unchanged
    EXPECT_EQ(active, 0x0000FFu);                          // 256 wraps to 0
    EXPECT_EQ(inactive, clNone);
}

TEST(SkinRules, CaptionButtonSectionsKeepFileOrderAndSkipTheOthers) {
    TQuickIni ini;
    ini.LoadFromText("[Button3]\n[Buttons]\n[Button0]\n[BUTTON.RADIO]\n[Button.Checkbox]\n[Button]\n"
                     "[ButtonX]\n[Knob]\n[ButtonNever]\nAction=-1\n[ButtonShown]\nAction=-1\nVisibility=0\n"
                     "[ButtonOther]\nAction=-1\nVisibility=2\n");
    std::vector<String> names;
    ini.GetSectionNames(names);
    EXPECT_EQ(CaptionButtonSections(ini, names),
              (std::vector<String>{"Button3", "Button0", "ButtonX", "ButtonShown"}));
    EXPECT_EQ(ColourTableSections({"Colour0", "Colours", "COLOUR1", "Colourful", "Color2"}),
              (std::vector<String>{"Colour0", "COLOUR1", "Colourful"}));
}

TEST(SkinRules, FrameCountsWhenTheSkinGivesNone) {
    EXPECT_EQ(CaptionButtonFrameCount(0, 60, 20), 3); // ratio 3.0
    EXPECT_EQ(CaptionButtonFrameCount(0, 76, 20), 3); // exactly 3.8
    EXPECT_EQ(CaptionButtonFrameCount(0, 77, 20), 6);
    EXPECT_EQ(CaptionButtonFrameCount(0, 120, 20), 6);
    EXPECT_EQ(CaptionButtonFrameCount(-1, 60, 20), 6); // never reacts: six frames
    EXPECT_EQ(CaptionButtonFrameCount(0, 0, 0), 6);    // no picture

    EXPECT_EQ(MarkFrameCount(130, 13), 10);
    EXPECT_EQ(MarkFrameCount(48, 16), 4); // 3, raised to 4
    EXPECT_EQ(MarkFrameCount(0, 0), 4);
    EXPECT_EQ(MarkFrameCount(160, 16), 10);

    EXPECT_EQ(UsableFrameCount(0), 1);
    EXPECT_EQ(UsableFrameCount(-3), 1);
    EXPECT_EQ(UsableFrameCount(7), 7);
}

TEST(SkinRules, MdiStripSlices) {
    // 200 wide: frames of 16, each button four frames.
    for (int i = 0; i < 3; ++i) {
        const TMdiButtonSlice slice = MdiButtonSlice(200, i);
        EXPECT_EQ(slice.Left, 64 * i);
        EXPECT_EQ(slice.Width, 64);
        EXPECT_EQ(slice.XCoord, 20 * (3 - i));
    }
    EXPECT_EQ(MdiButtonSlice(11, 2).Width, 0); // narrower than twelve frames: nothing to cut
}

// The table that the loader and skinlint share: every element once, in load order, each with its
// picture key among its keys and a frame count rule.
TEST(SkinSections, TableIsCompleteAndConsistent) {
    const auto rows = SkinElementRows();
    ASSERT_EQ(static_cast<int>(rows.size()), SkinElementCount);
    for (int i = 0; i < SkinElementCount; ++i) {
        const TElementRow& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(String(row.Member));
        EXPECT_EQ(static_cast<int>(row.Id), i);
        EXPECT_EQ(&SkinElementRow(row.Id), &row);
        EXPECT_TRUE(row.Frames.Fixed > 0 || !row.Frames.Key.empty());
        std::set<String> names;
        bool hasPicture = false;
        for (const TSkinKey& key : row.Keys) {
            EXPECT_TRUE(names.insert(String(key.Name)).second) << "twice: " << key.Name;
            hasPicture = hasPicture || (key.Name == row.ImageKey && key.Value == TSkinValue::Image);
        }
        EXPECT_TRUE(hasPicture);
    }
    EXPECT_EQ(ColoursKeys().size(), 16u);
    EXPECT_EQ(SkinElementRow(TSkinElementId::HorzScrollThumb).Frames.Default, 3);
    EXPECT_TRUE(SkinElementRow(TSkinElementId::BorderTop).Stacked);
    EXPECT_FALSE(SkinElementRow(TSkinElementId::BorderLeft).Stacked);
}

} // namespace
} // namespace veneer
