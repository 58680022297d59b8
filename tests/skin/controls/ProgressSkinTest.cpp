// Progress bars skinned on real windows: the bar's share of the track at each position in both
// orientations, smooth and chunked; a step repaints only what it changed; without the picture the bar
// paints itself.
#include "tests/skin/controls/ControlSkinFixture.h"
#include "tests/skin/controls/TabRangeTestSkin.h"

#include "skin/controls/SkinProgress.h"
#include "ui/controls/RangeControls.h"

#include <commctrl.h>

namespace veneer::testing {
namespace {


class ProgressSkinTest : public ControlSkinTest {
protected:
    void UseSkin(TabRangeSkinOptions options) { ASSERT_TRUE(LoadTabRangeTestSkin(*FSkinData, options)); }

    // A visible bar, 200 long and 20 thick, range 0..100.
    TProgressBar* Bar(bool vertical) {
        auto* bar = new TProgressBar(FForm);
        if (vertical) bar->SetOrientation(pbVertical);
        bar->SetBounds(10, 10, vertical ? 20 : 200, vertical ? 150 : 20);
        bar->SetParent(FForm);
        bar->HandleNeeded();
        return bar;
    }
    void Skin(TProgressBar* bar) {
        auto* skin = new TSkinProgress(bar); // freed with the bar
        skin->AttachControl(*bar, {&FHost, FSkinData.get(), nullptr});
    }
};

RECT ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// A pixel of a bar by its place along the bar (from where it starts to grow) and across it.
POINT Along(HWND bar, bool vertical, int along, int across) {
    const RECT client = ClientOf(bar);
    return vertical ? POINT{across, client.bottom - 1 - along} : POINT{along, across};
}

TEST_F(ProgressSkinTest, TheBarFillsItsShareOfTheTrackInBothOrientations) {
    UseSkin({});
    for (const bool vertical : {false, true}) {
        TProgressBar* bar = Bar(vertical);
        Skin(bar);
        const RECT client = ClientOf(bar->Handle());
        const int length = vertical ? client.bottom : client.right;
        const int thickness = vertical ? client.right : client.bottom;
        const struct {
            const char* what;
            int position;
            int filled;
        } cases[] = {{"position 0: the track alone", 0, 0},
                     {"the middle", 50, length / 2},
                     {"the maximum: the whole length", 100, length},
                     {"beyond the maximum", 150, length}};
        for (const auto& c : cases) {
            SendMessageW(bar->Handle(), PBM_SETPOS, static_cast<WPARAM>(c.position), 0);
            const PaintedPixels seen(bar->Handle());
            const RECT filled = seen.BoundsOf(ProgressBarColour);
            const char* orientation = vertical ? "vertical" : "horizontal";
            if (c.filled == 0) {
                EXPECT_EQ(filled, RECT{}) << c.what << ", " << orientation;
                EXPECT_EQ(seen.At(client.right / 2, client.bottom / 2), ProgressTrackColour) << c.what;
                continue;
            }
            // Along the bar from its start, and across the whole track but the frame's key-colour edge.
            const RECT expected = vertical ? RECT{filled.left, length - c.filled, thickness, length}
                                           : RECT{0, filled.top, c.filled, thickness};
            EXPECT_EQ(filled, expected) << c.what << ", " << orientation;
            // The bar frame's key-colour edge (its top row, the left column once stood up) shows the track.
            const LONG keyEdge = vertical ? filled.left : filled.top;
            EXPECT_GT(keyEdge, 0) << c.what << ", " << orientation;
            const POINT edge = Along(bar->Handle(), vertical, c.filled / 2, 0);
            EXPECT_EQ(seen.At(edge.x, edge.y), ProgressTrackColour) << c.what << ", " << orientation;
        }
        delete bar;
    }
}

TEST_F(ProgressSkinTest, ChunksFromTheStartTheLastOneCutInBothOrientations) {
    UseSkin({.Chunked = true});
    for (const bool vertical : {false, true}) {
        TProgressBar* bar = Bar(vertical);
        Skin(bar);
        const RECT client = ClientOf(bar->Handle());
        const int length = vertical ? client.bottom : client.right;
        const int thickness = vertical ? client.right : client.bottom;
        // A bar 25 pixels long of 8-pixel chunks (7 drawn, 1 gap): four chunks, the fourth cut to one column.
        SendMessageW(bar->Handle(), PBM_SETRANGE32, 0, length);
        SendMessageW(bar->Handle(), PBM_SETPOS, 25, 0);
        const PaintedPixels seen(bar->Handle());
        const char* orientation = vertical ? "vertical" : "horizontal";
        const struct {
            int along;
            COLORREF expected;
        } samples[] = {{0, ProgressChunkColour},         {6, ProgressChunkColour},  {7, ProgressTrackColour},
                       {8, ProgressChunkColour},         {15, ProgressTrackColour}, {16, ProgressChunkColour},
                       {23, ProgressTrackColour},        {24, ProgressChunkColour}, {25, ProgressTrackColour},
                       {length - 1, ProgressTrackColour}};
        for (const auto& s : samples) {
            const POINT at = Along(bar->Handle(), vertical, s.along, thickness / 2);
            EXPECT_EQ(seen.At(at.x, at.y), s.expected) << "along " << s.along << ", " << orientation;
        }
        // The chunks keep their own thickness, centred across the track.
        const POINT outside = Along(bar->Handle(), vertical, 3, (thickness - TestChunkHeight) / 2 - 1);
        const POINT inside = Along(bar->Handle(), vertical, 3, (thickness - TestChunkHeight) / 2);
        EXPECT_EQ(seen.At(outside.x, outside.y), ProgressTrackColour) << orientation;
        EXPECT_EQ(seen.At(inside.x, inside.y), ProgressChunkColour) << orientation;
        delete bar;
    }
}

// Covers the client area with a colour the skin never paints, straight on the screen.
constexpr COLORREF Marker = RGB(1, 254, 1);
void Mark(HWND window) {
    HDC dc = GetDC(window);
    const RECT client = ClientOf(window);
    HBRUSH brush = CreateSolidBrush(Marker);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

COLORREF ScreenPixel(HWND window, POINT at) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return colour;
}

TEST_F(ProgressSkinTest, AStepRepaintsOnlyWhatItChanged) {
    const struct {
        const char* what;
        TabRangeSkinOptions options;
        COLORREF bar;
    } kinds[] = {{"chunks", {.Chunked = true}, ProgressChunkColour},
                 {"tiled bar", {.TiledBar = true}, ProgressBarColour}};
    for (const auto& kind : kinds) {
        UseSkin(kind.options);
        for (const bool vertical : {false, true}) {
            TProgressBar* bar = Bar(vertical);
            Skin(bar);
            const RECT client = ClientOf(bar->Handle());
            const int length = vertical ? client.bottom : client.right;
            const int across = (vertical ? client.right : client.bottom) / 2;
            SendMessageW(bar->Handle(), PBM_SETPOS, 40, 0);
            PumpQueued();
            const auto at = [&](int percent) {
                return Along(bar->Handle(), vertical, length * percent / 100, across);
            };
            const char* orientation = vertical ? "vertical" : "horizontal";

            Mark(bar->Handle());
            SendMessageW(bar->Handle(), PBM_SETPOS, 60, 0);
            EXPECT_EQ(ScreenPixel(bar->Handle(), at(10)), Marker) << kind.what << ", " << orientation;
            EXPECT_NE(ScreenPixel(bar->Handle(), at(55)), Marker) << kind.what << ", " << orientation;
            EXPECT_EQ(ScreenPixel(bar->Handle(), at(90)), Marker) << kind.what << ", " << orientation;
            // What was repainted is the bar's new part, exactly as a whole paint shows it.
            const PaintedPixels whole(bar->Handle());
            const POINT changed = at(55);
            EXPECT_EQ(ScreenPixel(bar->Handle(), changed), whole.At(changed.x, changed.y)) << kind.what;

            SendMessageW(bar->Handle(), PBM_SETPOS, 40, 0);
            EXPECT_EQ(ScreenPixel(bar->Handle(), at(50)), ProgressTrackColour)
                << kind.what << ", " << orientation;
            EXPECT_EQ(ScreenPixel(bar->Handle(), at(10)), Marker) << kind.what << ", " << orientation;
            delete bar;
        }
    }
}

TEST_F(ProgressSkinTest, WithoutTheProgressPictureTheBarPaintsItself) {
    UseSkin({.WithProgress = false});
    TProgressBar* bar = Bar(false);
    bar->SetPosition(30);
    const PaintedPixels before(bar->Handle());
    Skin(bar);
    const PaintedPixels after(bar->Handle());
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << ", " << y;
}

} // namespace
} // namespace veneer::testing
