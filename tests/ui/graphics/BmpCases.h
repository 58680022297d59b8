// A table of valid BMP files (every depth, header kind and row order) with the colour each pixel
// must have once decoded; shared by the decoder tests and the TBitmap loading tests.
#pragma once

#include "tests/ui/graphics/BmpBuilder.h"

#include <functional>
#include <string>

namespace veneer::test {

// Packs three channels as $RRGGBB. Nothing is masked, so each argument must be within 0 to 255 or
// it spills into the next channel.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// Looks the entry up with at(), so an index beyond the palette throws and the test fails, instead
// of comparing with memory behind the table.
inline std::uint32_t PaletteRgb(const std::vector<BmpColor>& palette, std::uint32_t index) {
    const BmpColor& c = palette.at(index);
    return Rgb(c.Red, c.Green, c.Blue);
}

// 16-bit values whose channels are all zero or full, so the expected colour needs no rounding rule.
inline std::uint32_t Full565(int x, int y) {
    // The three bits of k switch red, green and blue. Pixel (1, 2) gives k = 5, so red and blue
    // are full: 0xF81F. In the 3 by 4 pictures x + 2 * y runs from 0 to 8, so all eight
    // combinations occur.
    const int k = (x + 2 * y) % 8;
    return ((k & 4) ? 0xF800u : 0) | ((k & 2) ? 0x07E0u : 0) | ((k & 1) ? 0x001Fu : 0);
}
inline std::uint32_t Full565Rgb(int x, int y) {
    // Must use the same k as Full565 and the 5-5-5 and 4-4-4 pixel functions below, because this
    // is the expected colour for all of them.
    const int k = (x + 2 * y) % 8;
    return Rgb((k & 4) ? 255 : 0, (k & 2) ? 255 : 0, (k & 1) ? 255 : 0);
}
inline std::uint32_t Pattern24(int x, int y) {
    // Red follows x, green follows y and blue mixes both, so swapped axes or channels change the
    // result. Pixel (2, 1) is 100, 60, 15, or 0x643C0F.
    return Rgb(x * 50 % 256, y * 60 % 256, (x * 7 + y) % 256);
}

struct DecodeCase {
    std::string name;
    BmpSpec spec;
    // The depth of the decoded image, not of the file: bit-field and 5-5-5 pictures that are not
    // 5-6-5 go from 16 to 24 bits.
    int expectedBits;
    std::function<std::uint32_t(int x, int y)> expectedRgb;
};

inline std::vector<DecodeCase> DecodeCases() {
    const auto pal2 = test::DistinctPalette(2), pal16 = test::DistinctPalette(16),
               pal256 = test::DistinctPalette(256), pal20 = test::DistinctPalette(20);
    auto idx1 = [](int x, int y) { return std::uint32_t((x + y) % 2); };
    auto idx4 = [](int x, int y) { return std::uint32_t((x * 3 + y) % 16); };
    auto idx8 = [](int x, int y) { return std::uint32_t((x * 37 + y * 11) % 256); };
    auto idx20 = [](int x, int y) { return std::uint32_t((x + y * 3) % 20); };
    std::vector<DecodeCase> cases;
    // Captures by reference, which is fine for a helper used within this function. The expected
    // functions below use [=] instead: they are returned inside the cases and need their own
    // copies of the palettes.
    auto add = [&](std::string name, BmpSpec spec, int bits,
                   std::function<std::uint32_t(int, int)> expected) {
        cases.push_back({name, std::move(spec), bits, std::move(expected)});
    };
    auto indexed = [](int header, int bits, int width, bool topDown, std::vector<BmpColor> palette,
                      std::function<std::uint32_t(int, int)> pixel) {
        BmpSpec s;
        s.headerSize = header, s.bitsPerPixel = bits, s.width = width, s.height = 5, s.topDown = topDown;
        s.palette = std::move(palette), s.pixel = std::move(pixel);
        return s;
    };
    auto direct = [](int header, int bits, int width, bool topDown, std::uint32_t compression,
                     std::vector<std::uint32_t> masks, std::function<std::uint32_t(int, int)> pixel) {
        BmpSpec s;
        s.headerSize = header, s.bitsPerPixel = bits, s.width = width, s.height = 4, s.topDown = topDown;
        s.compression = compression, s.masks = std::move(masks), s.pixel = std::move(pixel);
        return s;
    };
    for (bool topDown : {false, true}) {
        const char* suffix = topDown ? " top-down" : " bottom-up";
        // The odd widths test the row ends: 13 pixels at 1 bit leave three bits of the second byte
        // unused, and the row is then padded to a multiple of four bytes.
        add(std::string("1 bit") + suffix, indexed(40, 1, 13, topDown, pal2, idx1), 1,
            [=](int x, int y) { return PaletteRgb(pal2, idx1(x, y)); });
        add(std::string("4 bits") + suffix, indexed(40, 4, 5, topDown, pal16, idx4), 4,
            [=](int x, int y) { return PaletteRgb(pal16, idx4(x, y)); });
        add(std::string("8 bits") + suffix, indexed(40, 8, 7, topDown, pal256, idx8), 8,
            [=](int x, int y) { return PaletteRgb(pal256, idx8(x, y)); });
        add(std::string("24 bits") + suffix, direct(40, 24, 5, topDown, 0, {}, Pattern24), 24, Pattern24);
        // The file sets the top byte of each pixel to 0x80 while the expected colour leaves it
        // out, so a decoder that mixes this byte into the colour fails.
        add(std::string("32 bits") + suffix,
            direct(40, 32, 3, topDown, 0, {}, [](int x, int y) { return 0x80000000u | Pattern24(x, y); }), 32,
            Pattern24);
        // Compression 3 stands for bit fields. With a 40-byte header the builder writes the three
        // masks right behind it, so the decoder has to skip them to find the pixels.
        add(std::string("16 bits 5-6-5 bit fields") + suffix,
            direct(40, 16, 3, topDown, 3, {0xF800, 0x07E0, 0x001F}, Full565), 16, Full565Rgb);
    }
    // 16 bits without bit fields are 5-5-5 and widen to 24 bits.
    add("16 bits 5-5-5",
        direct(40, 16, 3, false, 0, {},
               [](int x, int y) {
                   const int k = (x + 2 * y) % 8;
                   return ((k & 4) ? 0x7C00u : 0) | ((k & 2) ? 0x03E0u : 0) | ((k & 1) ? 0x001Fu : 0);
               }),
        24, Full565Rgb);
    add("16 bits 4-4-4 bit fields",
        direct(40, 16, 3, true, 3, {0xF00, 0xF0, 0xF},
               [](int x, int y) {
                   const int k = (x + 2 * y) % 8;
                   return ((k & 4) ? 0xF00u : 0) | ((k & 2) ? 0xF0u : 0) | ((k & 1) ? 0xFu : 0);
               }),
        24, Full565Rgb);
    // Red in the low byte: the channels are moved to the blue-green-red order.
    add("32 bits red-first bit fields",
        direct(40, 32, 3, false, 3, {0xFF, 0xFF00, 0xFF0000},
               [](int x, int y) {
                   // Swaps red and blue: 0x643C0F is stored as 0x0F3C64, and the masks tell the
                   // decoder to turn it back.
                   const std::uint32_t c = Pattern24(x, y);
                   return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
               }),
        32, Pattern24);
    add(
        "8 bits, short colour table",
        [&] {
            BmpSpec s = indexed(40, 8, 6, false, pal20, idx20);
            // Has to match the 20 palette entries that are written. A count of 0 would stand for a
            // full table of 256.
            s.colorsUsed = 20;
            return s;
        }(),
        8, [=](int x, int y) { return PaletteRgb(pal20, idx20(x, y)); });
    add("OS/2 1 header, 8 bits", indexed(12, 8, 7, false, pal256, idx8), 8,
        [=](int x, int y) { return PaletteRgb(pal256, idx8(x, y)); });
    add("OS/2 1 header, 1 bit", indexed(12, 1, 9, false, pal2, idx1), 1,
        [=](int x, int y) { return PaletteRgb(pal2, idx1(x, y)); });
    add("OS/2 1 header, 24 bits", direct(12, 24, 5, false, 0, {}, Pattern24), 24, Pattern24);
    add("OS/2 2 header, 4 bits", indexed(64, 4, 5, false, pal16, idx4), 4,
        [=](int x, int y) { return PaletteRgb(pal16, idx4(x, y)); });
    // A 16-byte header ends after the bit count, so the builder leaves out compression and the
    // colour count, and the decoder has to assume no compression and a full table.
    add("OS/2 2 short header, 8 bits", indexed(16, 8, 7, false, pal256, idx8), 8,
        [=](int x, int y) { return PaletteRgb(pal256, idx8(x, y)); });
    // Here the masks lie inside the header. The builder stops at 52 bytes, which leaves room for
    // three of them; the 56-byte header below also holds the alpha mask.
    add("version 2 header, 5-6-5", direct(52, 16, 3, false, 3, {0xF800, 0x07E0, 0x001F}, Full565), 16,
        Full565Rgb);
    add("version 4 header, 5-6-5", direct(108, 16, 3, true, 3, {0xF800, 0x07E0, 0x001F}, Full565), 16,
        Full565Rgb);
    add("version 5 header, 32 bits", direct(124, 32, 3, false, 0, {}, Pattern24), 32, Pattern24);
    add("version 3 header, 32 bits with alpha mask",
        direct(56, 32, 3, false, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, Pattern24), 32, Pattern24);
    add("alpha bit fields after the header",
        direct(40, 32, 3, false, 6, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, Pattern24), 32, Pattern24);
    add(
        "gap before the pixels",
        [&] {
            BmpSpec s = direct(40, 24, 5, false, 0, {}, Pattern24);
            // The filler bytes are 0xEE and the stored offset counts them, so a decoder that
            // starts right after the headers reads wrong colours.
            s.gapBeforePixels = 10;
            return s;
        }(),
        24, Pattern24);
    add(
        "no pixel offset in the file header",
        [&] {
            BmpSpec s = indexed(40, 4, 5, false, pal16, idx4);
            // With an offset of 0 the start of the pixels has to be worked out from the sizes of
            // the header and the colour table.
            s.writeOffset = false;
            return s;
        }(),
        4, [=](int x, int y) { return PaletteRgb(pal16, idx4(x, y)); });
    return cases;
}

} // namespace veneer::test
