/*
 * Builds the package of a small skin in memory and loads it through the data object's own stream.
 * The options choose which ini sections are written, the colour functions give each strip its
 * pixels by frame number, and the ini text is packed as one more entry beside the pictures. The
 * tests call the same colour functions for their expected values, so a changed formula moves
 * picture and expectation together. UpDownSections and UpDownPictures belong together, since the
 * sections name the two bitmaps that the pictures supply.
 */
#include "tests/skin/controls/BarTestSkin.h"

#include "tests/skin/controls/ControlTestSkin.h"
#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <string>

namespace veneer::testing {

namespace {

// Frames whose inside (all but a `width`-pixel edge) is key colour.
Bytes Hollow(int frames, int size, int width, COLORREF (*colour)(int)) {
    // Frame numbers start at 1, hence x / size + 1. With size 8 and width 2, columns and rows 0,
    // 1, 6 and 7 take the colour and the 4 x 4 inside is key colour.
    return testkit::MakeBitmap(size * frames, size, 24, [=](int x, int y) -> std::uint32_t {
        const int inFrame = x % size;
        const bool edge = inFrame < width || inFrame >= size - width || y < width || y >= size - width;
        return edge ? PixelOfColour(colour(x / size + 1)) : KeyPixel;
    });
}

} // namespace

COLORREF UpDownFaceColour(int frame) {
    // The factor must keep the last frame within a byte, or RGB would wrap and frames could share
    // a colour: 20 * 8 = 160 here.
    return RGB(100, 20 * frame, 40);
}
COLORREF UpDownGlyphColour(int frame) {
    return RGB(30 * frame, 240, 200);
}
COLORREF HeaderFrameColour(int frame) {
    return RGB(40 * frame, 180, 90);
}
COLORREF StatusEdgeColour(int frame) {
    return RGB(60, 60 * frame, 160);
}
COLORREF GripColour(int frame) {
    return RGB(170, 130, 40 * frame);
}
COLORREF GroupEdgeColour(int frame) {
    return RGB(5, 150 + 40 * frame, 5);
}
COLORREF GroupLabelColour(int) {
    return RGB(230, 190, 60);
}

std::string UpDownSections() {
    return "[UpDown.Vert]\nImage=updown.bmp\nGlyphImage=arrows.bmp\nTrans=1\n"
           "[UpDown.Horz]\nImage=updown.bmp\nGlyphImage=arrows.bmp\nTrans=1\n";
}

std::vector<TSkinArchiveEntry> UpDownPictures() {
    return {{"updown.bmp", Strip(8, 6, 6, UpDownFaceColour, false)},
            {"arrows.bmp", Strip(8, UpDownGlyphWidth, UpDownGlyphHeight, UpDownGlyphColour, true)}};
}

bool LoadBarTestSkin(TSkinData& data, BarSkinOptions options) {
    std::string ini = "[TitlebarSkin]\nSkinName=BarTest\n"
                      "[Colours]\nButtonFace=200 210 220\nButtonShadow=90 91 92\nButtonDkShadow=20 21 22\n"
                      "[ExtraImages]\nImage=extra.bmp\nTrans=1\n";
    if (options.WithUpDown) ini += UpDownSections();
    if (options.WithHeader) ini += "[Headerbar]\nImage=header.bmp\nNormalColour2=0 0 250\n";
    if (options.WithEdges) ini += "[StatusBarEdges]\nImage=status.bmp\nNormalColour2=250 0 5\n";
    if (options.WithGroupBox)
        ini += "[GroupBoxEdge]\nImage=groupedge.bmp\nLeftWidth=2\nRightWidth=2\nTopHeight=2\nBottomHeight=2\n"
               "Trans=1\n[GroupBox]\nImage=grouplabel.bmp\nBackgroundLeftShift=3\nBackgroundRightShift=4\n";
    // The pictures go in whatever the options say; a switched-off option leaves out only the
    // section that names its picture.
    std::vector<TSkinArchiveEntry> pictures = UpDownPictures();
    pictures.insert(pictures.end(), {{"extra.bmp", Strip(5, GripSize, GripSize, GripColour, true)},
                                     {"header.bmp", Strip(5, 6, 6, HeaderFrameColour, false)},
                                     {"status.bmp", Strip(3, 6, 6, StatusEdgeColour, false)},
                                     {"groupedge.bmp", Hollow(2, 8, 2, GroupEdgeColour)},
                                     {"grouplabel.bmp", Strip(1, 6, 6, GroupLabelColour, false)}});
    pictures.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
    const Bytes package = WriteSkinPackage(pictures);
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

} // namespace veneer::testing
