/*
 * Keeps a picture in a DIB section and moves it between pixel formats, GDI bitmaps, streams and
 * resources. Operations that make a new picture finish a separate DibSection first and hand it to
 * TakeDib, which swaps it in with its size, format and colour table and calls Changed(). The
 * canvas's memory DC works on the same section, so the section is selected out before its handle
 * is replaced or given away, and selected in again at the next use. Code that reads or exposes the
 * current bits calls GdiFlush first, because GDI may still hold batched drawing.
 */
#include "ui/graphics/Bitmap.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GraphicErrors.h"

#include <algorithm>
#include <cstring>

namespace veneer {

VENEER_PUBLISH(TBitmap) {}

int BitsPerPixel(TPixelFormat format) {
    switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf16bit: return 16;
    case pf24bit: return 24;
    case pf32bit:
    case pfDevice: return 32;
    }
    return 32;
}

TPixelFormat PixelFormatOfBits(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    }
    // Depths outside the six formats are refused here, so LoadFromImage fails before it has
    // touched the current picture.
    throw EInvalidGraphic(std::to_string(bitsPerPixel) + " bits per pixel is not a pixel format");
}

namespace {

// A TColor as a 32-bit pixel value $00RRGGBB (system colours resolved).
std::uint32_t PixelOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    // Red ends up in bits 16 to 23, the same order Pixels() builds, so the two kinds of value can
    // be compared directly.
    return (std::uint32_t{RedOf(rgb)} << 16) | (std::uint32_t{GreenOf(rgb)} << 8) | BlueOf(rgb);
}

// Copies the first bitCount bits of a row (pixels are packed from the high bit of each byte).
void CopyRowStart(std::uint8_t* to, const std::uint8_t* from, std::size_t bitCount) {
    std::memcpy(to, from, bitCount / 8);
    if (const std::size_t rest = bitCount % 8) {
        // For rest = 3, 0xFF00 >> 3 is 0x1FE0, whose low byte 0xE0 selects the three leftmost
        // pixels. The other bits of the destination byte keep what they had, which in Replace is
        // the white fill.
        const auto copied = static_cast<std::uint8_t>(0xFF00 >> rest);
        to[bitCount / 8] =
            static_cast<std::uint8_t>((from[bitCount / 8] & copied) | (to[bitCount / 8] & ~copied));
    }
}

} // namespace

// The canvas of a bitmap: its own memory DC, made on first use and kept with the bitmap; the DIB
// section is selected into it whenever the canvas is used and selected out when the bitmap's handle
// is handed out or replaced.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}
    ~TBitmapCanvas() override { SetHandle(nullptr); } // restores the DC before it is deleted

    HDC SelectedDC() {
        HandleNeeded();
        return FDC.get();
    }

    void DeselectBitmap() {
        // FSelected is null both before the first use and after deselecting, so repeated calls do
        // nothing and FDC is not touched before it exists.
        if (!FSelected) return;
        SelectObject(FDC.get(), FStockBitmap);
        FSelected = nullptr;
    }

protected:
    void HandleNeeded() override {
        if (!FDC) {
            FDC = CreateMemoryDC();
            if (!FDC) throw EOutOfResources("Cannot create a device context for a bitmap");
            // A new memory DC comes with a placeholder bitmap. It is remembered because GDI has no
            // plain "deselect": the DIB section can leave the DC only when another bitmap is
            // selected in its place.
            FStockBitmap = GetCurrentObject(FDC.get(), OBJ_BITMAP);
            SetHandle(FDC.get());
        }
        HBITMAP dib = FBitmap.FDib.Handle.get();
        // Comparing handles is enough only because the bitmap calls DeselectBitmap before it
        // replaces its section. Otherwise a new section that got the old handle value would be
        // taken for already selected.
        if (dib == FSelected) return;
        if (dib)
            SelectObject(FDC.get(), dib);
        else
            SelectObject(FDC.get(), FStockBitmap);
        FSelected = dib;
    }

