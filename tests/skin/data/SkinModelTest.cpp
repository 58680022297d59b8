// The element model as a load builds it, from small skins made for each rule: defaults, the common
// element section and its Tile rule, colours and the palette, caption buttons and their frame counts,
// the MDI strip, the mirrored combo button, reloads, and skins that are damaged.
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinNotice.h"
#include "ui/graphics/GraphicErrors.h"

#include "tests/skin/data/SkinFixtures.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using testing::Bytes;
using testing::PackageOf;
using testing::StripBmp;

// Each test works on its own FData and loads packages made in memory, so no skin files are needed.
// Tests that load twice do so on the same object, to see what a reload replaces.
class SkinModelTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the fixture is destroyed, so the manager is freed while FData
    // still exists.
    void TearDown() override { FreeSkinManager(); }

    // Loads a package the way a stored SkinStream does.
    bool Load(const Bytes& package) {
        // Load is called more than once on one FData, so the stream is emptied first; bytes of an
        // earlier package must not mix with the new one.
        FData.SkinStream().Clear();
        FData.SkinStream().WriteBuffer(package.data(), package.size());
        return FData.LoadSkin();
    }

    // The red channel of a pixel, which StripBmp sets to the column.
    static int ColumnAt(TBitmap& bitmap, int x, int y) {
        // GetPixel gives CLR_INVALID outside the bitmap, whose red byte reads as 255, so check the
        // size before asking for a pixel. One byte holds columns up to 255; the widest strip read
        // here has 200.
        return GetRValue(GetPixel(bitmap.Canvas().Handle(), x, y));
    }

    TSkinData FData{nullptr};
};

TEST_F(SkinModelTest, AnAlmostEmptySkinGivesTheDefaults) {
    ASSERT_TRUE(Load(PackageOf("[TitlebarSkin]\nSkinName=Bare\n")));
    EXPECT_FALSE(FData.SkinEmpty());
    EXPECT_EQ(FData.SkinName, "Bare");
    for (const TElementRow& row : SkinElementRows()) {
        SCOPED_TRACE(String(row.Member));
        TDataSkinObject* element = FData.Element(row.Id);
        // Fixed elements exist even when the skin has no section for them; the others stay null,
        // so a caller must test the pointer before use. The comparison checks both directions.
        ASSERT_EQ(element != nullptr, row.Fixed);
        if (element) {
            EXPECT_TRUE(element->Image.Empty());
        }
    }
    EXPECT_EQ(FData.BorderTop()->Name, "Top");
    EXPECT_EQ(FData.BorderLeft()->FrameCount, 1);
    EXPECT_EQ(FData.BorderLeft()->Tile, 1); // LeftStretch defaults to 1
    EXPECT_EQ(FData.BorderLeft()->Trans, 1);
    EXPECT_EQ(FData.Buttons()->FrameCount, 5);
    EXPECT_EQ(FData.Buttons()->NormalColour, -1);
    EXPECT_EQ(FData.Buttons()->RadioFrameCount, 4);
    EXPECT_EQ(FData.Buttons()->CheckFrameCount, 4);
    // The flag, not the value, tells whether the skin gave the colour.
    EXPECT_FALSE(FData.Buttons()->HasNormalColour2);
    EXPECT_EQ(FData.Title()->FrameCount, 2);
    EXPECT_EQ(FData.Title()->FontHeight, 14);
    EXPECT_EQ(FData.Title()->ActiveTextColor, clNone);

    // Colours the skin does not give are system colours; the menu bar takes the button face.
    EXPECT_EQ(FData.ButtonFaceColor, clBtnFace);
    EXPECT_EQ(FData.MenubarColor, clBtnFace);
    EXPECT_EQ(FData.ButtonlightColor, clBtnHighlight);
    EXPECT_EQ(FData.TitleTextNoActiveColor, clInactiveCaptionText);
    EXPECT_TRUE(FData.ColourTable.empty());
    EXPECT_TRUE(FData.FaceBrush);

    // No caption-button sections: only the three MDI records.
    ASSERT_EQ(FData.CaptionButtons.size(), 3u);
    EXPECT_EQ(FData.MdiButtonBase(), 0);
    for (int i = 0; i < 3; ++i) {
        const TDataSkinSysButton& mdi = *FData.CaptionButtons[static_cast<std::size_t>(i)];
        EXPECT_EQ(mdi.Action, 7 + i);
        EXPECT_EQ(mdi.Align, 100);
        EXPECT_EQ(mdi.Visibility, 100);
        EXPECT_EQ(mdi.Visibility1, 100);
        EXPECT_EQ(mdi.FrameCount, 4);
        EXPECT_EQ(mdi.CombineOp, 0);
        EXPECT_TRUE(mdi.Image.Empty());
    }
}

