// TFont, TBrush and TPen: the GDI objects follow the properties, changes are announced once, the
// published properties are reachable by name, and no handle outlives its owner.
#include "ui/graphics/Brush.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Pen.h"

#include "tests/ui/graphics/GdiLeakCheck.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using GraphicsObjects = test::GdiLeakCheck;

// Compares what the graphics objects claim with what GDI holds: properties are set, Handle() is
// asked for, and GetObject reads the description back from the real font, brush or pen. The helper
// here does so for fonts. Handles are requested again after a change, since a changed property can
// mean a new GDI object. The fixture compares the handle count around the tests that use it, and
// the final test reaches the properties through the class's published descriptions instead of the
// setters.
LOGFONTW FontOf(HFONT font) {
    LOGFONTW info{};
    GetObjectW(font, sizeof info, &info);
    return info;
}

TEST_F(GraphicsObjects, FontHandleFollowsEveryProperty) {
    const long fonts = GdiLiveHandles(GdiKind::Font);
    TFont font;
    EXPECT_EQ(font.Color(), clWindowText);
    int changes = 0;
    // The handler refers to the local counter and font, and it is called from within the setters,
    // so the count can be checked right after them.
    font.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &font);
        ++changes;
    };
    font.SetName("Tahoma");
    font.SetHeight(-20);
    font.SetStyle({fsBold, fsItalic});
    font.SetCharset(ANSI_CHARSET);
    font.SetColor(clRed);
    // Five setters, each with a value the font did not have yet, give five events.
    EXPECT_EQ(changes, 5);
    font.SetHeight(-20); // no change, no event
    EXPECT_EQ(changes, 5);

    const LOGFONTW info = FontOf(font.Handle());
    EXPECT_STREQ(info.lfFaceName, L"Tahoma");
    EXPECT_EQ(info.lfHeight, -20);
    EXPECT_EQ(info.lfWeight, FW_BOLD);
    EXPECT_TRUE(info.lfItalic);
    EXPECT_FALSE(info.lfUnderline);
    EXPECT_EQ(info.lfCharSet, ANSI_CHARSET);

    HFONT first = font.Handle();
    EXPECT_EQ(font.Handle(), first) << "an unchanged font keeps its handle";
    // SetStyle replaces the whole set, so bold and italic go as underline comes.
    font.SetStyle({fsUnderline});
    EXPECT_TRUE(FontOf(font.Handle()).lfUnderline);
    EXPECT_EQ(GetObjectType(first), 0u) << "the replaced font was not deleted";
    // The count was taken before the font existed, so exactly one more means the second handle
    // replaced the first instead of joining it.
    EXPECT_EQ(GdiLiveHandles(GdiKind::Font), fonts + 1);
}

TEST_F(GraphicsObjects, FontSizeAndHeightAreOneProperty) {
    TFont font;
    const int ppi = TFont::PixelsPerInch();
    font.SetSize(12);
    // A point is 1/72 inch, and a negative height measures the characters without internal
    // leading. At 96 pixels per inch, size 12 gives -16, and 16 * 72 / 96 leads back to 12.
    EXPECT_EQ(font.Height(), -MulDiv(12, ppi, 72));
    EXPECT_EQ(font.Size(), 12);
}

TEST_F(GraphicsObjects, FontTakesOverAHandleAndReadsItBack) {
    LOGFONTW info{};
    info.lfHeight = -17;
    info.lfWeight = FW_BOLD;
    info.lfStrikeOut = TRUE;
    wcscpy(info.lfFaceName, L"Courier New");
    TFont font;
    // From here the properties come from the handle: the weight FW_BOLD and the strike-out flag
    // have to reappear as members of the style set.
    font.SetHandle(CreateFontIndirectW(&info));
    EXPECT_EQ(font.Name(), "Courier New");
    EXPECT_EQ(font.Height(), -17);
    EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsStrikeOut}));

    TFont copy;
    copy.Assign(font);
    EXPECT_EQ(copy.Name(), "Courier New");
    EXPECT_EQ(FontOf(copy.Handle()).lfHeight, -17);
    // Equal properties but separate handles, so either font can be changed or destroyed without
    // pulling the GDI object from under the other.
    EXPECT_NE(copy.Handle(), font.Handle());
}

TEST_F(GraphicsObjects, BrushStylesAndColours) {
    TBrush brush;
    LOGBRUSH info{};
    GetObjectW(brush.Handle(), sizeof info, &info);
    EXPECT_EQ(info.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(info.lbColor, RGB(255, 255, 255));

    brush.SetColor(clBtnFace); // system colours reach GDI resolved
    GetObjectW(brush.Handle(), sizeof info, &info);
    EXPECT_EQ(info.lbColor, GetSysColor(COLOR_BTNFACE));

    brush.SetStyle(bsDiagCross);
    GetObjectW(brush.Handle(), sizeof info, &info);
    // The style only says that the brush is hatched; the pattern itself is in lbHatch.
    EXPECT_EQ(info.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(info.lbHatch, static_cast<ULONG_PTR>(HS_DIAGCROSS));

    brush.SetStyle(bsClear);
    // A clear brush is the stock null brush, which the system shares out, so the comparison by
    // handle is exact.
    EXPECT_EQ(brush.Handle(), GetStockObject(NULL_BRUSH));
}

TEST_F(GraphicsObjects, PenStyleWidthAndColour) {
    TPen pen;
    pen.SetColor(clBlue);
    pen.SetWidth(3);
    pen.SetStyle(psDash);
    LOGPEN info{};
    GetObjectW(pen.Handle(), sizeof info, &info);
    EXPECT_EQ(info.lopnColor, RGB(0, 0, 255));
    // lopnWidth is a POINT of which GDI uses only x.
    EXPECT_EQ(info.lopnWidth.x, 3);
    EXPECT_EQ(info.lopnStyle, static_cast<UINT>(PS_DASH));
    pen.SetStyle(psClear);
    GetObjectW(pen.Handle(), sizeof info, &info);
    EXPECT_EQ(info.lopnStyle, static_cast<UINT>(PS_NULL));
}

TEST(GraphicsObjectsPublished, PropertiesAreReachableByName) {
    const TClass& font = TFont::StaticClass();
    for (const char* name : {"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"})
        EXPECT_NE(font.FindProperty(name), nullptr) << name;
    TFont instance;
    const TPropInfo* style = font.FindProperty("Style");
    ASSERT_EQ(style->Kind, TTypeKind::Set);
    // A set property is written as an ordinal that holds its bits, which is how code that knows
    // only the property's name and kind can set it.
    style->WriteOrdinal(instance, TFontStyles{fsBold}.Bits());
    EXPECT_TRUE(instance.Style().Contains(fsBold));
    const TPropInfo* color = font.FindProperty("Color");
    // The identifier table is dereferenced in the next statement, so a missing one has to end the
    // test here.
    ASSERT_NE(color->Idents, nullptr);
    color->WriteOrdinal(instance, *color->Idents->ToValue("clBtnFace"));
    EXPECT_EQ(instance.Color(), clBtnFace);
    font.FindProperty("Name")->WriteString(instance, "Arial");
    EXPECT_EQ(instance.Name(), "Arial");

    EXPECT_NE(TBrush::StaticClass().FindProperty("Style"), nullptr);
    EXPECT_NE(TPen::StaticClass().FindProperty("Width"), nullptr);
}

} // namespace
} // namespace veneer
