// TBitmap: pixel formats, resizing that keeps the picture, ScanLine, BMP loading of every depth and
// row order with pixel checks, streaming, resources, Mask, transparent drawing, Assign and handles.
#define OEMRESOURCE // OBM_CHECK, the system check-mark bitmap
#include "ui/graphics/Bitmap.h"

#include "tests/ui/graphics/BmpCases.h"
#include "tests/ui/graphics/GdiLeakCheck.h"
#include "ui/core/Filer.h"
#include "ui/graphics/GraphicErrors.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using BitmapTest = test::GdiLeakCheck;

// Turns an $RRGGBB number into a TColor through RGBColor, which takes the channels apart. The red
// part is shifted but not masked, so the top byte of the argument must be 0, as it is in the
// values PaletteRgb and the expectedRgb functions return.
TColor FromRgb(std::uint32_t rgb) {
    return RGBColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void Fill(TBitmap& bitmap, TColor color) {
    bitmap.Canvas().Brush().SetColor(color);
    bitmap.Canvas().FillRect(RECT{0, 0, bitmap.Width(), bitmap.Height()});
}

// Writes the bytes to a memory stream and loads the bitmap from it. The write leaves the position
// behind the last byte, so it has to go back to 0 before the load. An empty vector gives an empty
// stream, which the malformed-file test relies on.
void LoadBytes(TBitmap& bitmap, const std::vector<std::uint8_t>& bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    bitmap.LoadFromStream(stream);
}

TEST_F(BitmapTest, ANewBitmapIsAnEmptyDeviceBitmap) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
    bitmap.SetWidth(5);
    EXPECT_TRUE(bitmap.Empty()) << "no picture while the height is 0";
    bitmap.SetHeight(3);
    EXPECT_FALSE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_NE(bitmap.Handle(), nullptr);
    bitmap.Clear();
    EXPECT_TRUE(bitmap.Empty());
}

TEST_F(BitmapTest, ResizingKeepsThePictureInEveryFormat) {
    for (TPixelFormat format : {pfDevice, pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(GetEnumInfo(format).Name(format));
        // A 1-bit picture has no blue to keep, so its second mark is black; the other formats use
        // blue to show that colour survives as well.
        const TColor mark = format == pf1bit ? clBlack : clBlue;
        TBitmap bitmap;
        bitmap.SetPixelFormat(format);
        bitmap.SetSize(4, 3);
        EXPECT_EQ(bitmap.PixelFormat(), format);
        Fill(bitmap, clWhite);
        bitmap.Canvas().SetPixel(0, 0, clBlack);
        // The last pixel of the 4 by 3 picture. Together with (0, 0) it shows that the copy
        // reaches both corners and does not shift the rows when the width changes.
        bitmap.Canvas().SetPixel(3, 2, mark);
        bitmap.SetSize(7, 5);
        EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), clBlack);
        EXPECT_EQ(bitmap.Canvas().Pixel(3, 2), mark);
        EXPECT_EQ(bitmap.Canvas().Pixel(6, 4), clWhite) << "new area is white";
        EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), clWhite);
        // Shrinking keeps the top-left part, so the black mark at (0, 0) must be what remains, and
        // the format must not fall back to another one.
        bitmap.SetSize(1, 1);
        EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), clBlack);
        EXPECT_EQ(bitmap.PixelFormat(), format);
    }
}

TEST_F(BitmapTest, ResizingKeepsIndicesOfRepeatedColours) {
    // A colour table that repeats black: a GDI copy would fold index 5 into index 0.
    test::BmpSpec spec;
    spec.bitsPerPixel = 4, spec.width = 3, spec.height = 1;
    spec.palette = std::vector<BmpColor>(16);
    spec.pixel = [](int x, int) { return x == 1 ? 5u : 0u; };
    TBitmap bitmap;
    LoadBytes(bitmap, test::BuildBmp(spec));
    bitmap.SetSize(5, 2);
    // Two 4-bit pixels share a byte with the left one in the high half: index 0 and index 5 give
    // 0x05. After a copy that matches by colour the byte would be 0x00, although the canvas would
    // look the same.
    EXPECT_EQ(bitmap.ScanLine(0)[0], 0x05) << "pixel 1 must keep index 5";
}

