// Builds BMP files byte by byte for the tests, independently of the encoder under test: any header
// kind, depth, row order, colour table and bit-field masks, with a pixel function for the content.
#pragma once

#include "ui/graphics/BmpCodec.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace veneer::test {

struct BmpLayout {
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
inline std::vector<std::uint8_t> BuildPackedDib(const BmpLayout& layout) {
    std::vector<std::uint8_t> out;
    Put(out, layout.headerSize, 4);
    if (layout.headerSize == 12) {
        Put(out, layout.width, 2);
        Put(out, layout.height, 2);
        Put(out, layout.planes, 2);
        Put(out, layout.bitsPerPixel, 2);
    } else {
        Put(out, layout.width, 4);
        Put(out, static_cast<std::uint32_t>(layout.topDown ? -layout.height : layout.height), 4);
        Put(out, layout.planes, 2);
        Put(out, layout.bitsPerPixel, 2);
        std::vector<std::uint32_t> rest = {layout.compression, 0, 2835, 2835, layout.colorsUsed, 0};
        if (layout.headerSize >= 52)
            for (std::size_t i = 0; i < 4; ++i)
                rest.push_back(i < layout.masks.size() ? layout.masks[i] : 0);
        for (std::uint32_t value : rest)
            if (out.size() + 4 <= static_cast<std::size_t>(layout.headerSize)) Put(out, value, 4);
        while (out.size() < static_cast<std::size_t>(layout.headerSize))
            out.push_back(0);
        if (layout.headerSize == 40)
            for (std::uint32_t mask : layout.masks)
                Put(out, mask, 4);
    }
    for (const BmpColor& c : layout.palette) {
        out.insert(out.end(), {c.Blue, c.Green, c.Red});
        if (layout.headerSize != 12) out.push_back(0);
    }
    out.insert(out.end(), layout.gapBeforePixels, 0xEE);
    const std::size_t stride = BmpImage::BmpStride(layout.width, layout.bitsPerPixel);
    for (int row = 0; row < layout.height; ++row) {
        const int y = layout.topDown ? row : layout.height - 1 - row;
        std::vector<std::uint8_t> line(stride, 0);
        for (int x = 0; x < layout.width && layout.bitsPerPixel > 0; ++x) {
            const std::uint32_t value = layout.pixel(x, y);
            if (layout.bitsPerPixel < 8) {
                const int bit = x * layout.bitsPerPixel;
                line[bit / 8] |= static_cast<std::uint8_t>(value << (8 - layout.bitsPerPixel - bit % 8));
            } else {
                for (int b = 0; b < layout.bitsPerPixel / 8; ++b)
                    line[x * (layout.bitsPerPixel / 8) + b] = static_cast<std::uint8_t>(value >> (8 * b));
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

inline std::vector<std::uint8_t> BuildBmp(const BmpLayout& layout) {
    const std::vector<std::uint8_t> dib = BuildPackedDib(layout);
    const std::size_t masksAfter = layout.headerSize == 40 ? layout.masks.size() * 4 : 0;
    const std::size_t entry = layout.headerSize == 12 ? 3 : 4;
    const std::size_t offset =
        14 + layout.headerSize + masksAfter + layout.palette.size() * entry + layout.gapBeforePixels;
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put(out, static_cast<std::uint32_t>(14 + dib.size()), 4);
    Put(out, 0, 4);
    Put(out, layout.writeOffset ? static_cast<std::uint32_t>(offset) : 0, 4);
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
