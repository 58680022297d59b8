/*
 * Builds a complete skin package in memory and loads it into the caller's TSkinData. The ini text
 * names the bitmaps, Solid and Stacked draw them in flat colours, and PackageOf joins both into
 * the bytes that pass through SkinStream to LoadSkin.
 */
#include "tests/skin/menus/MenuBarTestSkin.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <string>

namespace veneer::testing {

namespace {

// Swaps red and blue, since a COLORREF keeps red in its low byte: MenuBarActive, 0x3030A0 as a
// COLORREF, becomes 0xA03030.
std::uint32_t Rgb(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

std::string IniColour(COLORREF colour) {
    return std::to_string(GetRValue(colour)) + " " + std::to_string(GetGValue(colour)) + " " +
           std::to_string(GetBValue(colour));
}

Bytes Solid(int width, int height, COLORREF colour) {
    return testkit::MakeBitmap(width, height, 24, [=](int, int) { return Rgb(colour); });
}

// Two frames stacked, `height` high each.
Bytes Stacked(int width, int height, COLORREF first, COLORREF second) {
    return testkit::MakeBitmap(width, height * 2, 24,
                               [=](int, int y) { return Rgb(y < height ? first : second); });
}

} // namespace

bool LoadMenuBarTestSkin(TSkinData& data, MenuBarSkinOptions options) {
    std::string ini = "[TitlebarSkin]\nSkinName=MenuBarTest\n"
                      "[Personality]\n"
                      "Left=left.bmp\nLeftFrame=2\nLeftStretch=1\nLeftTrans=0\n"
                      "Right=right.bmp\nRightFrame=2\nRightStretch=1\nRightTrans=0\n"
                      "Top=top.bmp\nTopTopHeight=8\nTopBotHeight=8\nTopFrame=2\nTopStretch=1\nTopTrans=0\n"
                      "Bottom=bottom.bmp\nBottomFrame=2\nBottomStretch=1\nBottomTrans=0\n";
    // These keys belong to [Personality], so they must be added before the [Colours] heading
    // below. Without them menubar.bmp is still packed, but the ini does not name it.
    if (options.WithMenuBarElement)
        ini += "menuBar=menubar.bmp\nTileLeftMenu=" + std::to_string(TestMenuBarMargin) +
               "\nTileRightMenu=" + std::to_string(TestMenuBarMargin) +
               "\nTileMenu=" + std::to_string(options.TileMenu) + "\n";
    ini += "[Colours]\nButtonFace=200 210 220\nMenubar=" + IniColour(PlainMenuBar) +
           "\nMenuBarText=" + IniColour(MenuBarText) + "\nButtonHilight=" + IniColour(HilightFrame) + "\n";
    // The left picture is twice TestBorderLeft wide, 12 pixels for two frames of 6 side by side.
    // The top one is 48 rows, two stacked frames of TestTitleHeight.
    const Bytes package = PackageOf(
        ini, {{"left.bmp", Solid(TestBorderLeft * 2, 40, RGB(0x20, 0x40, 0x60))},
              {"right.bmp", Solid(12, 40, RGB(0x22, 0x44, 0x66))},
              {"top.bmp", Stacked(40, TestTitleHeight, RGB(0x30, 0x90, 0x30), RGB(0x90, 0x90, 0x90))},
              {"bottom.bmp", Stacked(40, 5, RGB(0x10, 0x10, 0x80), RGB(0x50, 0x50, 0x50))},
              {"menubar.bmp", Stacked(40, 20, MenuBarActive, MenuBarInactive)}});
    // Emptied first, so that the stream holds this package alone when LoadSkin reads it.
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

} // namespace veneer::testing
