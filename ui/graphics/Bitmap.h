// TBitmap: a picture held in a DIB section with an explicit pixel format, its rows in reach through
// ScanLine, drawn through its Canvas, read from and written to BMP streams and bitmap resources.
#pragma once

#include "ui/graphics/Canvas.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/DibSection.h"
#include "ui/graphics/Graphic.h"

#include <memory>

namespace veneer {

// pfDevice is the format of a new bitmap. It is held as a 32-bit DIB section (the colour depth of
// today's screens) so that ScanLine, Mask and exact colours work as for every other format; only
// PixelFormat() tells it apart from pf32bit.
VENEER_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit)
// tmAuto: the transparent colour is the bottom-left pixel; tmFixed: TransparentColor as set.
VENEER_ENUM(TTransparentMode, tmAuto, tmFixed)

class TBitmap : public TGraphic {
    VENEER_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    ~TBitmap() override;

    void Assign(const TPersistent& source) override;

    bool Empty() const override { return !FDib.Handle; }
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    // Resizing keeps the picture at the top-left; new area is white. A zero side empties the bitmap.
    void SetWidth(int width) { SetSize(width, FHeight); }
    void SetHeight(int height) { SetSize(FWidth, height); }
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    // Converts the picture; colours missing from a new colour table become the nearest entry.
    void SetPixelFormat(TPixelFormat format);

    // Row y from the top, in the layout of the pixel format (blue, green, red for 24 and 32 bits).
    // Pending GDI drawing is flushed first. Raises EInvalidGraphicOperation for a row out of range.
    std::uint8_t* ScanLine(int y);

    // The canvas over the bitmap; its DC lives as long as the bitmap, so DC state set on it
    // (a stretch mode, say) survives resizing.
    TCanvas& Canvas();

    // The DIB section handle, still owned by the bitmap; it is selected out of the canvas DC first,
    // so it may be given to GDI calls that need an unselected bitmap (GetDIBits, MaskBlt masks).
    HBITMAP Handle();
    // Takes ownership of bitmap (any GDI bitmap) and copies it into a DIB section: a monochrome
    // bitmap becomes pf1bit, any other pfDevice. A pf1bit bitmap with the black and white colour table
    // draws like a monochrome GDI bitmap: black in the canvas font colour, white in its brush colour.
    void SetHandle(HBITMAP bitmap);

    // Drops the picture; the pixel format stays.
    void Clear() { SetSize(0, 0); }

    // Turns the picture into a pf1bit mask: white where the pixel has color, black elsewhere.
    void Mask(TColor color);

    void SetTransparent(bool transparent) override;
    // tmAuto: the bottom-left pixel (clDefault while empty); tmFixed: the colour set.
    TColor TransparentColor();
    void SetTransparentColor(TColor color); // also switches to tmFixed
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode mode);

    // A BMP file from the stream's position (EInvalidGraphic when it is not a valid one).
    void LoadFromStream(TStream& stream) override;
    // A BMP file of the pixel format (pfDevice as 32 bits).
    void SaveToStream(TStream& stream) override;
    // An RT_BITMAP resource of the module; EResNotFound when there is none.
    void LoadFromResourceName(HINSTANCE instance, const String& name);
    void LoadFromResourceID(HINSTANCE instance, int id);

    // The decoded form of the picture, and the way in from one.
    BmpImage ToImage();
    void LoadFromImage(const BmpImage& image);

protected:
    void Draw(TCanvas& canvas, const RECT& rect) override;
    // "Data" stores a 32-bit length and the BMP file.
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) override;

private:
    class TBitmapCanvas;

    void LoadFromResource(HINSTANCE instance, const wchar_t* name, const String& description);
    // The DC with the DIB section selected, for reading the picture with GDI.
    HDC SourceDC();
    PixelBuffer Pixels();
    // 1 bit with the black and white colour table: drawn in the canvas's text and background colours.
    bool Monochrome() const;
    // Replaces the DIB section, copying what fits of the old picture (GDI converts between formats).
    void Replace(int width, int height, TPixelFormat format, std::vector<BmpColor> palette);
    void TakeDib(DibSection dib, TPixelFormat format, std::vector<BmpColor> palette);
    // No picture; the sizes are kept as given (a bitmap may be 10 wide and 0 high).
    void MakeEmpty(int width, int height);

    int FWidth = 0;
    int FHeight = 0;
    TPixelFormat FPixelFormat = pfDevice;
    DibSection FDib;
    std::vector<BmpColor> FPalette; // the colour table of an indexed format
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::unique_ptr<TBitmapCanvas> FCanvas;
};

// The bits per pixel of a format (32 for pfDevice) and back.
int BitsPerPixel(TPixelFormat format);
TPixelFormat PixelFormatOfBits(int bitsPerPixel);

} // namespace veneer
