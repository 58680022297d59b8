// TColor: names both ways and the resolution of system colours.
#include "ui/graphics/Color.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace veneer {
namespace {

// Checks the colour functions as plain conversions of values, with no canvas or window involved.
// Names map to numbers and back through optionals, which are empty when nothing matches. A colour
// holds blue, green and red from the high byte to the low one, while a set top bit marks a system
// colour whose low part is the GetSysColor index. Resolving such codes needs the Windows API, so
// that test is compiled on Windows only.
TEST(Color, IdentifiersRoundTripAndIgnoreCase) {
    struct Case {
        const char* ident;
        TColor color;
    };
    for (Case c :
         {Case{"clBtnFace", 0x8000000Fu}, Case{"clFuchsia", 0x00FF00FFu}, Case{"clNone", 0x1FFFFFFFu},
          Case{"clWindowText", 0x80000008u}, Case{"clMenuBar", 0x8000001Eu}, Case{"clRed", 0x0000FFu}}) {
        EXPECT_EQ(IdentToColor(c.ident), c.color) << c.ident;
        EXPECT_EQ(ColorToIdent(c.color), c.ident) << c.ident;
    }
    EXPECT_EQ(IdentToColor("CLBTNFACE"), clBtnFace);
    // Two names share one value, so a lookup by value can give back only one of them.
    EXPECT_EQ(IdentToColor("clSilver"), IdentToColor("clLtGray"));
    EXPECT_EQ(IdentToColor("clNoSuchColour"), std::nullopt);
    EXPECT_EQ(IdentToColor(""), std::nullopt);
    EXPECT_EQ(ColorToIdent(0x123456), std::nullopt);
}

TEST(Color, ChannelsAndSystemCodes) {
    EXPECT_EQ(RGBColor(255, 128, 0), 0x0080FFu);
    EXPECT_EQ(RedOf(0x0080FF), 255);
    EXPECT_EQ(GreenOf(0x0080FF), 128);
    EXPECT_EQ(BlueOf(0x0080FF), 0);
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    // 0x1FFFFFFF has its top bit clear, so clNone is no system colour despite being no real RGB
    // value either.
    EXPECT_FALSE(IsSystemColor(clNone));
    EXPECT_FALSE(IsSystemColor(clWhite));
}

#ifdef _WIN32
TEST(Color, ColorToRGBResolvesSystemColoursOnly) {
    for (int index : {COLOR_BTNFACE, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_MENUBAR})
        EXPECT_EQ(ColorToRGB(SystemColor(index)), GetSysColor(index)) << index;
    EXPECT_EQ(ColorToRGB(clFuchsia), 0xFF00FFu);
    EXPECT_EQ(ColorToRGB(clNone), clNone);
}
#endif

} // namespace
} // namespace veneer