TEST_F(BitmapTest, ScanLineIsTopDownAndSeesCanvasDrawing) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(3, 4);
    Fill(bitmap, clWhite);
    bitmap.Canvas().SetPixel(1, 0, clRed);
    bitmap.Canvas().SetPixel(0, 3, clBlue);
    // At 24 bits a pixel takes three bytes, so the red pixel at x = 1 fills bytes 3 to 5 of row 0.
    // Red in row 0 and blue in row 3 tell a top-down order from a bottom-up one.
    const std::uint8_t* top = bitmap.ScanLine(0);
    EXPECT_EQ(top[3], 0x00); // blue, green, red
    EXPECT_EQ(top[4], 0x00);
    EXPECT_EQ(top[5], 0xFF);
    EXPECT_EQ(bitmap.ScanLine(3)[0], 0xFF);
    EXPECT_EQ(bitmap.ScanLine(3)[2], 0x00);
    // Writing through ScanLine shows on the canvas.
    bitmap.ScanLine(2)[0] = 0x00, bitmap.ScanLine(2)[1] = 0x80, bitmap.ScanLine(2)[2] = 0x00;
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 2), RGBColor(0, 0x80, 0));
    // Valid rows run from 0 to Height() - 1, here 3. A row outside that range raises instead of
    // returning a pointer, and an empty bitmap has no valid row at all.
    EXPECT_THROW(bitmap.ScanLine(4), EInvalidGraphicOperation);
    EXPECT_THROW(bitmap.ScanLine(-1), EInvalidGraphicOperation);
    TBitmap empty;
    EXPECT_THROW(empty.ScanLine(0), EInvalidGraphicOperation);
}

// The conversions run one after another on the same bitmap, so each starts from the colours the
// previous one left. The near-white 250 and the near-black 20 must end up on the right side when
// the picture goes down to 1 bit.
TEST_F(BitmapTest, PixelFormatConversions) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(3, 1);
    bitmap.Canvas().SetPixel(0, 0, clRed);
    bitmap.Canvas().SetPixel(1, 0, RGBColor(250, 250, 250));
    bitmap.Canvas().SetPixel(2, 0, RGBColor(20, 20, 20));
    bitmap.SetPixelFormat(pf8bit);
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), clRed) << "a colour of the 8-bit table stays exact";
    bitmap.SetPixelFormat(pf1bit);
    EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), clWhite);
    EXPECT_EQ(bitmap.Canvas().Pixel(2, 0), clBlack);
    bitmap.SetPixelFormat(pf32bit);
    // The pixel began as 250, 250, 250 but is pure white now: widening to 32 bits cannot bring
    // back what the 1-bit step dropped.
    EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), clWhite);

    // A 4-bit picture with its own colours keeps them when it widens to 8 bits.
    test::BmpSpec spec;
    spec.bitsPerPixel = 4, spec.width = 2, spec.height = 1, spec.palette = test::DistinctPalette(16);
    spec.pixel = [](int x, int) { return x ? 11u : 3u; };
    LoadBytes(bitmap, test::BuildBmp(spec));
    bitmap.SetPixelFormat(pf8bit);
    // Loading replaced the earlier 32-bit picture. Pixel 1 holds index 11, and its colour must
    // still equal entry 11 of the file's palette, not a near match from a standard 8-bit table.
    EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), FromRgb(test::PaletteRgb(spec.palette, 11)));
}

TEST_F(BitmapTest, LoadsEveryDepthAndRowOrderWithThePixelsOfTheFile) {
    for (const test::DecodeCase& c : test::DecodeCases()) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        LoadBytes(bitmap, test::BuildBmp(c.spec));
        // The size is asserted, not just expected, because the loops below take their bounds from
        // the bitmap and ask expectedRgb for the same coordinates.
        ASSERT_EQ(bitmap.Width(), c.spec.width);
        ASSERT_EQ(bitmap.Height(), c.spec.height);
        // This is the depth after decoding, which can differ from the one in the file: the 16-bit
        // 5-5-5 case expects 24.
        EXPECT_EQ(BitsPerPixel(bitmap.PixelFormat()), c.expectedBits);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                ASSERT_EQ(bitmap.Canvas().Pixel(x, y), FromRgb(c.expectedRgb(x, y))) << x << "," << y;
    }
}

