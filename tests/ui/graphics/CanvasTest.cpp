// TCanvas: drawing with its brush, pen and font, CopyRect as a StretchBlt with CopyMode, and a lent
// DC given back exactly as it was lent.
#include "ui/graphics/Canvas.h"

#include "tests/ui/graphics/GdiLeakCheck.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/GraphicErrors.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using CanvasTest = test::GdiLeakCheck;

// A white 32-bit bitmap to draw on and read back.
void Blank(TBitmap& bitmap, int width, int height, TColor color = clWhite) {
    // SetSize comes first so that the fill covers the new area. The colour stays in the bitmap's
    // own canvas brush afterwards, so a test that wants another fill colour sets it after calling
    // Blank.
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush().SetColor(color);
    bitmap.Canvas().FillRect(RECT{0, 0, width, height});
}

TEST_F(CanvasTest, FillFrameAndRectangleUseBrushAndPen) {
    TBitmap bitmap;
    Blank(bitmap, 10, 10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    // The right and bottom edges of a RECT are exclusive: {1, 1, 4, 4} paints columns and rows 1
    // to 3, so (3, 3) is the last red pixel and (4, 4) keeps the white.
    canvas.FillRect(RECT{1, 1, 4, 4});
    EXPECT_EQ(canvas.Pixel(1, 1), clRed);
    EXPECT_EQ(canvas.Pixel(3, 3), clRed);
    EXPECT_EQ(canvas.Pixel(4, 4), clWhite);

    canvas.Brush().SetColor(clBlue);
    // The frame is one pixel wide and runs along columns and rows 5 and 8. Pixel (8, 6) therefore
    // lies on the right edge, while (6, 6) is the first pixel inside it.
    canvas.FrameRect(RECT{5, 5, 9, 9});
    EXPECT_EQ(canvas.Pixel(5, 5), clBlue);
    EXPECT_EQ(canvas.Pixel(8, 6), clBlue);
    EXPECT_EQ(canvas.Pixel(6, 6), clWhite) << "FrameRect must not fill";

    canvas.Pen().SetColor(clLime);
    canvas.Brush().SetColor(clYellow);
    // The arguments are edges, not a size: left 0, top 5, right 5, bottom 10. With the exclusive
    // right and bottom the shape spans columns 0 to 4 and rows 5 to 9, so (0, 5) belongs to the
    // pen's outline and (2, 7) to the brush's interior.
    canvas.Rectangle(0, 5, 5, 10);
    EXPECT_EQ(canvas.Pixel(0, 5), clLime);
    EXPECT_EQ(canvas.Pixel(2, 7), clYellow);
}

TEST_F(CanvasTest, TextFollowsTheFontAndTheBrushStyle) {
    TBitmap bitmap;
    Blank(bitmap, 60, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetHeight(-12);
    // Measuring puts the 12 pixel font into the DC, which sets up the case tested next: a height
    // changed while its font is in use.
    const SIZE small = canvas.TextExtent("Wg");
    canvas.Font().SetHeight(-24); // takes effect while the old font is selected in the DC
    const SIZE large = canvas.TextExtent("Wg");
    EXPECT_GT(large.cy, small.cy);
    EXPECT_GT(canvas.TextWidth("WWWW"), canvas.TextWidth("W"));

    // bsSolid paints the text background in the brush colour; bsClear leaves it.
    canvas.Font().SetColor(clBlack);
    canvas.Brush().SetColor(clAqua);
    // The narrow letter leaves the top left corner of its text cell without ink, so (0, 0) shows
    // the background and not the black of the font.
    canvas.TextOut(0, 0, "i");
    EXPECT_EQ(canvas.Pixel(0, 0), clAqua);
    Blank(bitmap, 60, 30);
    // The style changes only after Blank has run, because Blank fills with this same brush.
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(0, 0, "W");
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    // An untouched corner would also result if nothing were drawn at all, so the scan looks for at
    // least one pixel of the exact font colour. Both loops stop at the first hit.
    bool inked = false;
    for (int y = 0; y < 30 && !inked; ++y)
        for (int x = 0; x < 30 && !inked; ++x)
            inked = canvas.Pixel(x, y) == clBlack;
    EXPECT_TRUE(inked) << "no text was drawn";
}

TEST_F(CanvasTest, CopyRectStretchesWithTheCopyMode) {
    TBitmap source;
    Blank(source, 2, 2);
    source.Canvas().SetPixel(0, 0, clRed);
    source.Canvas().SetPixel(1, 1, clBlue);
    TBitmap target;
    Blank(target, 4, 4, clLime);
    // Doubling 2 x 2 to 4 x 4 turns each source pixel into a 2 x 2 block: (1, 1) comes from the
    // red (0, 0), (2, 1) from the white (1, 0) and (3, 3) from the blue (1, 1).
    target.Canvas().CopyRect(RECT{0, 0, 4, 4}, source.Canvas(), RECT{0, 0, 2, 2});
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(target.Canvas().Pixel(2, 1), clWhite);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), clBlue);

    // SRCAND combines the source with what the target already holds, so the result of the first
    // copy has to be painted over.
    Blank(target, 4, 4, clLime);
    target.Canvas().SetCopyMode(SRCAND); // lime AND red is black, lime AND white stays lime
    target.Canvas().CopyRect(RECT{0, 0, 2, 2}, source.Canvas(), RECT{0, 0, 2, 2});
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clBlack);
    EXPECT_EQ(target.Canvas().Pixel(1, 0), clLime);
}

