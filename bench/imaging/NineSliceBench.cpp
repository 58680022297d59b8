// Times the nine-slice drawing that every non-client paint does: a 754 x 30 title bar and a 16 x 458
// side border from strips shaped like a typical skin's, a thousand calls each. Prints microseconds per
// call; asserts nothing.
#include <windows.h>

#include <cstdio>

#include "skin/imaging/NineSlice.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/TransparentBlit.h"

namespace veneer {
namespace {

constexpr int kCalls = 1000;

// A strip with distinct, unkeyed colours so that no GDI fast path for uniform pictures kicks in.
void PaintStrip(ScratchSurface& strip) {
    for (int y = 0; y < strip.Height(); ++y)
        for (int x = 0; x < strip.Width(); ++x)
            strip.Pixels()[y * strip.Width() + x] = RGB(x * 7 % 251, y * 13 % 241, (x + y) % 239);
}

double MicrosecondsPerCall(const char* name, const auto& draw) {
    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < 20; ++i)
        draw(); // warm up the allocator and the DIB paths
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kCalls; ++i)
        draw();
    GdiFlush();
    QueryPerformanceCounter(&stop);
    const double us = double(stop.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart) / kCalls;
    std::printf("%-44s %9.1f us per call\n", name, us);
    return us;
}

int Run() {
    // The top border: two stacked 200 x 30 frames (active, inactive), fixed left part 40 and right part
    // 120 (the caption buttons' ground); the side border: two 16 x 60 frames side by side, fixed top 30
    // and bottom 20.
    ScratchSurface titleStrip(200, 60);
    ScratchSurface sideStrip(32, 60);
    PaintStrip(titleStrip);
    PaintStrip(sideStrip);
    ScratchSurface window(800, 500); // the window DC stand-in

    const RECT titleRect{16, 0, 16 + 754, 30};
    const RECT sideRect{0, 30, 16, 30 + 458};
    const NineSliceStyle titleStretched{{40, 0, 120, 0}, 1, 2, false, true};
    const NineSliceStyle titleTiled{{40, 0, 120, 0}, 1, 2, true, true};
    const NineSliceStyle side{{0, 30, 0, 20}, 2, 2, false, false};

    std::printf("imaging_bench: %d calls each\n", kCalls);
    MicrosecondsPerCall("title bar 754x30, stretched centre", [&] {
        DrawNineSlice(window.Dc(), titleRect, StripOf(titleStrip), titleStretched, false);
    });
    MicrosecondsPerCall("title bar 754x30, tiled centre", [&] {
        DrawNineSlice(window.Dc(), titleRect, StripOf(titleStrip), titleTiled, false);
    });
    MicrosecondsPerCall("title bar 754x30, stretched, key transparent", [&] {
        DrawNineSlice(window.Dc(), titleRect, StripOf(titleStrip), titleStretched, true);
    });
    MicrosecondsPerCall("title bar 754x30, stretched, key by 3 blits", [&] {
        ScratchPicture picture(754, 30);
        PaintNineSlice(picture.Dc(), {0, 0}, 754, 30, StripOf(titleStrip), titleStretched);
        DrawTransparentBitmap(window.Dc(), titleRect, picture.Dc(), {754, 30}, SkinKeyColor,
                              TransparentBlitMethod::InvertMaskInvert);
    });
    MicrosecondsPerCall("side border 16x458",
                        [&] { DrawNineSlice(window.Dc(), sideRect, StripOf(sideStrip), side, false); });
    return 0;
}

} // namespace
} // namespace veneer

int main() {
    return veneer::Run();
}
