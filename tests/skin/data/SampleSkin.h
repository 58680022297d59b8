// A generated skin for tests and benchmarks: a skin.ini and the bitmaps it names, drawn like skin
// art (frame strips with gradients, bevels, key-colour corners, a little dither), about 711 KB.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace veneer::testkit {

struct TSampleFile {
    String Name;
    std::vector<std::uint8_t> Data;
};

// A BMP file (24 or 32 bits per pixel, bottom-up) with the colour pixel(x, y) as $00RRGGBB.
std::vector<std::uint8_t> MakeBitmap(int width, int height, int bitsPerPixel,
                                     const std::function<std::uint32_t(int x, int y)>& pixel);

// The bitmaps first, in the order the INI names them, then "skin.ini".
std::vector<TSampleFile> MakeSampleSkin();

} // namespace veneer::testkit