TEST_F(SkinModelTest, ElementSectionsAndTheTileRule) {
    ASSERT_TRUE(
        Load(PackageOf("[Colours]\nButtonText=1 2 3\n"
                       "[Tabs]\nIMAGE=art\\tabs.bmp\nBorder=border.bmp\nTile=2\nStyle=7\nLeftWidth=4\n"
                       "TopHeight=5\nRightWidth=6\nBottomHeight=7\nTrans=1\nMouseOverColour2=9,9,9\n"
                       "[Toolbars]\nImage=absent.bmp\nTile=1\nNormalColour=12\n"
                       "[Headerbar]\nImage=header.BMP\n"
                       "[Buttons]\nBitmap=tabs.bmp\nTile=2\nPressedColour2=4 5 6\n"
                       "[Progress]\nBitmap=tabs.bmp\nChunk=border.bmp\nTile=2\nStyle=1\n"
                       "[GroupBox]\nImage=tabs.bmp\nBackgroundLeftShift=3\nTile=-1\n"
                       "[Personality]\nmenuBar=tabs.bmp\nTop=tabs.bmp\nTopTopHeight=8\nTopBotHeight=9\n"
                       "TopFrame=2\nTopStretch=0\n",
                       {{"tabs.bmp", StripBmp(50, 20)}, {"border.bmp", StripBmp(13, 13)}})));
    const TDataSkinBorder* tabs = FData.Tabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Name, "Tabs");
    EXPECT_EQ(tabs->Image.Width(), 50); // the folder part of the value is ignored
    EXPECT_EQ(tabs->Image2.Width(), 13);
    EXPECT_EQ(tabs->Tile, 0);  // above 1 becomes 0
    EXPECT_EQ(tabs->Style, 0); // a bordered section has no Style
    // Four different values, so a mix-up of sides would show: the order is left, top, right,
    // bottom.
    EXPECT_EQ(tabs->Margins(), (PixelRect{4, 5, 6, 7}));
    EXPECT_EQ(tabs->Trans, 1);
    EXPECT_EQ(tabs->NormalColour, -1);
    // Colours hold red in the lowest byte, so 1 2 3 becomes 0x030201.
    EXPECT_EQ(tabs->NormalColour2, 0x030201u); // defaults to the skin's ButtonText
    EXPECT_EQ(tabs->MouseOverColour2, 0x090909u);
    EXPECT_EQ(tabs->FrameCount, 5);

    // Named but not in the package: present, with an empty picture.
    ASSERT_NE(FData.Toolbars(), nullptr);
    EXPECT_TRUE(FData.Toolbars()->Image.Empty());
    EXPECT_EQ(FData.Toolbars()->Tile, 1);
    EXPECT_EQ(FData.Toolbars()->NormalColour, 12);
    // ".BMP" is not a bitmap name: present (the value is not empty), empty picture.
    ASSERT_NE(FData.Headerbar(), nullptr);
    EXPECT_TRUE(FData.Headerbar()->Image.Empty());

    EXPECT_EQ(FData.Buttons()->Tile, 2); // kept in Buttons and Progress
    EXPECT_TRUE(FData.Buttons()->HasPressedColour2);
    EXPECT_FALSE(FData.Buttons()->HasNormalColour2);
    EXPECT_EQ(FData.Buttons()->PressedColour2, 0x060504u);
    ASSERT_NE(FData.Progress(), nullptr);
    EXPECT_EQ(FData.Progress()->Tile, 2);
    EXPECT_EQ(FData.Progress()->Style, 1);
    // The skin sets ButtonText, so a default taken from it, as in Tabs, would give 0x030201 here.
    EXPECT_EQ(FData.Progress()->NormalColour2, 0u); // no colours are read there
    EXPECT_EQ(FData.Progress()->Image2.Width(), 13);
    EXPECT_EQ(FData.Progress()->FrameCount, 2);
    ASSERT_NE(FData.GroupBox(), nullptr);
    EXPECT_EQ(FData.GroupBox()->BackgroundLeftShift, 3);
    EXPECT_EQ(FData.GroupBox()->Tile, -1);

    // The menu bar and the top border share "Personality" with the title.
    ASSERT_NE(FData.MenuBar(), nullptr);
    EXPECT_EQ(FData.MenuBar()->Name, "Personality");
    EXPECT_EQ(FData.MenuBar()->Margins(), (PixelRect{1, 0, 1, 0}));
    EXPECT_EQ(FData.MenuBar()->FrameCount, 2);
    EXPECT_EQ(FData.BorderTop()->Margins(), (PixelRect{8, 0, 9, 0})); // the keys give the end columns
    EXPECT_EQ(FData.BorderTop()->FrameCount, 2);
    EXPECT_EQ(FData.BorderTop()->Tile, 0);
}

