/*
 * Builds a skin package in memory, loads it into a TSkinData and reads back what the controls
 * paint with it. The colour functions serve both ends: Strip fills the bitmaps with them, and the
 * tests compare pixels against them. LoadControlTestSkin joins the settings text and the strips
 * into one package. PaintedPixels has a window paint into a bitmap whose memory it can read, and
 * TestSkinHost keeps the plain list of skins that attached controls need.
 */
#include "tests/skin/controls/ControlTestSkin.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/skin/data/SampleSkin.h"

#include <algorithm>
#include <string>

namespace veneer::testing {

namespace {} // namespace

// The column gives the frame: with frames 20 wide, x = 45 is column 5 of frame 45 / 20 + 1 = 3.
Bytes Strip(int frames, int width, int height, COLORREF (*colour)(int), bool ring, bool corner) {
    return testkit::MakeBitmap(width * frames, height, 24, [=](int x, int y) {
        const int inFrame = x % width;
        if (ring && (inFrame == 0 || inFrame == width - 1 || y == 0 || y == height - 1)) return KeyPixel;
        if (corner && inFrame == 0 && y == 0) return KeyPixel;
        return PixelOfColour(colour(x / width + 1));
    });
}

// In these functions the channel that grows with the frame must stay within 255, or RGB cuts it to
// a byte and frames may share a colour. Here frame 5 gives 200; the 12 check frames reach 180.
COLORREF ButtonFrameColour(int frame) {
    return RGB(40 * frame, 100, 30);
}
COLORREF CheckFrameColour(int frame) {
    return RGB(20, 15 * frame, 160);
}
COLORREF RadioFrameColour(int frame) {
    return RGB(150, 30, 20 * frame);
}

COLORREF SunkEdgeFrameColour(int frame) {
    return RGB(10, 100, 20 * frame);
}

COLORREF ComboButtonFrameColour(int frame) {
    return RGB(20, 200, 20 * frame);
}

COLORREF ArrowFrameColour(int frame) {
    return RGB(240, 20 * frame, 100);
}

// The colours written here must stay equal to TestButtonFace and TestButtonText, and the bitmap
// names must match those in the package below.
bool LoadControlTestSkin(TSkinData& data, ControlSkinOptions options) {
    std::string ini = "[TitlebarSkin]\nSkinName=ControlTest\n"
                      "[Colours]\nButtonFace=200 210 220\nButtonText=1 2 3\n"
                      "[Buttons]\n";
    if (options.WithButtons) ini += "Bitmap=button.bmp\n";
    ini += std::string("LeftWidth=0\nRightWidth=0\nTopHeight=0\nBottomHeight=0\nTrans=") +
           (options.TransparentFaces ? "1" : "0") +
           "\nTile=0\n"
           "CheckButton=check.bmp\nCheckButtonFrame=" +
           std::to_string(options.CheckFrames) +
           "\nRadioButton=radio.bmp\nRadioButtonFrame=" + std::to_string(options.RadioFrames) + "\n";
    ini += "[SunkEdge]\nImage=sunk.bmp\n[ComboButton]\nImage=combo.bmp\n[ExtraImages]\nImage=extra.bmp\n";
    const int mark = options.MarkSize;
    const Bytes package =
        PackageOf(ini, {{"button.bmp", Strip(5, TestFaceFrameWidth, TestFaceFrameWidth, ButtonFrameColour,
                                             false, options.TransparentFaces)},
                        {"check.bmp", Strip(options.CheckFrames, mark, mark, CheckFrameColour, true)},
                        {"radio.bmp", Strip(options.RadioFrames, mark, mark, RadioFrameColour, true)},
                        {"sunk.bmp", Strip(4, 10, 10, SunkEdgeFrameColour, false)},
                        {"combo.bmp", Strip(4, 10, 10, ComboButtonFrameColour, false)},
                        {"extra.bmp", Strip(5, TestArrowWidth, TestArrowHeight, ArrowFrameColour, true)}});
    data.SkinStream().Clear();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    return data.LoadSkin();
}

// Returns true when the skin was already listed, false when it has just been added.
bool TestSkinHost::AddControlSkin(TSkinControl* skin) {
    if (std::find(Skins.begin(), Skins.end(), skin) != Skins.end()) return true;
    Skins.push_back(skin);
    return false;
}

void TestSkinHost::RemoveControlSkin(TSkinControl* skin) {
    std::erase(Skins, skin);
    // Keeps the hot control from pointing at a skin that is being freed.
    if (Hot == skin) Hot = nullptr;
}

PaintedPixels::PaintedPixels(int width, int height) : FWidth(width), FHeight(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // With the top row first, and 32-bit rows that need no padding, pixel (x, y) is simply element
    // y * width + x.
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    FBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    FPixels = static_cast<const DWORD*>(bits);
    FDc = CreateCompatibleDC(nullptr);
    FPrevious = SelectObject(FDc, FBitmap);
}

namespace {
SIZE WindowSize(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}
} // namespace

PaintedPixels::PaintedPixels(HWND window) : PaintedPixels(WindowSize(window).cx, WindowSize(window).cy) {
    SendMessageW(window, WM_PAINT, reinterpret_cast<WPARAM>(FDc), 0);
    GdiFlush();
}

PaintedPixels::~PaintedPixels() {
    // A bitmap cannot be deleted while a DC holds it, so the previous one is selected back first.
    SelectObject(FDc, FPrevious);
    DeleteDC(FDc);
    DeleteObject(FBitmap);
}

COLORREF PaintedPixels::At(int x, int y) const {
    // GDI may still hold drawing in its batch; it has to reach the bitmap before the memory is
    // read.
    GdiFlush();
    const DWORD p = FPixels[y * FWidth + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

RECT PaintedPixels::BoundsOf(COLORREF colour) const {
    // Starts inside out so that the first match sets all four sides; one pixel at (3, 4) gives {3,
    // 4, 4, 5}. Any match makes right at least 1, so 0 means none was found.
    RECT box{FWidth, FHeight, 0, 0};
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x)
            if (At(x, y) == colour) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    if (box.right == 0) return RECT{};
    return box;
}

} // namespace veneer::testing
