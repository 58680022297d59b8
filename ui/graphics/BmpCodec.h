// Reading and writing BMP files and packed DIBs (resource bitmaps) without GDI, so that the decoder
// builds natively for tests and fuzzing. TBitmap turns a decoded picture into a DIB section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace veneer {

// One colour-table entry, laid out like RGBQUAD.
struct BmpColor {
    std::uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
    friend bool operator==(const BmpColor&, const BmpColor&) = default;
};

// A decoded picture in the layout of a top-down DIB: rows from the top, each padded to 4 bytes.
// BitsPerPixel is 1, 4 or 8 (indices into Palette, which has 2^bits entries), 16 (5-6-5), 24 (blue,
// green, red) or 32 (blue, green, red, fourth byte).
struct BmpImage {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 24;
    std::vector<BmpColor> Palette;
    std::vector<std::uint8_t> Pixels;

    std::size_t Stride() const { return BmpStride(Width, BitsPerPixel); }
    std::uint8_t* Row(int y) { return Pixels.data() + Stride() * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const { return Pixels.data() + Stride() * static_cast<std::size_t>(y); }

    static std::size_t BmpStride(int width, int bitsPerPixel) {
        return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
    }
};

// Limits on what the decoder accepts, checked before anything is allocated.
inline constexpr int kMaxBmpDimension = 32768;
inline constexpr std::uint64_t kMaxBmpPixels = std::uint64_t{1} << 26;

// Decodes a BMP file (file header, Windows or OS/2 header, colour table, uncompressed pixels of any
// depth, bottom-up or top-down). `bytesUsed`, when given, receives the offset just past the pixels.
// 16-bit pictures with other masks than 5-6-5 become 24-bit; 32-bit bit-field pictures become plain
// blue-green-red-alpha. Throws EInvalidGraphic with a message that says what is wrong.
BmpImage DecodeBmpFile(std::span<const std::uint8_t> file, std::size_t* bytesUsed = nullptr);

// The same for a packed DIB (header, colour table and pixels without the file header), the layout of
// an RT_BITMAP resource.
BmpImage DecodePackedDib(std::span<const std::uint8_t> dib);

// The colour table a new picture of 1, 4 or 8 bits gets: black and white; the 16 VGA colours; the 16
// VGA colours, a 6 x 6 x 6 colour cube and a grey ramp.
std::vector<BmpColor> DefaultPalette(int bitsPerPixel);

// Writes a BMP file with a 40-byte header, bottom-up rows; 16-bit pictures carry 5-6-5 bit fields.
std::vector<std::uint8_t> EncodeBmpFile(const BmpImage& image);

} // namespace veneer
