// A small skin made in memory for the control-skin tests: every frame of the push-button strip and of
// the check and radio strips is one known colour, so a pixel read back from a control tells which frame
// was drawn. The marks have a one-pixel key-colour ring, which must show the button face.
#pragma once

#include "skin/controls/ControlSkinHost.h"
#include "skin/data/SkinData.h"

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <vector>

// Rectangles compared and printed in the tests (RECT lives in the global namespace, where ADL finds these).
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace veneer::testing {

inline constexpr COLORREF TestButtonFace = RGB(200, 210, 220);
inline constexpr COLORREF TestButtonText = RGB(1, 2, 3);

// Frame sizes of the strips.
inline constexpr int TestFaceFrameWidth = 20; // Buttons: 5 frames, 20 x 20, no margins
inline constexpr int TestMarkFrameSize = 13;  // check and radio marks: square

// The colour of frame `frame` (from 1) of each strip.
COLORREF ButtonFrameColour(int frame);
COLORREF CheckFrameColour(int frame);
COLORREF RadioFrameColour(int frame);
// The combo box strips: SunkEdge and ComboButton (4 frames), the arrows of ExtraImages (5 frames of
// TestArrowWidth x TestArrowHeight, with a key-colour ring that must show the button).
COLORREF SunkEdgeFrameColour(int frame);
COLORREF ComboButtonFrameColour(int frame);
COLORREF ArrowFrameColour(int frame);
inline constexpr int TestArrowWidth = 7;
inline constexpr int TestArrowHeight = 4;

// A pixel of a made-up bitmap (0xRRGGBB) in `colour`; KeyPixel is the skin key colour.
inline constexpr std::uint32_t KeyPixel = 0xFF00FF;
inline constexpr std::uint32_t PixelOfColour(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// A BMP strip of `frames` frames of width x height, each filled with its colour; with `ring`, the outermost
// pixels of every frame are key colour; with `corner`, only the top-left pixel of every frame is.
std::vector<std::uint8_t> Strip(int frames, int width, int height, COLORREF (*colour)(int), bool ring,
                                bool corner = false);

struct ControlSkinOptions {
    int CheckFrames = 12; // frames in the check strip
    int RadioFrames = 8;  // frames in the radio strip
    int MarkSize = TestMarkFrameSize;
    bool WithButtons = true;       // false: the skin has no button picture at all
    bool TransparentFaces = false; // the top-left pixel of every face frame is key colour, Trans=1
};

// Loads the test skin into `data`; true on success.
bool LoadControlTestSkin(TSkinData& data, ControlSkinOptions options = {});

// The form skin's side for the tests: a list and a hot control.
class TestSkinHost : public TControlSkinHost {
public:
    bool AddControlSkin(TSkinControl* skin) override;
    void RemoveControlSkin(TSkinControl* skin) override;
    TSkinControl* HotControl() const override { return Hot; }
    void SetHotControl(TSkinControl* skin) override { Hot = skin; }

    std::vector<TSkinControl*> Skins;
    TSkinControl* Hot = nullptr;
};

// The pixels of a window as its WM_PAINT draws them into a memory DC handed over in wParam (the path the
// skins take for a DC they are given), read back as COLORREF values.
class PaintedPixels {
public:
    // Paints `window` (width x height of its window rectangle) into a fresh 32-bit picture.
    explicit PaintedPixels(HWND window);
    // Wraps a picture of width x height that the caller paints into through Dc().
    PaintedPixels(int width, int height);
    ~PaintedPixels();
    PaintedPixels(const PaintedPixels&) = delete;
    PaintedPixels& operator=(const PaintedPixels&) = delete;

    HDC Dc() const { return FDc; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    COLORREF At(int x, int y) const;
    // The smallest rectangle holding every pixel of `colour`; empty when there is none.
    RECT BoundsOf(COLORREF colour) const;

private:
    int FWidth;
    int FHeight;
    HDC FDc = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FPrevious = nullptr;
    const DWORD* FPixels = nullptr;
};

} // namespace veneer::testing