TEST_F(CanvasTest, ALentDCIsGivenBackAsItWasLent) {
    MemoryDC dc = CreateMemoryDC();
    ScopedBitmap surface(CreateCompatibleBitmap(dc.get(), 8, 8));
    // Declared after the bitmap and the DC, so it is destroyed first: the bitmap leaves the DC
    // before it is deleted, as GDI refuses to delete a bitmap that is still selected.
    ScopedSelectObject select(dc.get(), surface.get());
    // The handles themselves are kept, since giving the DC back means selecting these very objects
    // again and not merely equal ones.
    const HGDIOBJ font = GetCurrentObject(dc.get(), OBJ_FONT), brush = GetCurrentObject(dc.get(), OBJ_BRUSH),
                  pen = GetCurrentObject(dc.get(), OBJ_PEN);
    const COLORREF text = GetTextColor(dc.get());
    const int mode = GetBkMode(dc.get());
    {
        TCanvas canvas;
        canvas.SetHandle(dc.get());
        canvas.Font().SetColor(clRed);
        canvas.Brush().SetStyle(bsClear);
        canvas.Pen().SetWidth(2);
        canvas.TextOut(0, 0, "x");
        canvas.Rectangle(0, 0, 4, 4);
        // Shows that the canvas really replaced the font; otherwise the comparisons after the
        // hand-back would hold even if nothing had been restored.
        EXPECT_NE(GetCurrentObject(dc.get(), OBJ_FONT), font);
        // The DC is taken away while the canvas is still alive, so the checks below test SetHandle
        // and not the canvas's destructor.
        canvas.SetHandle(nullptr);
        EXPECT_FALSE(canvas.HandleAllocated());
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), font);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen);
        EXPECT_EQ(GetTextColor(dc.get()), text);
        EXPECT_EQ(GetBkMode(dc.get()), mode);
        EXPECT_THROW(canvas.FillRect(RECT{0, 0, 1, 1}), EInvalidGraphicOperation);
    }
}

// ScopedCanvasDC gives the DC back when the scope is left by an exception, and a nested lending returns
// the canvas to the outer DC rather than to none.
TEST_F(CanvasTest, ALendingScopeGivesTheDCBackAndReturnsToTheOuterDC) {
    MemoryDC outer = CreateMemoryDC(), inner = CreateMemoryDC();
    const HGDIOBJ innerFont = GetCurrentObject(inner.get(), OBJ_FONT);
    TCanvas canvas;
    canvas.Font().SetName("Arial");
    {
        ScopedCanvasDC lentOuter(canvas, outer.get());
        try {
            ScopedCanvasDC lentInner(canvas, inner.get());
            EXPECT_EQ(canvas.Handle(), inner.get());
            EXPECT_NE(GetCurrentObject(inner.get(), OBJ_FONT), innerFont);
            // Unwinding destroys lentInner before the handler is entered, so the checks after the
            // catch see the canvas as that destructor left it.
            throw EInvalidGraphicOperation("stop painting");
        } catch (const EInvalidGraphicOperation&) {
        }
        EXPECT_EQ(GetCurrentObject(inner.get(), OBJ_FONT), innerFont);
        EXPECT_EQ(canvas.Handle(), outer.get());
    }
    EXPECT_FALSE(canvas.HandleAllocated());
}

TEST_F(CanvasTest, PixelsResolveSystemColours) {
    TBitmap bitmap;
    Blank(bitmap, 2, 1);
    // clBtnShadow is a system colour code and not an RGB value. It has to be resolved on the way
    // to the DC, and reading the pixel gives the resolved colour, not the code.
    bitmap.Canvas().SetPixel(0, 0, clBtnShadow);
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), ColorToRGB(clBtnShadow));
}

} // namespace
} // namespace veneer
