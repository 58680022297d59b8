// The BMP decoder: every uncompressed depth, both row orders, every header kind, colour tables and
// bit fields, checked pixel by pixel; malformed files rejected with a message; encoder round trips.
#include "ui/graphics/BmpCodec.h"

#include "tests/ui/graphics/BmpCases.h"
#include "ui/graphics/GraphicErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace veneer {
namespace {

using test::BmpSpec;
using test::BuildBmp;
using test::DecodeCase;
using test::DecodeCases;
using test::DecodedRgb;
using test::PaletteRgb;
using test::Rgb;

TEST(BmpDecode, EveryDepthHeaderAndRowOrderGivesTheRightPixels) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> file = BuildBmp(c.spec);
        std::size_t used = 0;
        const BmpImage image = DecodeBmpFile(file, &used);
        // The count must include the padding of the last row; otherwise a second picture in the
        // same stream would be read from the wrong place.
        EXPECT_EQ(used, file.size());
        ASSERT_EQ(image.Width, c.spec.width);
        ASSERT_EQ(image.Height, c.spec.height);
        ASSERT_EQ(image.BitsPerPixel, c.expectedBits);
        // Checked before the pixel loop because DecodedRgb reads through the row pointer without a
        // bounds check of its own.
        ASSERT_EQ(image.Pixels.size(), image.Stride() * image.Height);
        if (image.BitsPerPixel <= 8) {
            // The decoded table has its full size even when the file stores fewer entries, as in
            // the case with 20 colours, so any index a pixel can hold has an entry.
            EXPECT_EQ(image.Palette.size(), 1u << image.BitsPerPixel);
        }
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x)
                ASSERT_EQ(DecodedRgb(image, x, y), c.expectedRgb(x, y)) << "pixel " << x << "," << y;
    }
}

TEST(BmpDecode, KeepsTheFourthByteAndTheAlphaChannel) {
    BmpSpec plain;
    plain.bitsPerPixel = 32, plain.width = 2, plain.height = 1;
    // Pixels are stored with the low byte first, so 0x01ABCDEF lies in the file as EF CD AB 01 and
    // its top byte is byte 3 of the row.
    plain.pixel = [](int x, int) { return x ? 0x7F123456u : 0x01ABCDEFu; };
    BmpImage image = DecodeBmpFile(BuildBmp(plain));
    EXPECT_EQ(image.Row(0)[3], 0x01);
    EXPECT_EQ(image.Row(0)[7], 0x7F);

    BmpSpec fields = plain;
    // The same pixel read with other masks: red is 0xEF, green 0xCD, blue 0xAB and alpha 0x01. In
    // blue-green-red order with alpha last, the row must be AB CD EF 01.
    fields.compression = 6, fields.masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000}; // red first, alpha last
    image = DecodeBmpFile(BuildBmp(fields));
    const std::uint8_t* row = image.Row(0);
    EXPECT_EQ(row[0], 0xAB); // blue sits in the third byte of the file's pixel
    EXPECT_EQ(row[1], 0xCD);
    EXPECT_EQ(row[2], 0xEF);
    EXPECT_EQ(row[3], 0x01);
}

TEST(BmpDecode, WidensNarrowChannelsWithRounding) {
    BmpSpec s;
    s.bitsPerPixel = 16, s.width = 1, s.height = 1, s.compression = 3, s.masks = {0xF00, 0xF0, 0xF};
    s.pixel = [](int, int) { return 0x8F1u; }; // red 8 of 15, green 15, blue 1
    const BmpImage image = DecodeBmpFile(BuildBmp(s));
    // A 4-bit channel scales by 255 / 15 = 17, so 8 gives 136 and 1 gives 17.
    EXPECT_EQ(DecodedRgb(image, 0, 0), Rgb(136, 255, 17));
    s.compression = 0, s.masks = {};
    s.pixel = [](int, int) { return (16u << 10) | (1u << 5); }; // 5-5-5: red 16 of 31, green 1
    // 16 * 255 / 31 is about 131.6 and must round to 132; cutting off the fraction would give 131.
    // Green is about 8.2 and becomes 8.
    EXPECT_EQ(DecodedRgb(DecodeBmpFile(BuildBmp(s)), 0, 0), Rgb(132, 8, 0));
}