private:
    TBitmap& FBitmap;
    MemoryDC FDC;
    HGDIOBJ FStockBitmap = nullptr;
    HBITMAP FSelected = nullptr;
};

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default; // the canvas goes first and selects the DIB section out of its DC

TCanvas& TBitmap::Canvas() {
    // The canvas keeps a reference to this bitmap, not to a section, so it stays valid when the
    // section is replaced.
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(*this);
    return *FCanvas;
}

HDC TBitmap::SourceDC() {
    Canvas();
    return FCanvas->SelectedDC();
}

HBITMAP TBitmap::Handle() {
    if (FCanvas) FCanvas->DeselectBitmap();
    return FDib.Handle.get();
}

void TBitmap::TakeDib(DibSection dib, TPixelFormat format, std::vector<BmpColor> palette) {
    // This must come before the assignment below, which gives up the old section: GDI does not
    // delete a bitmap while it is selected into a DC.
    if (FCanvas) FCanvas->DeselectBitmap();
    FDib = std::move(dib);
    FWidth = FDib.Width;
    FHeight = FDib.Height;
    FPixelFormat = format;
    FPalette = std::move(palette);
    Changed();
}

// Leaves the pixel format and colour table alone, so a later SetSize recreates the picture area in
// the same format.
void TBitmap::MakeEmpty(int width, int height) {
    if (FCanvas) FCanvas->DeselectBitmap();
    FDib = DibSection{};
    FWidth = width;
    FHeight = height;
    Changed();
}

// Draws the new section completely before TakeDib, so an exception on the way leaves the old
// picture in place. The inner block also matters: it selects the new section out of the temporary
// DC, since a bitmap can be selected into only one DC at a time.
void TBitmap::Replace(int width, int height, TPixelFormat format, std::vector<BmpColor> palette) {
    const int bits = BitsPerPixel(format);
    DibSection dib = CreateDibSection(width, height, bits, palette);
    {
        MemoryDC dc = CreateMemoryDC();
        ScopedSelectObject select(dc.get(), dib.Handle.get());
        const RECT all{0, 0, width, height};
        ::FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (!Empty()) {
            const int copyWidth = std::min(width, FWidth), copyHeight = std::min(height, FHeight);
            // Comparing bits rather than formats lets a change between pfDevice and pf32bit take
            // the direct copy too, as both have 32 bits and no colour table.
            if (bits == FDib.BitsPerPixel && palette == FPalette) {
                // Same layout: copy the bits, so that indices survive even in a table with repeated colours.
                GdiFlush();
                for (int y = 0; y < copyHeight; ++y)
                    CopyRowStart(dib.Row(y), FDib.Row(y), static_cast<std::size_t>(copyWidth) * bits);
            } else {
                // GDI converts between the two layouts during the copy, matching colours to the
                // new table when there is one.
                BitBlt(dc.get(), 0, 0, copyWidth, copyHeight, SourceDC(), 0, 0, SRCCOPY);
            }
        }
    }
    TakeDib(std::move(dib), format, std::move(palette));
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight) return;
    // The sizes are stored even without a picture: after SetSize(10, 0), SetHeight(5) creates a 10
    // x 5 bitmap.
    if (width == 0 || height == 0) {
        MakeEmpty(width, height);
        return;
    }
    std::vector<BmpColor> palette = FPalette;
    if (FPixelFormat == pf1bit || FPixelFormat == pf4bit || FPixelFormat == pf8bit) {
        // An indexed section needs a colour table, so a missing one is replaced by the default of
        // that depth.
        if (palette.empty()) palette = DefaultPalette(BitsPerPixel(FPixelFormat));
    }
    Replace(width, height, FPixelFormat, std::move(palette));
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == FPixelFormat) return;
    const int bits = BitsPerPixel(format);
    std::vector<BmpColor> palette;
    // Going from 4 to 8 bits, the 16 old colours overwrite the first 16 of 256 default entries.
    // Going down, the old table is not smaller, so the plain default is used. Formats above 8 bits
    // get an empty table.
    if (bits <= 8) {
        // A wider colour table starts with the old one, so that its colours stay exact.
        palette = DefaultPalette(bits);
        if (!FPalette.empty() && FPalette.size() < palette.size())
            std::copy(FPalette.begin(), FPalette.end(), palette.begin());
    }
    // Without pixels to convert, format and table are just recorded for the next SetSize.
    if (Empty()) {
        FPixelFormat = format;
        FPalette = std::move(palette);
        Changed();
        return;
    }
    Replace(FWidth, FHeight, format, std::move(palette));
}

