/*
 * Builds a complete skin in memory and loads it into the caller's skin data. A settings text names
 * the pictures, small painter functions colour them pixel by pixel, and both go into one package
 * that replaces the content of the skin stream before the load runs. The options change the
 * settings and the side pictures together, so the transparency flag and the key-colour corners
 * agree.
 */
#include "tests/skin/forms/FormTestSkin.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <string>

namespace veneer::testing {

namespace {

constexpr std::uint32_t Key = 0xFF00FF;

// Moves red from the low byte, where COLORREF keeps it, to the high one: LeftActive is 0x604020 as
// a COLORREF and 0x204060 here.
std::uint32_t Rgb(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// A side border: two frames side by side, `width` wide each; the key-colour square sits in the top
// corner on the window's outer side (left for the left border, right for the right one).
Bytes SideBorder(int width, COLORREF active, COLORREF inactive, bool cornerOnLeft, bool corners) {
    return testkit::MakeBitmap(width * 2, 40, 24, [=](int x, int y) {
        // The column within its own frame, so both looks get the same corner. In the right border,
        // 7 wide, the key colour covers columns 4 to 6 and 11 to 13.
        const int inFrame = x % width;
        const bool corner = corners && y < TestCornerSize &&
                            (cornerOnLeft ? inFrame < TestCornerSize : inFrame >= width - TestCornerSize);
        if (corner) return Key;
        return Rgb(x < width ? active : inactive);
    });
}

// A top or bottom border: two frames stacked, `height` high each.
Bytes StackedBorder(int height, COLORREF active, COLORREF inactive) {
    return testkit::MakeBitmap(40, height * 2, 24, [=](int, int y) { return Rgb(y < height ? active : inactive); });
}

} // namespace

bool LoadTestSkin(TSkinData& data, TestSkinOptions options) {
    const std::string trans = options.TransparentCorners ? "1" : "0";
    std::string ini = "[TitlebarSkin]\nSkinName=FormTest\n"
                            "[Personality]\n"
                            "Left=left.bmp\nLeftTopHeight=10\nLeftBotHeight=10\nLeftFrame=2\nLeftStretch=1\nLeftTrans=" +
                            trans +
                            "\n"
                            "Right=right.bmp\nRightTopHeight=10\nRightBotHeight=10\nRightFrame=2\nRightStretch=1\n"
                            "RightTrans=" +
                            trans +
                            "\n"
                            "Top=top.bmp\nTopTopHeight=8\nTopBotHeight=8\nTopFrame=2\nTopStretch=1\nTopTrans=0\n"
                            "Bottom=bottom.bmp\nBottomTopHeight=2\nBottomBotHeight=2\nBottomFrame=2\nBottomStretch=1\n"
                            "BottomTrans=0\n"
                            "TextShift=10\nTextShiftVert=0\nTextRightClip=20\nTextAlignment=0\n"
                            "[Colours]\nTitleTextActive=255 255 255\nTitleTextNoActive=255 255 255\n"
                            "ButtonFace=200 210 220\n";
    // plain.bmp is packed whatever the options are; only these sections make use of it.
    if (options.WithTabsAndRanges)
        ini += "[Tabs]\nImage=plain.bmp\nBorder=plain.bmp\nTrans=1\n[Progress]\nBitmap=plain.bmp\nTrans=1\n"
               "[Trackbar.ThumbHorz]\nImage=plain.bmp\nTrans=1\n";
    // The names here must match the file names in the settings above.
    const Bytes package = PackageOf(
        ini, {{"left.bmp", SideBorder(TestBorderLeft, LeftActive, LeftInactive, true, options.TransparentCorners)},
              {"right.bmp", SideBorder(TestBorderRight, RightActive, RightInactive, false, options.TransparentCorners)},
              {"top.bmp", StackedBorder(TestTitleHeight, TitleActive, TitleInactive)},
              {"bottom.bmp", StackedBorder(TestBorderBottom, BottomActive, BottomInactive)},
              {"plain.bmp", StackedBorder(10, TitleActive, TitleInactive)}});
    // Cleared first, so that loading twice into the same data does not append a second package.
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

} // namespace veneer::testing
