// BMP decoding and encoding. Every size read from the input is checked against the input before it
// is used, and the pixel data must lie inside the input, so no allocation exceeds what the file holds
// (times 1.5 for 16-bit pictures widened to 24 bits).
#include "ui/graphics/BmpCodec.h"

#include "ui/graphics/GraphicErrors.h"
#include "ui/graphics/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace veneer {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw EInvalidGraphic("Invalid BMP: " + what);
}

using little_endian::Read16;
using little_endian::Read32;

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(Read32(bytes, at));
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;  // the old OS/2 header
constexpr std::size_t kInfoHeaderSize = 40;  // Windows 3 header, the base of the later ones
constexpr std::size_t kOs2V2HeaderSize = 64; // OS/2 2 header: the Windows 3 fields, then its own

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kJpeg = 4,
    kPng = 5,
    kAlphaBitFields = 6
};

// One channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Splits the mask into position and width and rejects gaps. 0x07E0 gives shift 5 and 6 bits,
    // and shifted down it is 0x3F with six trailing ones. 0x0505 has 4 bits set but only one
    // trailing one, so it fails.
    explicit Channel(std::uint32_t m) : mask(m) {
        // A zero mask means the channel is absent; Extract then returns 0 for it.
        if (!mask) return;
        shift = std::countr_zero(mask);
        bits = std::popcount(mask);
        if (std::countr_one(mask >> shift) != bits) Fail("bit-field mask is not contiguous");
    }
    // The channel scaled to 0..255.
    std::uint8_t Extract(std::uint32_t pixel) const {
        if (!bits) return 0;
        const std::uint32_t value = (pixel & mask) >> shift;
        // Wide channels keep their top 8 bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
        if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
        const std::uint32_t top = (1u << bits) - 1;
        // Adding half the divisor rounds to nearest. With 5 bits, 31 becomes 7920 / 31 = 255 and
        // 16 becomes 4095 / 31 = 132, so full intensity stays full.
        return static_cast<std::uint8_t>((value * 255 + top / 2) / top);
    }
};

// Everything the headers say, read and checked.
struct Header {
    std::size_t size = 0;
    int width = 0;
    int height = 0; // always positive; topDown tells the row order
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    bool core = false;                     // colour table of 3-byte entries
    std::uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    std::size_t masksAfterHeader = 0;      // bytes of masks that follow a 40-byte header
};