TEST_F(SkinModelTest, ColoursAndThePalette) {
    ASSERT_TRUE(Load(PackageOf("[Colour1]\ncolor=1 1 1\n[Colours]\nButtonFace=10,20,30\nMenu=255 128 0\n"
                               "[Colour0]\n[Colourful]\ncolor=0 0 9\n[Personality]\nActiveTextR=1\n"
                               "ActiveTextG=2\nActiveTextB=3\nInActiveTextR=4\nInActiveTextG=5\n")));
    EXPECT_EQ(FData.ButtonFaceColor, 0x1E140Au);
    EXPECT_EQ(FData.MenubarColor, 0x1E140Au); // follows ButtonFace
    EXPECT_EQ(FData.MenuColor, 0x0080FFu);
    // The table follows the order of the sections in the file, not the digits in their names:
    // Colour1, Colour0, Colourful. [Colours] is no entry, and [Colour0] without a color key still
    // takes a place, as clWindowText, so later indexes do not shift.
    EXPECT_EQ(FData.ColourTable, (std::vector<TColor>{0x010101, clWindowText, 0x090000}));
    EXPECT_EQ(FData.Title()->ActiveTextColor, 0x030201u);
    EXPECT_EQ(FData.Title()->InactiveTextColor, clNone); // only two of three
}

