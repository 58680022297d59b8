// Times the nine-slice drawing that every non-client paint does: a 754 x 30 title bar and a 16 x 458
// side border from 24-bit strips shaped like a typical skin's, a thousand calls each. Prints microseconds
// per call; asserts nothing.
#include <windows.h>

#include <cstdio>

#include "skin/imaging/NineSlice.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/TransparentBlit.h"

namespace veneer {
namespace {

constexpr int kCalls = 1000;

// A 24-bit strip (the format of nearly every skin bitmap) in distinct, unkeyed colours, so that no GDI
// fast path for uniform pictures kicks in.
void PaintStrip(TBitmap& strip, int width, int height) {
    strip.SetPixelFormat(pf24bit);
    strip.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = strip.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(x * 7 % 251);
            row[3 * x + 1] = static_cast<std::uint8_t>(y * 13 % 241);
            row[3 * x + 2] = static_cast<std::uint8_t>((x + y) % 239);
        }
    }
}

void Measure(const char* name, const auto& draw) {
    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 20; ++i) draw(); // warm up the allocator, the kept pictures and the DIB paths
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kCalls; ++i) draw();
    GdiFlush();
    QueryPerformanceCounter(&stop);
    const double us = double(stop.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart) / kCalls;
    std::printf("%-52s %9.1f us per call\n", name, us);
}

int Run() {
    // The top border: two stacked 200 x 30 frames (active, inactive) with a fixed left part of 40 and a
    // fixed right part of 120 (the caption buttons' ground); the side border: two 16 x 60 frames side by
    // side, fixed top 30 and bottom 20.
    TBitmap titleStrip, sideStrip, window;
    PaintStrip(titleStrip, 200, 60);
    PaintStrip(sideStrip, 32, 60);
    window.SetSize(800, 500); // the window DC stand-in
    const HDC dc = window.Canvas().Handle();

    const RECT titleRect{16, 0, 16 + 754, 30};
    const RECT sideRect{0, 30, 16, 30 + 458};
    const NineSliceStyle titleStretched{{40, 0, 120, 0}, 1, 2, false, true};
    const NineSliceStyle titleTiled{{40, 0, 120, 0}, 1, 2, true, true};
    const NineSliceStyle side{{0, 30, 0, 20}, 2, 2, false, false};

    std::printf("imaging_bench (%d-bit): %d calls each\n", static_cast<int>(sizeof(void*) * 8), kCalls);
    Measure("DrawNineSlice title bar 754x30, stretched centre",
            [&] { DrawNineSlice(dc, titleRect, titleStrip, titleStretched, false); });
    Measure("DrawNineSlice title bar 754x30, tiled centre",
            [&] { DrawNineSlice(dc, titleRect, titleStrip, titleTiled, false); });
    Measure("DrawNineSlice side border 16x458", [&] { DrawNineSlice(dc, sideRect, sideStrip, side, false); });
    Measure("DrawNineSlice title bar, key transparent (MaskBlt)",
            [&] { DrawNineSlice(dc, titleRect, titleStrip, titleStretched, true); });
    Measure("  the same, key by invert-mask-invert", [&] {
        ScratchPicture picture(754, 30);
        PaintNineSlice(picture.Dc(), {0, 0}, 754, 30, titleStrip, titleStretched);
        DrawTransparentBitmap(dc, titleRect, {picture.Dc(), 754, 30}, SkinKeyColor,
                              TransparentBlitMethod::InvertMaskInvert);
    });
    Measure("CreateNineSliceBitmap + BitBlt title bar", [&] {
        const auto picture = CreateNineSliceBitmap(titleRect, titleStrip, titleStretched);
        BitBlt(dc, titleRect.left, titleRect.top, 754, 30, picture->Canvas().Handle(), 0, 0, SRCCOPY);
    });
    Measure("CreateNineSliceBitmap + BitBlt side border", [&] {
        const auto picture = CreateNineSliceBitmap(sideRect, sideStrip, side);
        BitBlt(dc, sideRect.left, sideRect.top, 16, 458, picture->Canvas().Handle(), 0, 0, SRCCOPY);
    });
    return 0;
}

} // namespace
} // namespace veneer

int main() { return veneer::Run(); }