// Reads the size field first, since it decides which layout follows, and checks that the whole
// header is present before reading further. What it returns has positive, limited dimensions, a
// supported depth and, for 16 and 32 bits, its colour masks filled in.
Header ReadHeader(std::span<const std::uint8_t> dib) {
    if (dib.size() < 4) Fail("the file ends inside the bitmap header");
    Header header;
    header.size = Read32(dib, 0);
    const std::size_t size = header.size;
    const bool windowsHeader =
        size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
    // The range includes the Windows sizes 40, 52 and 56, so these are taken out; what remains is
    // read as OS/2 2.
    const bool os2Header = size >= 16 && size <= kOs2V2HeaderSize && !windowsHeader;
    if (size != kCoreHeaderSize && !windowsHeader && !os2Header)
        Fail("unknown header size " + std::to_string(size));
    if (dib.size() < size) Fail("the file ends inside the bitmap header");
    int planes = 0;
    if (size == kCoreHeaderSize) {
        header.core = true;
        // These fields are unsigned 16-bit here, so they cannot be negative, but they can be zero;
        // the shared check further down catches that.
        header.width = Read16(dib, 4);
        header.height = Read16(dib, 6);
        planes = Read16(dib, 8);
        header.bitsPerPixel = Read16(dib, 10);
    } else {
        // OS/2 2 headers may be cut after 16 bytes; the missing fields are zero.
        const std::int32_t width = ReadI32(dib, 4);
        const std::int32_t height = ReadI32(dib, 8);
        planes = Read16(dib, 12);
        header.bitsPerPixel = Read16(dib, 14);
        // A header cut short keeps the defaults: uncompressed, and a colour count of 0, which
        // DecodeDib takes as a full table.
        if (size >= 20) header.compression = Read32(dib, 16);
        if (size >= 36) header.colorsUsed = Read32(dib, 32);
        if (width <= 0) Fail("width " + std::to_string(width) + " is not positive");
        // INT32_MIN is refused because its negation below does not fit in 32 bits.
        if (height == 0 || height == INT32_MIN) Fail("height " + std::to_string(height) + " is invalid");
        header.width = width;
        header.topDown = height < 0;
        header.height = height < 0 ? -height : height;
        // An OS/2 2 header numbers its compressions differently; only its uncompressed form is read.
        if (os2Header && header.compression != kRgb) Fail("compressed OS/2 bitmaps are not supported");
    }
    if (planes != 1) Fail("plane count " + std::to_string(planes) + " is not 1");
    if (header.width <= 0 || header.height <= 0) Fail("the picture is empty");
    if (header.width > kMaxBmpDimension || header.height > kMaxBmpDimension)
        Fail("size " + std::to_string(header.width) + " x " + std::to_string(header.height) +
             " exceeds the limit of " + std::to_string(kMaxBmpDimension));
    // Widened before multiplying, so the product cannot overflow an int.
    if (std::uint64_t(header.width) * std::uint64_t(header.height) > kMaxBmpPixels)
        Fail("size " + std::to_string(header.width) + " x " + std::to_string(header.height) +
             " exceeds the pixel limit");

    const int bits = header.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Fail(std::to_string(bits) + " bits per pixel is not supported");
    switch (header.compression) {
    case kRgb: break;
    case kBitFields:
    case kAlphaBitFields:
        if (bits != 16 && bits != 32)
            Fail("bit fields need 16 or 32 bits per pixel, not " + std::to_string(bits));
        break;
    case kRle8:
    case kRle4: Fail("run-length compressed bitmaps are not supported");
    case kJpeg:
    case kPng: Fail("embedded JPEG or PNG data is not supported");
    default: Fail("unknown compression " + std::to_string(header.compression));
    }

    if (header.compression == kBitFields || header.compression == kAlphaBitFields) {
        const int count = header.compression == kAlphaBitFields ? 4 : 3;
        // The masks start at offset 40 in both cases: directly behind a 40-byte header, or inside
        // a longer one. Only in the first case do they push the colour table back, by 12 or 16
        // bytes.
        std::size_t at = kInfoHeaderSize;
        if (size == kInfoHeaderSize) {
            header.masksAfterHeader = std::size_t(count) * 4;
            if (dib.size() < at + header.masksAfterHeader) Fail("the file ends inside the bit-field masks");
        } else if (size < kInfoHeaderSize + std::size_t(count) * 4) {
            // Four masks need 40 + 16 = 56 bytes, so a 52-byte header passes with three masks but
            // not with four.
            Fail("the header is too short for its bit-field masks");
        }
        for (int i = 0; i < count; ++i)
            header.masks[i] = Read32(dib, at + 4 * i);
        // A version 3 or later header carries the alpha mask even for BI_BITFIELDS.
        if (count == 3 && size >= 56) header.masks[3] = Read32(dib, at + 12);
    } else if (header.bitsPerPixel == 16) {
        // Uncompressed 16-bit pixels are 5-5-5 with the top bit unused. Without an explicit mask,
        // alpha stays 0.
        header.masks[0] = 0x7C00, header.masks[1] = 0x03E0, header.masks[2] = 0x001F;
    } else if (header.bitsPerPixel == 32) {
        header.masks[0] = 0xFF0000, header.masks[1] = 0xFF00, header.masks[2] = 0xFF;
    }
    return header;
}

// Converts the rows of a bit-field picture (16 or 32 bits) into `image`, which is 16 bits when the
// masks are 5-6-5, else 24 or 32 bits.
void ConvertBitFields(const Header& header, const std::uint8_t* source, std::size_t sourceStride,
                      BmpImage& image) {
    // Building the channels checks the masks, so a mask with gaps fails before a row is converted.
    const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]), alpha(header.masks[3]);
    const int bytes = header.bitsPerPixel / 8;
    for (int y = 0; y < image.Height; ++y) {
        // The image stores its top row first, while a bottom-up file starts with the lowest: with
        // height 4, row 0 comes from source row 3.
        const int sourceRow = header.topDown ? y : image.Height - 1 - y;
        const std::uint8_t* in = source + sourceStride * std::size_t(sourceRow);
        std::uint8_t* out = image.Row(y);
        for (int x = 0; x < image.Width; ++x) {
            std::uint32_t pixel = 0;
            // Joining single bytes, lowest first, gives the file's little-endian value without
            // needing the input to be aligned.
            for (int b = 0; b < bytes; ++b)
                pixel |= std::uint32_t{in[x * bytes + b]} << (8 * b);
            std::uint8_t* o = out + std::size_t(x) * (image.BitsPerPixel / 8);
            // DecodeDib passes an image of 24 or 32 bits, so these three bytes fit in either; the
            // fourth exists only with 32.
            o[0] = blue.Extract(pixel);
            o[1] = green.Extract(pixel);
            o[2] = red.Extract(pixel);
            if (image.BitsPerPixel == 32) o[3] = alpha.Extract(pixel);
        }
    }
}