TEST_F(SkinModelTest, CaptionButtonsAndTheirFrameCounts) {
    // Of the nine sections that begin with Button, six become records, in file order. [Buttons]
    // and [Button.Radio] are left out, and so is [ButtonDead] with Action=-1; [ButtonShown] has
    // the same action but also Visibility=0 and a picture, and it stays.
    ASSERT_TRUE(Load(PackageOf(
        "[Button0]\nButtonImage=b60.bmp\nAction=2\nAlign=1\nXcoord=30\nYcoord=4\n"
        "Visibility=8\n[Buttons]\n[Button1]\nButtonImage=b120.bmp\n[Button.Radio]\n"
        "[Button2]\nButtonImage=b76.bmp\nframe=-2\n[ButtonIcon]\nAction=3\n"
        "ButtonImage=b60.bmp\n[ButtonDead]\nAction=-1\n[ButtonShown]\nAction=-1\n"
        "Visibility=0\nButtonImage=b60.bmp\n[Button6]\nButtonImage=b76.bmp\n",
        {{"b60.bmp", StripBmp(60, 20)}, {"b120.bmp", StripBmp(120, 20)}, {"b76.bmp", StripBmp(76, 20)}})));
    const auto& buttons = FData.CaptionButtons;
    // Stops here on a wrong size, since the loop below indexes the list without a check.
    ASSERT_EQ(buttons.size(), 6u + 3u);
    EXPECT_EQ(FData.MdiButtonBase(), 6);
    // Names are expected in upper case. The same 60-pixel picture gives 3 frames in BUTTON0 and 6
    // in BUTTONSHOWN, so the width alone does not decide the count. frame=-2 in BUTTON2 becomes 1,
    // and BUTTONICON keeps no picture although its section names one.
    const struct {
        const char* Name;
        int FrameCount;
        int Action;
        int Visibility1;
        bool HasImage;
    } expected[] = {{"BUTTON0", 3, 2, 0, true},       {"BUTTON1", 6, 0, 0, true},
                    {"BUTTON2", 1, 0, 0, true},       {"BUTTONICON", 3, 3, 0, false},
                    {"BUTTONSHOWN", 6, -1, -1, true}, {"BUTTON6", 3, 0, 0, true}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(buttons[i]->Name, expected[i].Name);
        EXPECT_EQ(buttons[i]->FrameCount, expected[i].FrameCount);
        EXPECT_EQ(buttons[i]->Action, expected[i].Action);
        EXPECT_EQ(buttons[i]->Visibility1, expected[i].Visibility1);
        EXPECT_EQ(!buttons[i]->Image.Empty(), expected[i].HasImage);
        EXPECT_EQ(buttons[i]->CombineOp, -1);
    }
    EXPECT_EQ(buttons[0]->Align, 1);
    EXPECT_EQ(buttons[0]->XCoord, 30);
    EXPECT_EQ(buttons[0]->YCoord, 4);
    EXPECT_EQ(buttons[0]->Visibility, 8);
    EXPECT_EQ(buttons[6]->Action, 7);
}

TEST_F(SkinModelTest, MdiStripIsCutIntoThreeButtons) {
    ASSERT_TRUE(Load(PackageOf("[MDICONTROLS]\nImage=mdi.bmp\n", {{"mdi.bmp", StripBmp(200, 14)}})));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TDataSkinSysButton& mdi = *FData.CaptionButtons[static_cast<std::size_t>(i)];
        // A third of 200 would be 66, but each button gets 64: twelve frames of 200 / 12 = 16
        // whole columns, four per button. The parts start at 0, 64 and 128, and the last 8 columns
        // are unused.
        ASSERT_EQ(mdi.Image.Width(), 64);
        EXPECT_EQ(mdi.Image.Height(), 14);
        EXPECT_EQ(mdi.XCoord, 60 - 20 * i);
        EXPECT_EQ(ColumnAt(mdi.Image, 0, 0), 64 * i);
        EXPECT_EQ(ColumnAt(mdi.Image, 63, 13), 64 * i + 63);
    }
}

TEST_F(SkinModelTest, ComboButtonGetsAMirroredCopy) {
    ASSERT_TRUE(Load(PackageOf("[ComboButton]\nImage=combo.bmp\nBorder=ignored.bmp\n",
                               {{"combo.bmp", StripBmp(72, 21)}, {"ignored.bmp", StripBmp(5, 5)}})));
    TDataSkinBorder& combo = *FData.ComboButton();
    // 72 is the width of the mirrored picture; the 5-pixel Border would show up here if it were
    // used.
    ASSERT_EQ(combo.Image2.Width(), 72);
    EXPECT_EQ(combo.Image2.PixelFormat(), pf24bit);
    // Column x of the copy shows column 71 - x of the source, so the two ends are swapped.
    EXPECT_EQ(ColumnAt(combo.Image2, 0, 3), 71);
    EXPECT_EQ(ColumnAt(combo.Image2, 71, 3), 0);
    EXPECT_EQ(combo.FrameCount, 4);
}

