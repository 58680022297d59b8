// The tool-bar button face: which frame each custom-draw state shows, where the face lands, and which
// caption colour the tool bar is told to use.
#include "skin/imaging/ToolBarButtonFace.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "tests/skin/imaging/PixelFixture.h"

namespace veneer {
namespace {

using test::PixelSurface;

TEST(ToolBarButtonFrame, StateFlagsPickTheFrame) {
    struct Case {
        UINT state;
        int frame;
    };
    const Case cases[] = {
        {CDIS_SELECTED, 2},
        {CDIS_SELECTED | CDIS_HOT | CDIS_DISABLED, 2}, // selected wins over everything
        {CDIS_HOT, 4},
        {CDIS_FOCUS, 4},
        {CDIS_HOT | CDIS_GRAYED, 4},
        {CDIS_GRAYED, 0},
        {CDIS_DISABLED | CDIS_DEFAULT, 0},
        {CDIS_DEFAULT, 1},
        {CDIS_CHECKED, 0},
        {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolBarButtonFrame(c.state), c.frame) << std::hex << c.state;
}

// Five 4 x 4 frames, each one colour, frame 4 with a key-coloured corner pixel.
const TColor kFrameColors[] = {clRed, clGreen, clBlue, clOlive, clPurple};
constexpr TColor kToolBar = RGBColor(0xD0, 0xD0, 0xD0);

struct ButtonStrip : PixelSurface {
    ButtonStrip() : PixelSurface(20, 4) {
        Paint([](int x, int y) { return x == 12 && y == 0 ? clFuchsia : kFrameColors[x / 4]; });
    }
};

TEST(PaintToolBarButtonFace, FillsTheBoundsInsetByOnePixelWithTheStateFrame) {
    const ButtonStrip strip;
    ButtonFaceSkin skin{StripOf(strip), {0, 0, 0, 0}, true, clWhite, std::nullopt, clNavy};
    struct Case {
        UINT state;
        std::optional<TColor> face;
        std::optional<TColor> caption;
    };
    const Case cases[] = {
        {CDIS_DEFAULT, clRed, clWhite},
        {CDIS_HOT, clOlive, std::nullopt}, // the skin gives no hot caption colour
        {CDIS_SELECTED, clGreen, clNavy},
        {CDIS_DISABLED, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << std::hex << c.state);
        PixelSurface toolBar(30, 14, kToolBar);
        EXPECT_EQ(PaintToolBarButtonFace(toolBar.Dc(), {5, 2, 15, 12}, c.state, skin), c.caption);
        EXPECT_EQ(toolBar.FirstMismatch([&](int x, int y) {
            const bool inFace = x >= 6 && x < 14 && y >= 3 && y < 11;
            if (!inFace || !c.face) return kToolBar;
            // Frame 4 doubled to 8 x 8 keeps its key corner transparent (Trans is set).
            if (*c.face == clOlive && x < 8 && y < 5) return kToolBar;
            return *c.face;
        }),
                  "");
    }
}

} // namespace
} // namespace veneer