// `dib` starts at the bitmap header. `pixelOffset` is where the file header says the pixels start,
// relative to `dib` (0: right after the colour table).
BmpImage DecodeDib(std::span<const std::uint8_t> dib, std::size_t pixelOffset, std::size_t* bytesUsed) {
    // Works in the order of the data: header, colour table, pixels. Each part is checked against
    // the input before it is used, and the image's pixel buffer is allocated only once the pixel
    // data is known to fit.
    const Header header = ReadHeader(dib);
    const std::size_t tableStart = header.size + header.masksAfterHeader;
    const std::size_t entrySize = header.core ? 3 : 4;
    const bool indexed = header.bitsPerPixel <= 8;
    const std::size_t fullTable = indexed ? std::size_t{1} << header.bitsPerPixel : 0;

    // The colour table: as many entries as the header says (all for 0), cut at the pixel data.
    std::size_t entries = header.colorsUsed ? header.colorsUsed : fullTable;
    if (header.core) entries = fullTable;
    if (pixelOffset) {
        if (pixelOffset < tableStart) Fail("the pixel data overlaps the header");
        // The stated pixel start wins over the colour count: with a 40-byte header and an offset
        // of 104, (104 - 40) / 4 leaves 16 entries even if the header claims 256.
        entries = std::min<std::size_t>(entries, (pixelOffset - tableStart) / entrySize);
    }
    // Computed in 64 bits, because a colour count close to the 32-bit maximum times 4 could wrap
    // where size_t is 32 bits. The plain sum below relies on this check.
    if (std::uint64_t(tableStart) + std::uint64_t(entries) * entrySize > dib.size())
        Fail("the colour table does not fit in the file");
    if (!pixelOffset) pixelOffset = tableStart + entries * entrySize;
    // This happens when the pixels start right behind the header, which leaves no room for a
    // single entry.
    if (indexed && entries == 0) Fail("the colour table is missing");

    const std::size_t stride = BmpImage::BmpStride(header.width, header.bitsPerPixel);
    const std::uint64_t dataSize = std::uint64_t(stride) * std::uint64_t(header.height);
    // The first test must come first: it keeps the subtraction in the second from going below
    // zero.
    if (pixelOffset > dib.size() || dataSize > dib.size() - pixelOffset)
        Fail("the pixel data (" + std::to_string(dataSize) + " bytes) does not fit in the file");
    // Counted from the bitmap header; DecodeBmpFile adds its own header's length.
    if (bytesUsed) *bytesUsed = pixelOffset + std::size_t(dataSize);
    const std::uint8_t* pixels = dib.data() + pixelOffset;

    BmpImage image;
    image.Width = header.width;
    image.Height = header.height;
    if (indexed) {
        image.BitsPerPixel = header.bitsPerPixel;
        // The table gets its full size even when the file has fewer entries, so each index that a
        // pixel can hold has a colour. Entries beyond the full size are skipped.
        image.Palette.resize(fullTable);
        for (std::size_t i = 0; i < std::min(entries, fullTable); ++i) {
            const std::uint8_t* e = dib.data() + tableStart + i * entrySize;
            image.Palette[i] = BmpColor{e[0], e[1], e[2], 0};
        }
    } else if (header.bitsPerPixel == 24) {
        image.BitsPerPixel = 24;
    } else {
        // A 16-bit image is 5-6-5 in this codec, so such rows are copied unchanged. Other 16-bit
        // layouts, including the 5-5-5 default, are widened to 24 bits.
        const bool standard16 = header.bitsPerPixel == 16 && header.masks[0] == 0xF800 &&
                                header.masks[1] == 0x07E0 && header.masks[2] == 0x001F &&
                                header.masks[3] == 0;
        // Uncompressed 32-bit rows already have the image's byte order. Bit-field ones are
        // converted even if their masks happen to match.
        const bool standard32 = header.bitsPerPixel == 32 && header.compression == kRgb;
        image.BitsPerPixel = header.bitsPerPixel == 32 ? 32 : (standard16 ? 16 : 24);
        if (!standard16 && !standard32) {
            // The image's own stride is needed here, as widening changes it: three 16-bit pixels
            // take 8 bytes with padding, three 24-bit pixels take 12.
            image.Pixels.resize(image.Stride() * std::size_t(image.Height));
            ConvertBitFields(header, pixels, stride, image);
            return image;
        }
    }
    // From here on the image has the depth of the file, so one stride serves both and rows are
    // copied with their padding.
    image.Pixels.resize(stride * std::size_t(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        const int sourceRow = header.topDown ? y : image.Height - 1 - y;
        std::memcpy(image.Row(y), pixels + stride * std::size_t(sourceRow), stride);
    }
    return image;
}

} // namespace

