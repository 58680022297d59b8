// Builds BMP files byte by byte for the tests, independently of the encoder under test: any header
// kind, depth, row order, colour table and bit-field masks, with a pixel function for the content.
#pragma once

#include "ui/graphics/BmpCodec.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace veneer::test {

struct BmpSpec {
    int headerSize = 40; // 12 (OS/2 1), 16..64 (OS/2 2), 40, 52, 56, 108, 124
    int width = 4;
    int height = 3;
    bool topDown = false;
    int bitsPerPixel = 24;
    int planes = 1;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> masks; // inside the header (52+) or right after a 40-byte one
    std::vector<BmpColor> palette;    // written as 3-byte entries for a 12-byte header
    std::uint32_t colorsUsed = 0;
    std::uint32_t gapBeforePixels = 0; // bytes between the colour table and the pixels
    bool writeOffset = true;           // false: the file header's pixel offset stays 0
    std::function<std::uint32_t(int x, int y)> pixel = [](int, int) { return 0u; }; // raw value
};

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The bitmap header, masks, colour table and pixels (a packed DIB).
inline std::vector<std::uint8_t> BuildPackedDib(const BmpSpec& spec) {
    std::vector<std::uint8_t> out;
    Put(out, spec.headerSize, 4);
    if (spec.headerSize == 12) {
        Put(out, spec.width, 2);
        Put(out, spec.height, 2);
        Put(out, spec.planes, 2);
        Put(out, spec.bitsPerPixel, 2);
    } else {
        Put(out, spec.width, 4);
        Put(out, static_cast<std::uint32_t>(spec.topDown ? -spec.height : spec.height), 4);
        Put(out, spec.planes, 2);
        Put(out, spec.bitsPerPixel, 2);
        std::vector<std::uint32_t> rest = {spec.compression, 0, 2835, 2835, spec.colorsUsed, 0};
        if (spec.headerSize >= 52)
            for (std::size_t i = 0; i < 4; ++i)
                rest.push_back(i < spec.masks.size() ? spec.masks[i] : 0);
        for (std::uint32_t value : rest)
            if (out.size() + 4 <= static_cast<std::size_t>(spec.headerSize)) Put(out, value, 4);
        while (out.size() < static_cast<std::size_t>(spec.headerSize))
            out.push_back(0);
        if (spec.headerSize == 40)
            for (std::uint32_t mask : spec.masks)
                Put(out, mask, 4);
    }
    for (const BmpColor& c : spec.palette) {
        out.insert(out.end(), {c.Blue, c.Green, c.Red});
        if (spec.headerSize != 12) out.push_back(0);
    }
    out.insert(out.end(), spec.gapBeforePixels, 0xEE);
    const std::size_t stride = BmpImage::BmpStride(spec.width, spec.bitsPerPixel);
    for (int row = 0; row < spec.height; ++row) {
        const int y = spec.topDown ? row : spec.height - 1 - row;
        std::vector<std::uint8_t> line(stride, 0);
        for (int x = 0; x < spec.width && spec.bitsPerPixel > 0; ++x) {
            const std::uint32_t value = spec.pixel(x, y);
            if (spec.bitsPerPixel < 8) {
                const int bit = x * spec.bitsPerPixel;
                line[bit / 8] |= static_cast<std::uint8_t>(value << (8 - spec.bitsPerPixel - bit % 8));
            } else {
                for (int b = 0; b < spec.bitsPerPixel / 8; ++b)
                    line[x * (spec.bitsPerPixel / 8) + b] = static_cast<std::uint8_t>(value >> (8 * b));
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

inline std::vector<std::uint8_t> BuildBmp(const BmpSpec& spec) {
    const std::vector<std::uint8_t> dib = BuildPackedDib(spec);
    const std::size_t masksAfter = spec.headerSize == 40 ? spec.masks.size() * 4 : 0;
    const std::size_t entry = spec.headerSize == 12 ? 3 : 4;
    const std::size_t offset =
        14 + spec.headerSize + masksAfter + spec.palette.size() * entry + spec.gapBeforePixels;
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put(out, static_cast<std::uint32_t>(14 + dib.size()), 4);
    Put(out, 0, 4);
    Put(out, spec.writeOffset ? static_cast<std::uint32_t>(offset) : 0, 4);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

// A grey-free palette of `count` distinct colours.
inline std::vector<BmpColor> DistinctPalette(int count) {
    std::vector<BmpColor> palette;
    for (int i = 0; i < count; ++i)
        palette.push_back(BmpColor{static_cast<std::uint8_t>(i * 7 + 1), static_cast<std::uint8_t>(255 - i),
                                   static_cast<std::uint8_t>(i * 3 + 100), 0});
    return palette;
}

// The colour of a decoded pixel as $RRGGBB (indexed pictures through their palette).
inline std::uint32_t DecodedRgb(const BmpImage& image, int x, int y) {
    const std::uint8_t* row = image.Row(y);
    auto rgb = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; };
    switch (image.BitsPerPixel) {
    case 1:
    case 4:
    case 8: {
        const int bit = x * image.BitsPerPixel;
        const int index =
            (row[bit / 8] >> (8 - image.BitsPerPixel - bit % 8)) & ((1 << image.BitsPerPixel) - 1);
        const BmpColor& c = image.Palette.at(index);
        return rgb(c.Red, c.Green, c.Blue);
    }
    case 16: {
        const std::uint32_t v = row[x * 2] | (row[x * 2 + 1] << 8);
        return rgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
    }
    case 24: return rgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    default: return rgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
}

} // namespace veneer::test