TEST(BmpDecode, ShortColourTableIsPaddedWithBlack) {
    BmpSpec s;
    s.bitsPerPixel = 8, s.width = 2, s.height = 1, s.colorsUsed = 3, s.palette = test::DistinctPalette(3);
    // Index 200 lies beyond the three stored colours. The file must still be accepted, with black
    // for that pixel, while index 2 is the last real entry.
    s.pixel = [](int x, int) { return x ? 200u : 2u; };
    const BmpImage image = DecodeBmpFile(BuildBmp(s));
    ASSERT_EQ(image.Palette.size(), 256u);
    EXPECT_EQ(image.Palette[2], s.palette[2]);
    EXPECT_EQ(image.Palette[200], BmpColor{});
}

// A packed DIB starts at the bitmap header without the 14-byte file header, so no stored offset
// says where the pixels begin; it follows from the header and the five palette entries.
TEST(BmpDecode, PackedDibAsInResources) {
    BmpSpec s;
    s.bitsPerPixel = 8, s.width = 3, s.height = 2, s.palette = test::DistinctPalette(5), s.colorsUsed = 5;
    s.pixel = [](int x, int y) { return std::uint32_t(x + y); };
    const BmpImage image = DecodePackedDib(test::BuildPackedDib(s));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(DecodedRgb(image, x, y), PaletteRgb(s.palette, x + y));
}

struct MalformedCase {
    const char* name;
    std::vector<std::uint8_t> file;
    // Compared as a substring, so the rest of the wording may change freely, but these words and
    // numbers have to stay in the decoder's messages.
    const char* message; // a part of the expected message
};