BmpImage DecodeBmpFile(std::span<const std::uint8_t> file, std::size_t* bytesUsed) {
    if (file.size() < kFileHeaderSize) Fail("the file is too short for a file header");
    if (file[0] != 'B' || file[1] != 'M') Fail("the file does not start with \"BM\"");
    const std::uint32_t offset = Read32(file, 10);
    // Zero is let through and means that the pixels follow the colour table directly. Smaller
    // non-zero values would make the subtraction below wrap.
    if (offset != 0 && offset < kFileHeaderSize) Fail("the pixel data overlaps the header");
    std::size_t used = 0;
    BmpImage image = DecodeDib(file.subspan(kFileHeaderSize), offset ? offset - kFileHeaderSize : 0, &used);
    if (bytesUsed) *bytesUsed = kFileHeaderSize + used;
    return image;
}

BmpImage DecodePackedDib(std::span<const std::uint8_t> dib) {
    return DecodeDib(dib, 0, nullptr);
}

// Returns 2 entries for 1 bit and 16 for 4 bits. Other depths get 256: the 16 basic colours, a 6 x
// 6 x 6 colour cube (216) and 24 greys.
std::vector<BmpColor> DefaultPalette(int bitsPerPixel) {
    auto bgr = [](std::uint32_t rgb) {
        return BmpColor{std::uint8_t(rgb & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb >> 16),
                        0};
    };
    if (bitsPerPixel == 1) return {bgr(0x000000), bgr(0xFFFFFF)};
    std::vector<BmpColor> palette;
    for (std::uint32_t rgb :
         {0x000000u, 0x800000u, 0x008000u, 0x808000u, 0x000080u, 0x800080u, 0x008080u, 0xC0C0C0u, 0x808080u,
          0xFF0000u, 0x00FF00u, 0xFFFF00u, 0x0000FFu, 0xFF00FFu, 0x00FFFFu, 0xFFFFFFu})
        palette.push_back(bgr(rgb));
    if (bitsPerPixel == 4) return palette;
    // Blue changes fastest, so a cube colour sits at 16 + 36r + 6g + b; pure red (5, 0, 0) is
    // entry 196. Steps of 51 reach exactly 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back(
                    BmpColor{std::uint8_t(b * 51), std::uint8_t(g * 51), std::uint8_t(r * 51), 0});
    for (int i = 0; palette.size() < 256; ++i) {
        // The 24 greys run from 8 to 238 in steps of 10; black and white are already in the table.
        const auto grey = static_cast<std::uint8_t>(8 + i * 10);
        palette.push_back(BmpColor{grey, grey, grey, 0});
    }
    return palette;
}

// Writes file header, 40-byte header, masks or colour table, then the rows, the layout
// DecodeBmpFile reads. Fields are appended in sequence, so the order of the calls below is the
// file format.
std::vector<std::uint8_t> EncodeBmpFile(const BmpImage& image) {
    const bool indexed = image.BitsPerPixel <= 8;
    const std::size_t paletteBytes = indexed ? image.Palette.size() * 4 : 0;
    // Only 16-bit pictures need masks, since uncompressed 16-bit data would be read as 5-5-5.
    const std::size_t maskBytes = image.BitsPerPixel == 16 ? 12 : 0;
    // This sum is also the pixel offset in the file header: 14 + 40 + 1024 = 1078 for 256 colours,
    // 14 + 40 + 12 = 66 for 16 bits.
    const std::size_t headers = kFileHeaderSize + kInfoHeaderSize + maskBytes + paletteBytes;
    const std::size_t stride = image.Stride();
    const std::size_t dataSize = stride * std::size_t(image.Height);

    std::vector<std::uint8_t> out;
    out.reserve(headers + dataSize);
    auto put16 = [&out](std::uint32_t value) { little_endian::Append(out, value, 2); };
    auto put32 = [&out](std::uint32_t value) { little_endian::Append(out, value, 4); };
    out.push_back('B');
    out.push_back('M');
    put32(static_cast<std::uint32_t>(headers + dataSize));
    put32(0);
    put32(static_cast<std::uint32_t>(headers));
    put32(kInfoHeaderSize);
    put32(static_cast<std::uint32_t>(image.Width));
    put32(static_cast<std::uint32_t>(image.Height)); // positive: bottom-up rows
    put16(1);
    put16(static_cast<std::uint32_t>(image.BitsPerPixel));
    put32(maskBytes ? kBitFields : kRgb);
    put32(static_cast<std::uint32_t>(dataSize));
    put32(0);
    put32(0);
    // The actual table length is stored, so a table shorter than the full size is read back
    // correctly.
    put32(indexed ? static_cast<std::uint32_t>(image.Palette.size()) : 0);
    put32(0);
    if (maskBytes) {
        put32(0xF800);
        put32(0x07E0);
        put32(0x001F);
    }
    if (indexed)
        for (const BmpColor& c : image.Palette)
            out.insert(out.end(), {c.Blue, c.Green, c.Red, 0});
    // The last row goes first, to agree with the positive height written above.
    for (int y = image.Height - 1; y >= 0; --y)
        out.insert(out.end(), image.Row(y), image.Row(y) + stride);
    return out;
}

} // namespace veneer