TEST_F(SkinModelTest, ASecondLoadKeepsNothingOfTheFirst) {
    ASSERT_TRUE(
        Load(PackageOf("[Tabs]\nImage=t.bmp\n[Colour0]\ncolor=1 2 3\n[ButtonA]\n[Buttons]\nBitmap=t.bmp\n",
                       {{"t.bmp", StripBmp(10, 10)}})));
    ASSERT_NE(FData.Tabs(), nullptr);
    // One caption button, [ButtonA], and the three MDI records.
    ASSERT_EQ(FData.CaptionButtons.size(), 4u);
    ASSERT_FALSE(FData.Buttons()->Image.Empty());

    ASSERT_TRUE(Load(PackageOf("[TitlebarSkin]\nSkinName=Second\n")));
    // An element that the new skin lacks goes back to null, so a pointer from Tabs() must be
    // fetched again after a load.
    EXPECT_EQ(FData.Tabs(), nullptr);
    EXPECT_TRUE(FData.ColourTable.empty());
    EXPECT_EQ(FData.CaptionButtons.size(), 3u);
    // Buttons is a fixed element, so here only the picture is gone, not the object.
    EXPECT_TRUE(FData.Buttons()->Image.Empty());
    EXPECT_EQ(FData.SkinName, "Second");
}

// A given count below 1 becomes 1 and does not fall back to the default, which is 4 for the radio
// picture.
TEST_F(SkinModelTest, ZeroOrNegativeFrameCountsBecomeOne) {
    ASSERT_TRUE(Load(PackageOf("[Personality]\nLeft=s.bmp\nLeftFrame=0\nTop=s.bmp\nTopFrame=-4\n"
                               "[HorzScrollThumb]\nImage=s.bmp\nFrameCount=0\n[Buttons]\nRadioButton=s.bmp\n"
                               "RadioButtonFrame=-1\n",
                               {{"s.bmp", StripBmp(32, 16)}})));
    EXPECT_EQ(FData.BorderLeft()->FrameCount, 1);
    EXPECT_EQ(FData.BorderTop()->FrameCount, 1);
    EXPECT_EQ(FData.HorzScrollThumb()->FrameCount, 1);
    EXPECT_EQ(FData.Buttons()->RadioFrameCount, 1);
}

TEST_F(SkinModelTest, DamagedSkinsFailCleanlyAndKeepThePreviousModel) {
    ASSERT_TRUE(Load(PackageOf("[Tabs]\nImage=t.bmp\n", {{"t.bmp", StripBmp(10, 10)}})));
    // Taken after a good load, so it is the count with a model of one Tabs picture in place.
    // Failed loads must come back to this number, whether they give up at once or halfway.
    const long handles = GdiLiveHandles();

    // A bitmap that does not decode: the load raises naming the entry, the skin counts as empty.
    try {
        Load(PackageOf("[Tabs]\nImage=t.bmp\n[MenuItem]\nImage=bad.bmp\n",
                       {{"t.bmp", StripBmp(10, 10)}, {"bad.bmp", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0}}}));
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidGraphic& error) {
        EXPECT_NE(String(error.what()).find("bad.bmp"), String::npos) << error.what();
    }
    // The skin counts as empty although elements remain, so ask SkinEmpty before using them; a
    // non-null Tabs() says nothing about the last load.
    EXPECT_TRUE(FData.SkinEmpty());
    EXPECT_NE(FData.Tabs(), nullptr);
    EXPECT_EQ(FData.MenuItem(), nullptr);
    EXPECT_EQ(GdiLiveHandles(), handles);

    // A package of another format is refused with the message.
    {
        // Collects the notices of this block alone, so the count of one belongs to this load.
        TSkinNoticeCapture notices;
        EXPECT_FALSE(Load(testing::OlderPackage()));
        ASSERT_EQ(notices.Texts.size(), 1u);
        EXPECT_EQ(notices.Texts[0], String(OlderSkinMessage));
    }
    EXPECT_TRUE(FData.SkinEmpty());

    // Garbage and an empty stream: refused or raised, never a crash; the model stays.
    for (const Bytes& junk : {Bytes{}, Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}, Bytes{200, 0, 0, 0, 0xAA}}) {
        TSkinNoticeCapture notices;
        try {
            // Both a false return and a standard exception are accepted; a return of true fails.
            EXPECT_FALSE(Load(junk));
        } catch (const std::exception&) {
        }
        EXPECT_TRUE(FData.SkinEmpty());
        EXPECT_NE(FData.Tabs(), nullptr);
    }
    // Compares with the count taken before the first failure, so a handle lost in any of the five
    // failed loads would show.
    EXPECT_EQ(GdiLiveHandles(), handles);
}

} // namespace
} // namespace veneer