TEST_F(BitmapTest, StreamsRoundTripAndStopAfterThePicture) {
    test::BmpSpec first, second;
    first.width = 3, first.height = 2, first.pixel = [](int x, int y) { return test::Pattern24(x, y); };
    second.bitsPerPixel = 8, second.width = 5, second.height = 1, second.palette = test::DistinctPalette(256);
    second.pixel = [](int x, int) { return std::uint32_t(x * 40); };
    const auto a = test::BuildBmp(first), b = test::BuildBmp(second);
    TMemoryStream stream;
    stream.WriteBuffer(a.data(), a.size());
    stream.WriteBuffer(b.data(), b.size());
    stream.SetPosition(0);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    // The loader must leave the position right behind the first picture. The second load starts
    // from there without a seek, so reading too much or too little would break it.
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(a.size()));
    EXPECT_EQ(bitmap.Width(), 3);
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.PixelFormat(), pf8bit);

    for (TPixelFormat format : {pfDevice, pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(GetEnumInfo(format).Name(format));
        TBitmap original;
        original.SetPixelFormat(format);
        original.SetSize(5, 3);
        Fill(original, clWhite);
        original.Canvas().SetPixel(4, 2, clBlack);
        TMemoryStream saved;
        original.SaveToStream(saved);
        saved.SetPosition(0);
        TBitmap copy;
        copy.LoadFromStream(saved);
        // A device bitmap has no file format of its own and comes back as pf32bit; each other
        // format must return unchanged.
        EXPECT_EQ(copy.PixelFormat(), format == pfDevice ? pf32bit : format);
        EXPECT_EQ(copy.Canvas().Pixel(4, 2), clBlack);
        EXPECT_EQ(copy.Canvas().Pixel(0, 0), clWhite);
        EXPECT_EQ(saved.Position(), saved.Size());
    }
}

TEST_F(BitmapTest, AMalformedFileRaisesAndKeepsThePicture) {
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    Fill(bitmap, clRed);
    std::vector<std::uint8_t> bytes = test::BuildBmp(test::BmpSpec{});
    // The default picture is 4 by 3 at 24 bits, so its rows are 12 bytes with no padding, and the
    // byte cut off belongs to the last stored pixel.
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(LoadBytes(bitmap, bytes), EInvalidGraphic);
    EXPECT_THROW(LoadBytes(bitmap, {}), EInvalidGraphic);
    // Both failed loads must leave the old picture whole. A loader that cleared or resized the
    // bitmap before it had decoded the file would fail here.
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Canvas().Pixel(1, 1), clRed);
}

TEST_F(BitmapTest, LoadsResourceBitmaps) {
    TBitmap bitmap;
    // The null module name stands for the running executable, so the named bitmaps have to be
    // linked into the test program as resources.
    bitmap.LoadFromResourceName(GetModuleHandleW(nullptr), "COLORS");
    ASSERT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(bitmap.Canvas().Pixel(2, 0), clBlue);
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 1), clFuchsia);
    EXPECT_THROW(bitmap.LoadFromResourceName(GetModuleHandleW(nullptr), "NO_SUCH_BITMAP"), EResNotFound);
    bitmap.LoadFromResourceName(GetModuleHandleW(nullptr), "STRIP");
    EXPECT_EQ(bitmap.PixelFormat(), pf1bit);
    EXPECT_EQ(bitmap.Width(), 64);
}

TEST_F(BitmapTest, MaskMarksTheColourWhiteAndServesMaskBlt) {
    TBitmap picture;
    picture.LoadFromResourceName(GetModuleHandleW(nullptr), "COLORS");
    TBitmap mask;
    // Mask replaces the bitmap's own picture with the 1-bit mask, so it works on a copy; the
    // coloured original is still needed as the source of MaskBlt.
    mask.Assign(picture);
    mask.Mask(clFuchsia);
    EXPECT_EQ(mask.PixelFormat(), pf1bit);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(mask.Canvas().Pixel(x, y), x == 0 && y == 1 ? clWhite : clBlack) << x << "," << y;

    // As the skin draws a key-coloured bitmap: MaskBlt keeps the destination where the mask is 1.
    TBitmap target;
    target.SetSize(3, 2);
    Fill(target, clLime);
    // MAKEROP4 takes the operation for mask bits of 1 first and the one for 0 second. At (0, 1),
    // where the mask is white, the lime stays; elsewhere SRCCOPY brings in the picture.
    MaskBlt(target.Canvas().Handle(), 0, 0, 3, 2, picture.Canvas().Handle(), 0, 0, mask.Handle(), 0, 0,
            MAKEROP4(0x00AA0029, SRCCOPY));
    EXPECT_EQ(target.Canvas().Pixel(0, 1), clLime);
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(target.Canvas().Pixel(2, 1), RGBColor(1, 2, 3));
}

