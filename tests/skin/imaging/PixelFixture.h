// Test pictures for the imaging tests: 32-bit surfaces filled pixel by pixel and read back exactly.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "skin/imaging/FrameBlit.h"
#include "ui/graphics/Color.h"

namespace veneer::test {

// A TColor ($00BBGGRR) as the DIB stores it ($00RRGGBB).
constexpr DWORD ToDib(TColor color) {
    return (RedOf(color) << 16) | (GreenOf(color) << 8) | BlueOf(color);
}

// An off-screen 32-bit surface whose pixels the test writes and reads as TColor.
class PixelSurface : public ScratchSurface {
public:
    PixelSurface(int width, int height) : ScratchSurface(width, height) {}
    PixelSurface(int width, int height, TColor fill) : ScratchSurface(width, height) { Fill(fill); }

    void Set(int x, int y, TColor color) { Pixels()[y * Width() + x] = ToDib(color); }
    TColor At(int x, int y) const {
        GdiFlush(); // GDI may batch drawing calls; the DIB bits are read directly
        const DWORD dib = Pixels()[y * Width() + x];
        return RGBColor((dib >> 16) & 0xFF, (dib >> 8) & 0xFF, dib & 0xFF);
    }
    void Fill(TColor color) {
        Paint([&](int, int) { return color; });
    }
    void Paint(const std::function<TColor(int x, int y)>& colorAt) {
        GdiFlush();
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                Set(x, y, colorAt(x, y));
    }
    // The first pixel that differs from `expected`, as "(x,y) got G want W", or "" when all match.
    std::string FirstMismatch(const std::function<TColor(int x, int y)>& expected) const;
};

inline std::string PixelSurface::FirstMismatch(const std::function<TColor(int x, int y)>& expected) const {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (At(x, y) != expected(x, y)) {
                char text[96];
                wsprintfA(text, "(%d,%d) got %06X want %06X", x, y, At(x, y), expected(x, y));
                return text;
            }
    return "";
}

} // namespace veneer::test
