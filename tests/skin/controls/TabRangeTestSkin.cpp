#include "tests/skin/controls/TabRangeTestSkin.h"

#include "tests/skin/controls/BarTestSkin.h"

#include "tests/skin/data-model/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <string>
#include <vector>

namespace veneer::testing {

namespace {

constexpr std::uint32_t Key = 0xFF00FF;

std::uint32_t Rgb(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

constexpr int TabFrameSize = 12;
constexpr int ThumbWidth = 11;
constexpr int ThumbHeight = 21;

Bytes ThumbStrip(COLORREF (*colour)(int)) {
    return testkit::MakeBitmap(ThumbWidth * 5, ThumbHeight, 24, [=](int x, int y) {
        const int inFrame = x % ThumbWidth;
        if (inFrame == 0 || inFrame == ThumbWidth - 1 || y == 0 || y == ThumbHeight - 1) return Key;
        return Rgb(colour(x / ThumbWidth + 1));
    });
}

} // namespace

COLORREF TabUpperColour(int frame) {
    return RGB(40 * frame, 200, 100);
}
COLORREF TabLowerColour(int frame) {
    return RGB(40 * frame, 120, 180);
}
COLORREF ThumbHorzColour(int frame) {
    return RGB(100, 40 * frame, 10);
}
COLORREF ThumbVertColour(int frame) {
    return RGB(10, 40 * frame, 100);
}

bool LoadTabRangeTestSkin(TSkinData& data, TabRangeSkinOptions options) {
    std::string ini = "[TitlebarSkin]\nSkinName=TabRangeTest\n[Colours]\nButtonFace=200 210 220\n";
    std::vector<TSkinArchiveEntry> bitmaps;
    if (options.WithProgress) {
        ini += "[Progress]\nBitmap=progress.bmp\nLeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\n";
        ini += std::string("Trans=1\nTile=") + (options.TiledBar ? "1" : "0") + "\n";
        if (options.Chunked) ini += "Style=1\nChunk=chunk.bmp\n";
        // Chunk mode: the whole picture is the track.
        const int frames = options.Chunked ? 1 : 2;
        bitmaps.push_back({"progress.bmp", testkit::MakeBitmap(10 * frames, 10, 24, [](int x, int y) {
                               if (x < 10) return Rgb(ProgressTrackColour);
                               return y == 0 ? Key : Rgb(ProgressBarColour);
                           })});
        bitmaps.push_back(
            {"chunk.bmp", testkit::MakeBitmap(TestChunkWidth, TestChunkHeight, 24, [](int x, int) {
                 return x == TestChunkWidth - 1 ? Key : Rgb(ProgressChunkColour);
             })});
    }
    if (options.WithTabs) {
        ini += "[Tabs]\nImage=tabs.bmp\nLeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\nTrans=0\n"
               "Tile=0\nNormalColour2=0 0 250\nMouseOverColour2=250 250 0\n";
        if (options.WithTabBorder) ini += "Border=border.bmp\n";
        bitmaps.push_back(
            {"tabs.bmp", testkit::MakeBitmap(TabFrameSize * 5, TabFrameSize, 24, [](int x, int y) {
                 const int frame = x / TabFrameSize + 1;
                 return Rgb(y < TabFrameSize / 2 ? TabUpperColour(frame) : TabLowerColour(frame));
             })});
        bitmaps.push_back(
            {"border.bmp", testkit::MakeBitmap(13, 13, 24, [](int, int) { return Rgb(TabBorderColour); })});
    }
    if (options.WithThumbHorz) {
        ini += "[Trackbar.ThumbHorz]\nImage=thumbh.bmp\nTrans=1\n";
        bitmaps.push_back({"thumbh.bmp", ThumbStrip(ThumbHorzColour)});
    }
    if (options.WithThumbVert) {
        ini += "[Trackbar.ThumbVert]\nImage=thumbv.bmp\nTrans=1\n";
        bitmaps.push_back({"thumbv.bmp", ThumbStrip(ThumbVertColour)});
    }
    if (options.WithUpDown) {
        ini += UpDownSections();
        for (TSkinArchiveEntry& picture : UpDownPictures())
            bitmaps.push_back(std::move(picture));
    }
    bitmaps.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
    const Bytes package = WriteSkinPackage(bitmaps);
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

} // namespace veneer::testing
