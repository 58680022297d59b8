/*
 * Joins an ini text and five generated bitmaps into a skin package, writes it to the skin's stream
 * and loads it from there. The colour functions both paint the strips and give tests their
 * expected values, so the two cannot drift apart. Frame numbers start at 1.
 */
#include "tests/skin/controls/ScrollTestSkin.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <string>

namespace veneer::testing {

namespace {

constexpr int FrameSize = 16;

// COLORREF holds red in its low byte, while the result holds it on top: RGB(250, 10, 5) becomes
// 0xFA0A05.
std::uint32_t Rgb(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

Bytes Strip(int frames, COLORREF (*colour)(int)) {
    return testkit::MakeBitmap(FrameSize * frames, FrameSize, 24,
                               [=](int x, int) { return Rgb(colour(x / FrameSize + 1)); });
}

std::string Section(const char* name, const char* image, int frames) {
    return std::string("[") + name + "]\nImage=" + image + "\nFrameCount=" + std::to_string(frames) +
           "\nLeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\nTrans=0\nTile=0\n";
}

} // namespace

COLORREF ScrollArrowColour(int frame) {
    // Each channel is one byte: frame 23 gives green 230, and frame 26 would wrap.
    return RGB(250, 10 * frame, 5);
}
COLORREF HorzTrackColour(int frame) {
    return RGB(30, 140, 20 + frame);
}
COLORREF VertTrackColour(int frame) {
    return RGB(30, 160, 20 + frame);
}
COLORREF HorzThumbColour(int frame) {
    return RGB(120 + frame, 40, 200);
}
COLORREF VertThumbColour(int frame) {
    return RGB(140 + frame, 40, 200);
}

bool LoadScrollTestSkin(TSkinData& data, bool arrows) {
    std::string ini = "[TitlebarSkin]\nSkinName=ScrollTest\n"
                      "[Colours]\nButtonFace=201 202 203\nScrollbar=9 99 199\n";
    // Only the section is left out; arrows.bmp stays in the package.
    if (arrows) ini += Section("Scrollbar", "arrows.bmp", 23);
    ini += Section("HorzScroll", "htrack.bmp", 4) + Section("VertScroll", "vtrack.bmp", 4) +
           Section("HorzScrollThumb", "hthumb.bmp", 3) + Section("VertScrollThumb", "vthumb.bmp", 3);
    const Bytes package = PackageOf(ini, {{"arrows.bmp", Strip(23, ScrollArrowColour)},
                                          {"htrack.bmp", Strip(4, HorzTrackColour)},
                                          {"vtrack.bmp", Strip(4, VertTrackColour)},
                                          {"hthumb.bmp", Strip(3, HorzThumbColour)},
                                          {"vthumb.bmp", Strip(3, VertThumbColour)}});
    // Cleared first, so that a second load into the same data replaces the earlier package.
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

} // namespace veneer::testing