TEST_F(BitmapTest, TransparentDrawLeavesExactlyTheKeyColour) {
    TBitmap picture;
    picture.LoadFromResourceName(GetModuleHandleW(nullptr), "COLORS");
    picture.Canvas().SetPixel(2, 1, RGBColor(0xFE, 0, 0xFF)); // one off the key: drawn
    picture.SetTransparent(true);
    picture.SetTransparentColor(clFuchsia);
    // Setting an explicit colour must leave the mode at tmFixed; in tmAuto the key would come from
    // a pixel of the picture instead.
    EXPECT_EQ(picture.TransparentMode(), tmFixed);

    TBitmap target;
    target.SetSize(6, 4);
    Fill(target, clLime);
    // Drawn at (1, 1), so picture pixel (x, y) lands on (x + 1, y + 1): the key pixel (0, 1)
    // belongs to target (1, 2), and the near-key pixel (2, 1) to target (3, 2).
    target.Canvas().Draw(1, 1, picture);
    EXPECT_EQ(target.Canvas().Pixel(1, 2), clLime) << "the key colour was drawn";
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(target.Canvas().Pixel(3, 2), RGBColor(0xFE, 0, 0xFF));
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clLime);

    Fill(target, clLime);
    // Going from 3 by 2 to 6 by 4 doubles both sides, so each picture pixel covers a 2 by 2 block.
    // The key pixel (0, 1) covers x 0 to 1 and y 2 to 3, which must stay lime without a mixed
    // edge.
    target.Canvas().StretchDraw(RECT{0, 0, 6, 4}, picture);
    EXPECT_EQ(target.Canvas().Pixel(0, 2), clLime);
    EXPECT_EQ(target.Canvas().Pixel(1, 3), clLime);
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(target.Canvas().Pixel(5, 0), clBlue);

    // tmAuto takes the bottom-left pixel; an opaque bitmap draws every pixel.
    picture.SetTransparentMode(tmAuto);
    // The picture is two rows high, so (0, 1) is its bottom-left pixel. Painting it white moves
    // the automatic key from fuchsia to white.
    picture.Canvas().SetPixel(0, 1, clWhite);
    EXPECT_EQ(picture.TransparentColor(), clWhite);
    Fill(target, clLime);
    target.Canvas().Draw(0, 0, picture);
    EXPECT_EQ(target.Canvas().Pixel(0, 1), clLime);
    // Picture pixel (1, 1) is white too, so it matches the new key and is left out. The opaque
    // draw below shows its white, over the same target without a new fill.
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clLime);
    picture.SetTransparent(false);
    target.Canvas().Draw(0, 0, picture);
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clWhite);
}

TEST_F(BitmapTest, AMonochromeBitmapDrawsInTheCanvasColours) {
    // The menu check mark: a monochrome system bitmap drawn transparent in the font colour.
    TBitmap check;
    check.SetHandle(LoadBitmapW(nullptr, MAKEINTRESOURCEW(OBM_CHECK)));
    ASSERT_FALSE(check.Empty());
    EXPECT_EQ(check.PixelFormat(), pf1bit);
    check.SetTransparent(true);
    TBitmap target;
    // The target gets the size of the check mark, which depends on the system, so the loops below
    // visit each pixel that was drawn on.
    target.SetSize(check.Width(), check.Height());
    Fill(target, clLime);
    target.Canvas().Font().SetColor(clRed);
    target.Canvas().Draw(0, 0, check);
    int red = 0, other = 0;
    for (int y = 0; y < check.Height(); ++y)
        for (int x = 0; x < check.Width(); ++x) {
            const TColor pixel = target.Canvas().Pixel(x, y);
            red += pixel == clRed;
            // Counts pixels that are neither the font colour nor the background. There must be
            // none: a set pixel turns red and the rest stays lime, with no black or white left
            // from the mask.
            other += pixel != clRed && pixel != clLime;
        }
    EXPECT_GT(red, 0) << "the check mark was not drawn in the font colour";
    EXPECT_EQ(other, 0);
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clLime);
}

TEST_F(BitmapTest, CanvasStateSurvivesResizing) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    // The stretch mode belongs to the device context and is not BLACKONWHITE, the default of a new
    // one. It would be lost if resizing or a format change gave the canvas a fresh context without
    // carrying the state over.
    SetStretchBltMode(bitmap.Canvas().Handle(), COLORONCOLOR);
    bitmap.SetSize(8, 8);
    bitmap.SetPixelFormat(pf24bit);
    EXPECT_EQ(GetStretchBltMode(bitmap.Canvas().Handle()), COLORONCOLOR);
}