std::vector<MalformedCase> MalformedCases() {
    // Builds a file from a 4 by 3, 24-bit picture after change() has altered the spec. The builder
    // fits the layout to the new values, so the file is consistent apart from the one fault.
    auto with = [](auto change) {
        BmpSpec s;
        s.width = 4, s.height = 3, s.bitsPerPixel = 24;
        change(s);
        return BuildBmp(s);
    };
    // Overwrites four bytes of a finished file, low byte first, and leaves the rest alone, so the
    // header no longer agrees with the data. The four bytes must lie within the file, as there is
    // no bounds check.
    auto patched = [](std::vector<std::uint8_t> file, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return file;
    };
    const std::vector<std::uint8_t> good = with([](BmpSpec&) {});
    std::vector<std::uint8_t> truncated = good;
    // The 12-byte rows have no padding, so the missing byte is pixel data.
    truncated.pop_back();
    std::vector<std::uint8_t> noMagic = good;
    noMagic[0] = 'X';
    // The patch offsets count from the start of the file: 10 is the pixel offset, 14 the header
    // size, 18 the width, 22 the height and 46 the number of colours used. The height 0x80000000
    // has no positive counterpart in 32 bits, so it cannot simply be negated like other top-down
    // heights.
    return {
        {"empty file", {}, "too short"},
        {"no BM", noMagic, "BM"},
        {"header cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 30),
         "ends inside the bitmap header"},
        {"pixels cut", truncated, "does not fit"},
        {"unknown header size", patched(good, 14, 100), "header size 100"},
        {"zero width", with([](BmpSpec& s) { s.width = 0; }), "width 0"},
        {"negative width", patched(good, 18, static_cast<std::uint32_t>(-5)), "width -5"},
        {"zero height", patched(good, 22, 0), "height 0"},
        {"most negative height", patched(good, 22, 0x80000000u), "height"},
        {"width over the limit", patched(good, 18, 40000), "exceeds the limit"},
        {"too many pixels, tiny file", patched(patched(good, 18, 30000), 22, 30000), "pixel limit"},
        {"large picture, tiny file", patched(patched(good, 18, 8000), 22, 8000), "does not fit"},
        {"two planes", with([](BmpSpec& s) { s.planes = 2; }), "plane count 2"},
        {"2 bits per pixel", with([](BmpSpec& s) {
             s.bitsPerPixel = 2;
             s.palette = test::DistinctPalette(4);
         }),
         "2 bits"},
        {"0 bits per pixel", with([](BmpSpec& s) { s.bitsPerPixel = 0; }), "0 bits"},
        {"run-length 8", with([](BmpSpec& s) {
             s.bitsPerPixel = 8;
             s.compression = 1;
             s.palette = test::DistinctPalette(256);
         }),
         "run-length"},
        {"embedded PNG", with([](BmpSpec& s) { s.compression = 5; }), "PNG"},
        {"unknown compression", with([](BmpSpec& s) { s.compression = 99; }), "compression 99"},
        {"bit fields at 24 bits", with([](BmpSpec& s) {
             s.compression = 3;
             s.masks = {0xFF0000, 0xFF00, 0xFF};
         }),
         "16 or 32"},
        {"scattered mask", with([](BmpSpec& s) {
             s.bitsPerPixel = 16;
             s.compression = 3;
             // The red mask 0xF00F has a hole between its two groups of bits, so no single shift
             // and width describes it.
             s.masks = {0xF00F, 0x0F0, 0};
         }),
         "not contiguous"},
        {"masks cut", with([](BmpSpec& s) {
             s.bitsPerPixel = 16;
             // One pixel keeps the file short: only four bytes follow the header, fewer than the
             // twelve the three masks need. With the usual 4 by 3 size the decoder would find
             // enough bytes and take pixels for masks.
             s.width = s.height = 1;
             s.compression = 3;
         }),
         "masks"},
        {"compressed OS/2 2", with([](BmpSpec& s) {
             s.headerSize = 64;
             s.compression = 3;
             s.bitsPerPixel = 1;
             s.palette = test::DistinctPalette(2);
         }),
         "OS/2"},
        {"no colour table", with([](BmpSpec& s) { s.bitsPerPixel = 8; }), "colour table is missing"},
        {"colour table past the end",
         patched(with([](BmpSpec& s) {
                     s.bitsPerPixel = 8;
                     // Without a stored pixel offset the decoder has to rely on the colour count,
                     // which the patch then raises from 4 to 100000, far more than the file can
                     // hold.
                     s.writeOffset = false;
                     s.palette = test::DistinctPalette(4);
                     s.colorsUsed = 4;
                 }),
                 46, 100000),
         "colour table"},
        {"pixel offset inside the header", patched(good, 10, 20), "overlaps the header"},
        {"pixel offset past the end", patched(good, 10, 1000), "does not fit"},
    };
}

TEST(BmpDecode, MalformedFilesAreRejectedWithAClearMessage) {
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.name);
        // An accepted file is reported and the loop goes on with the next case. Just
        // EInvalidGraphic is caught, so an exception of another type ends the test as a failure.
        try {
            DecodeBmpFile(c.file);
            ADD_FAILURE() << "accepted";
        } catch (const EInvalidGraphic& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(BmpEncode, RoundTripsEveryDepth) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        const BmpImage image = DecodeBmpFile(BuildBmp(c.spec));
        // Compares decoded images rather than file bytes, since the encoder need not repeat the
        // header kind, row order or bit fields of the source. A 5-5-5 file, for example, is
        // already at 24 bits here and has to stay there.
        const std::vector<std::uint8_t> written = EncodeBmpFile(image);
        std::size_t used = 0;
        const BmpImage again = DecodeBmpFile(written, &used);
        EXPECT_EQ(used, written.size());
        EXPECT_EQ(again.BitsPerPixel, image.BitsPerPixel);
        EXPECT_EQ(again.Palette, image.Palette);
        // A byte-for-byte check, which also covers the fourth byte of 32-bit pixels that a
        // comparison of colours would miss.
        EXPECT_EQ(again.Pixels, image.Pixels);
    }
}

} // namespace
} // namespace veneer