std::uint8_t* TBitmap::ScanLine(int y) {
    if (Empty() || y < 0 || y >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
    GdiFlush(); // GDI may still be drawing into the bits
    return FDib.Row(y);
}

void TBitmap::SetHandle(HBITMAP bitmap) {
    // Ownership is taken before any check, so the bitmap is also released on the early return or
    // when an exception is thrown.
    ScopedBitmap owned(bitmap);
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0) {
        MakeEmpty(0, 0);
        return;
    }
    const bool monochrome = info.bmBitsPixel == 1 && info.bmPlanes == 1;
    const TPixelFormat format = monochrome ? pf1bit : pfDevice;
    std::vector<BmpColor> palette = monochrome ? DefaultPalette(1) : std::vector<BmpColor>{};
    // A negative height is reduced to its magnitude; BitBlt works in top-down DC coordinates
    // whatever the order of the rows in memory.
    const int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    DibSection dib = CreateDibSection(info.bmWidth, height, BitsPerPixel(format), palette);
    {
        // The DCs and selections end with this block, so the source is free of its DC when `owned`
        // releases it, and the new section is free before the canvas may select it.
        MemoryDC from = CreateMemoryDC(), to = CreateMemoryDC();
        ScopedSelectObject selectFrom(from.get(), bitmap);
        ScopedSelectObject selectTo(to.get(), dib.Handle.get());
        BitBlt(to.get(), 0, 0, info.bmWidth, height, from.get(), 0, 0, SRCCOPY);
    }
    TakeDib(std::move(dib), format, std::move(palette));
}

void TBitmap::Assign(const TPersistent& source) {
    const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
    if (!bitmap) {
        TGraphic::Assign(source);
        return;
    }
    if (bitmap == this) return;
    FTransparentColor = bitmap->FTransparentColor;
    FTransparentMode = bitmap->FTransparentMode;
    SetTransparent(bitmap->Transparent());
    if (bitmap->Empty()) {
        // Set before MakeEmpty, because that calls Changed() as its last step and the object
        // should be complete by then.
        FPixelFormat = bitmap->FPixelFormat;
        FPalette = bitmap->FPalette;
        MakeEmpty(bitmap->FWidth, bitmap->FHeight);
        return;
    }
    // The copy has the source's depth, size and table, hence the same stride, so the whole block
    // can be copied at once and colour indices stay as they are.
    DibSection dib =
        CreateDibSection(bitmap->FWidth, bitmap->FHeight, bitmap->FDib.BitsPerPixel, bitmap->FPalette);
    GdiFlush();
    std::memcpy(dib.Bits, bitmap->FDib.Bits,
                bitmap->FDib.Stride() * static_cast<std::size_t>(bitmap->FHeight));
    TakeDib(std::move(dib), bitmap->FPixelFormat, bitmap->FPalette);
}