TEST_F(BitmapTest, AssignCopiesPictureFormatAndTransparency) {
    TBitmap source;
    source.SetPixelFormat(pf8bit);
    source.SetSize(2, 2);
    Fill(source, clRed);
    source.SetTransparent(true);
    source.SetTransparentColor(clRed);
    TBitmap copy;
    copy.Assign(source);
    EXPECT_EQ(copy.PixelFormat(), pf8bit);
    EXPECT_TRUE(copy.Transparent());
    EXPECT_EQ(copy.TransparentColor(), clRed);
    EXPECT_EQ(copy.Canvas().Pixel(1, 1), clRed);
    // Changing the copy after Assign must not reach the source, even if the two share storage
    // until one of them is written to.
    copy.Canvas().SetPixel(1, 1, clBlue);
    EXPECT_EQ(source.Canvas().Pixel(1, 1), clRed) << "the copy shares pixels with its source";
}

TEST_F(BitmapTest, HandleIsFreeForGdiAndAdoptedHandlesAreCopied) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(4, 2);
    Fill(bitmap, clRed);
    // GetDIBits refuses a bitmap that is selected into a DC; Handle() selects it out of the canvas.
    std::uint32_t pixels[8] = {};
    BITMAPINFO info{};
    // The negative height asks for top-down rows, so pixels[7] is the bottom-right pixel of the 4
    // by 2 picture. At 32 bits no row padding is needed, and eight integers hold it all.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    {
        ClientDC screen(nullptr);
        EXPECT_EQ(GetDIBits(screen.get(), bitmap.Handle(), 0, 2, pixels, &info, DIB_RGB_COLORS), 2);
    }
    // The DIB pixel reads as 0xRRGGBB, so red is 0xFF0000, unlike in a COLORREF. The top byte
    // carries no colour and is masked off.
    EXPECT_EQ(pixels[7] & 0xFFFFFF, 0xFF0000u);
    bitmap.Canvas().SetPixel(0, 0, clBlue); // the canvas takes the bitmap back
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), clBlue);

    MemoryDC dc = CreateMemoryDC();
    ClientDC screen(nullptr);
    HBITMAP device = CreateCompatibleBitmap(screen.get(), 3, 3);
    {
        // The block ends the selection before SetHandle is called. GDI does not delete a bitmap
        // that is still selected into a device context, so the check that the handle was freed
        // would fail otherwise.
        ScopedSelectObject select(dc.get(), device);
        SetPixel(dc.get(), 2, 2, RGB(0, 0, 255));
    }
    bitmap.SetHandle(device);
    // GetObjectType returns 0 for a handle that is no longer valid. The bitmap has to copy the
    // picture first and free the handle afterwards, and the blue pixel below shows that the copy
    // was made.
    EXPECT_EQ(GetObjectType(device), 0u) << "the adopted bitmap was not freed";
    EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Canvas().Pixel(2, 2), clBlue);
}

// Collects the binary property a graphic defines, as the form reader and writer would.
class CapturingFiler : public TFiler {
public:
    // Stores the callbacks instead of running them, so that the test can call Read or Write later
    // with its own stream. A second property would overwrite the first.
    void DefineBinaryProperty(const String& name, const TStreamProc& read, const TStreamProc& write,
                              bool hasData) override {
        Name = name, Read = read, Write = write, HasData = hasData;
    }
    String Name;
    TStreamProc Read, Write;
    bool HasData = false;
};

TEST_F(BitmapTest, DataPropertyRoundTrips) {
    TBitmap source;
    source.SetSize(3, 2);
    Fill(source, clYellow);
    CapturingFiler out;
    source.DefineProperties(out);
    EXPECT_EQ(out.Name, "Data");
    EXPECT_TRUE(out.HasData);
    TMemoryStream data;
    out.Write(data);
    data.SetPosition(0);
    TBitmap target;
    CapturingFiler in;
    target.DefineProperties(in);
    // An empty bitmap reports that it has nothing to write but still supplies a read callback,
    // since reading is how it gets its picture.
    EXPECT_FALSE(in.HasData);
    in.Read(data);
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.Canvas().Pixel(2, 1), clYellow);
}

} // namespace
} // namespace veneer
