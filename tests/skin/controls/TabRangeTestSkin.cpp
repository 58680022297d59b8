/*
 * Builds a complete skin package in memory and loads it, so that a test can name the frame it
 * expects by colour alone. The loader grows two things side by side, the ini text and the list of
 * pictures, each option adding its section and bitmaps. The finished ini joins the list last, and
 * the package goes through the skin data's stream into LoadSkin. The colour functions serve both
 * the painting of the strips and the tests' expectations, so the two cannot drift apart.
 */
#include "tests/skin/controls/TabRangeTestSkin.h"

#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlTestSkin.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <string>
#include <vector>

namespace veneer::testing {

namespace {

constexpr int TabFrameSize = 12;
constexpr int ThumbWidth = 11;
constexpr int ThumbHeight = 21;

} // namespace

// Frames 1 to 5 give red 40 to 200. RGB keeps one byte per channel, so frame 6 (240) is the last
// that fits; frame 7 would wrap to 24.
COLORREF TabUpperColour(int frame) {
    return RGB(40 * frame, 200, 100);
}
COLORREF TabLowerColour(int frame) {
    return RGB(40 * frame, 120, 180);
}
// Red and blue are swapped between the two thumb strips, so the same frame number still tells
// horizontal from vertical.
COLORREF ThumbHorzColour(int frame) {
    return RGB(100, 40 * frame, 10);
}
COLORREF ThumbVertColour(int frame) {
    return RGB(10, 40 * frame, 100);
}

bool LoadTabRangeTestSkin(TSkinData& data, TabRangeSkinOptions options) {
    // ButtonFace must stay equal to TabRangeFace in the header, which the tests compare against.
    std::string ini = "[TitlebarSkin]\nSkinName=TabRangeTest\n[Colours]\nButtonFace=200 210 220\n";
    std::vector<TSkinArchiveEntry> bitmaps;
    if (options.WithProgress) {
        ini += "[Progress]\nBitmap=progress.bmp\nLeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\n";
        ini += std::string("Trans=1\nTile=") + (options.TiledBar ? "1" : "0") + "\n";
        if (options.Chunked) ini += "Style=1\nChunk=chunk.bmp\n";
        // Chunk mode: the whole picture is the track.
        const int frames = options.Chunked ? 1 : 2;
        bitmaps.push_back({"progress.bmp", testkit::MakeBitmap(10 * frames, 10, 24, [](int x, int y) {
                               if (x < 10) return PixelOfColour(ProgressTrackColour);
                               return y == 0 ? KeyPixel : PixelOfColour(ProgressBarColour);
                           })});
        // Packed whether or not Chunked is set; only the ini line above makes the skin name it.
        bitmaps.push_back(
            {"chunk.bmp", testkit::MakeBitmap(TestChunkWidth, TestChunkHeight, 24, [](int x, int) {
                 return x == TestChunkWidth - 1 ? KeyPixel : PixelOfColour(ProgressChunkColour);
             })});
    }
    if (options.WithTabs) {
        // The two text colours repeat TabNormalText and TabSelectedText from the header and must
        // change with them.
        ini += "[Tabs]\nImage=tabs.bmp\nLeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\nTrans=0\n"
               "Tile=0\nNormalColour2=0 0 250\nMouseOverColour2=250 250 0\n";
        if (options.WithTabBorder) ini += "Border=border.bmp\n";
        bitmaps.push_back(
            {"tabs.bmp", testkit::MakeBitmap(TabFrameSize * 5, TabFrameSize, 24, [](int x, int y) {
                 // Columns 0 to 11 are frame 1 and columns 48 to 59 frame 5; rows 0 to 5 take the
                 // upper colour.
                 const int frame = x / TabFrameSize + 1;
                 return PixelOfColour(y < TabFrameSize / 2 ? TabUpperColour(frame) : TabLowerColour(frame));
             })});
        bitmaps.push_back({"border.bmp", testkit::MakeBitmap(13, 13, 24, [](int, int) {
                               return PixelOfColour(TabBorderColour);
                           })});
    }
    if (options.WithThumbHorz) {
        ini += "[Trackbar.ThumbHorz]\nImage=thumbh.bmp\nTrans=1\n";
        bitmaps.push_back({"thumbh.bmp", Strip(5, ThumbWidth, ThumbHeight, ThumbHorzColour, true)});
    }
    if (options.WithThumbVert) {
        ini += "[Trackbar.ThumbVert]\nImage=thumbv.bmp\nTrans=1\n";
        bitmaps.push_back({"thumbv.bmp", Strip(5, ThumbWidth, ThumbHeight, ThumbVertColour, true)});
    }
    if (options.WithUpDown) {
        ini += UpDownSections();
        for (TSkinArchiveEntry& picture : UpDownPictures())
            bitmaps.push_back(std::move(picture));
    }
    bitmaps.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
    const Bytes package = WriteSkinPackage(bitmaps);
    // A test may load several skins into the same data in turn, so the previous package is cleared
    // before this one is written.
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

} // namespace veneer::testing