void TBitmap::Mask(TColor color) {
    if (Empty()) return;
    const PixelBuffer pixels = Pixels();
    const std::uint32_t key = PixelOf(color);
    // Index 1 is white in this table, so a set bit marks a match. Only matching bits are written
    // below; black depends on the new section starting out zeroed. Pixel x = 10 sets bit 0x80 >> 2
    // = 0x20 in byte 1.
    std::vector<BmpColor> palette = DefaultPalette(1); // 0 black, 1 white
    DibSection mask = CreateDibSection(FWidth, FHeight, 1, palette);
    for (int y = 0; y < FHeight; ++y) {
        std::uint8_t* row = mask.Row(y);
        for (int x = 0; x < FWidth; ++x)
            if (pixels.At(x, y) == key) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    TakeDib(std::move(mask), pf1bit, std::move(palette));
}

void TBitmap::SetTransparent(bool transparent) {
    TGraphic::SetTransparent(transparent);
}

TColor TBitmap::TransparentColor() {
    if (FTransparentMode == tmFixed) return FTransparentColor;
    if (Empty()) return clDefault;
    // GDI counts rows from the top, so FHeight - 1 is the bottom row.
    return GetPixel(SourceDC(), 0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
    FTransparentColor = color;
    // Setting clDefault goes back to tmAuto; other colours fix the transparent colour.
    FTransparentMode = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
    if (mode == FTransparentMode) return;
    FTransparentMode = mode;
    Changed();
}

bool TBitmap::Monochrome() const {
    // The table is compared as well, so a 1-bit picture with two other colours is drawn in those
    // colours.
    return FPixelFormat == pf1bit && FPalette == DefaultPalette(1);
}

PixelBuffer TBitmap::Pixels() {
    // Indexed and 16-bit pictures go through GDI, which looks up or widens their colours. Callers
    // return early when the bitmap is empty.
    if (FDib.BitsPerPixel != 24 && FDib.BitsPerPixel != 32) return ReadPixels(SourceDC(), FWidth, FHeight);
    // Direct formats are read straight from the bits.
    GdiFlush();
    PixelBuffer buffer{FWidth, FHeight,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(FWidth) * FHeight)};
    const int bytes = FDib.BitsPerPixel / 8;
    for (int y = 0; y < FHeight; ++y) {
        const std::uint8_t* row = FDib.Row(y);
        for (int x = 0; x < FWidth; ++x) {
            const std::uint8_t* pixel = row + x * bytes;
            // Bytes lie in the order blue, green, red. A fourth byte is left out, so it cannot
            // disturb comparisons with a colour key.
            buffer.Pixels[static_cast<std::size_t>(y) * FWidth + x] =
                pixel[0] | (pixel[1] << 8) | (pixel[2] << 16);
        }
    }
    return buffer;
}

// An ordinary picture is stretched by GDI with the canvas's copy mode. A transparent or
// black-and-white one is turned into 32-bit pixels plus an opacity flag for each, and these are
// drawn instead.
void TBitmap::Draw(TCanvas& canvas, const RECT& rect) {
    if (Empty()) return;
    HDC dc = canvas.Handle();
    if (!Transparent() && !Monochrome()) {
        // COLORONCOLOR drops surplus rows and columns when shrinking instead of combining them, so
        // no colours are mixed by AND or OR.
        ScopedStretchBltMode stretch(dc, COLORONCOLOR);
        StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, SourceDC(), 0, 0,
                   FWidth, FHeight, canvas.CopyMode());
        return;
    }
    PixelBuffer pixels = Pixels();
    std::vector<bool> opaque(pixels.Pixels.size(), true);
    // Opacity is decided before the recolouring below, since the key is a colour of the picture
    // itself, not of the font or brush.
    if (Transparent()) {
        const std::uint32_t key = PixelOf(TransparentColor());
        std::transform(pixels.Pixels.begin(), pixels.Pixels.end(), opaque.begin(),
                       [key](std::uint32_t pixel) { return pixel != key; });
    }
    if (Monochrome()) {
        // As GDI draws a monochrome bitmap: black in the text colour, white in the background colour
        // (the canvas font and brush colours). A check mark drawn this way takes the font colour.
        const std::uint32_t ink = PixelOf(canvas.Font().Color()), paper = PixelOf(canvas.Brush().Color());
        for (std::uint32_t& pixel : pixels.Pixels)
            pixel = pixel ? paper : ink;
    }
    DrawOpaquePixels(dc, rect, pixels, opaque);
}

BmpImage TBitmap::ToImage() {
    BmpImage image;
    image.Width = FWidth;
    image.Height = FHeight;
    image.BitsPerPixel = BitsPerPixel(FPixelFormat);
    image.Palette = FPalette;
    if (Empty()) return image;
    GdiFlush();
    image.Pixels.assign(FDib.Bits, FDib.Bits + FDib.Stride() * static_cast<std::size_t>(FHeight));
    return image;
}

void TBitmap::LoadFromImage(const BmpImage& image) {
    const TPixelFormat format = PixelFormatOfBits(image.BitsPerPixel);
    DibSection dib = CreateDibSection(image.Width, image.Height, image.BitsPerPixel, image.Palette);
    // Copies no more than both sides hold, so pixel data of an unexpected length runs past neither
    // buffer.
    std::memcpy(dib.Bits, image.Pixels.data(), std::min(image.Pixels.size(), dib.Stride() * image.Height));
    TakeDib(std::move(dib), format, image.BitsPerPixel <= 8 ? image.Palette : std::vector<BmpColor>{});
}

void TBitmap::LoadFromStream(TStream& stream) {
    const int64_t start = stream.Position();
    // Everything up to the end is read because the length of the picture is known only after
    // decoding. The position is then moved back to just behind it: start 100 and 822 bytes used
    // give 922, where following data can be read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<int64_t>(stream.Size() - start, 0)));
    stream.ReadBuffer(bytes.data(), bytes.size());
    std::size_t used = 0;
    const BmpImage image = DecodeBmpFile(bytes, &used);
    stream.SetPosition(start + static_cast<int64_t>(used));
    LoadFromImage(image);
}

void TBitmap::SaveToStream(TStream& stream) {
    if (Empty()) return;
    const std::vector<std::uint8_t> file = EncodeBmpFile(ToImage());
    stream.WriteBuffer(file.data(), file.size());
}

void TBitmap::ReadData(TStream& stream) {
    const auto size = stream.ReadInteger<std::uint32_t>();
    // WriteData stores length 0 for an empty bitmap, which clears the picture here without calling
    // the decoder.
    if (size == 0) {
        Clear();
        return;
    }
    std::vector<std::uint8_t> bytes(size);
    stream.ReadBuffer(bytes.data(), bytes.size());
    LoadFromImage(DecodeBmpFile(bytes));
}

void TBitmap::WriteData(TStream& stream) {
    const std::vector<std::uint8_t> file = Empty() ? std::vector<std::uint8_t>{} : EncodeBmpFile(ToImage());
    stream.WriteInteger(static_cast<std::uint32_t>(file.size()));
    stream.WriteBuffer(file.data(), file.size());
}

void TBitmap::LoadFromResource(HINSTANCE instance, const wchar_t* name, const String& description) {
    HRSRC found = FindResourceW(instance, name, MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    if (!found) throw EResNotFound("Bitmap resource " + description + " not found");
    const void* data = LockResource(LoadResource(instance, found));
    const DWORD size = SizeofResource(instance, found);
    if (!data) throw EResNotFound("Bitmap resource " + description + " cannot be loaded");
    // Bitmap resources are stored without the 14-byte file header, hence the packed decoder.
    LoadFromImage(DecodePackedDib({static_cast<const std::uint8_t*>(data), size}));
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const String& name) {
    LoadFromResource(instance, Widen(name).c_str(), name);
}

void TBitmap::LoadFromResourceID(HINSTANCE instance, int id) {
    // The id travels as a name pointer made by MAKEINTRESOURCEW, which is not readable text, so
    // the message gets a form such as "#101".
    LoadFromResource(instance, MAKEINTRESOURCEW(id), "#" + std::to_string(id));
}

} // namespace veneer
