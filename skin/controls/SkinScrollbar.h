// TSkinScrollbar: the window's own scroll bars (memos, rich edits, list boxes, tree views, grids, scroll
// boxes, any window with WS_HSCROLL or WS_VSCROLL) and the size box between them, painted from the
// skin over the system's bars after every paint and every scroll message. Arrow and page clicks,
// auto-repeat and the keyboard stay the window's own; controls that ask for it get the skin's own
// thumb-dragging loop, whose thumb follows the mouse.
#pragma once

#include "skin/controls/ScrollBarLayout.h"
#include "skin/controls/SkinControl.h"

#include <array>

namespace veneer {

class TSkinScrollbar : public TSkinControl {
    VENEER_CLASS(TSkinScrollbar, TSkinControl)
public:
    explicit TSkinScrollbar(TComponent* owner);

    // The system draws its own bars again.
    void RestoreControl() override;

    ScrollPart PressedPart() const { return FPressedPart; }
    bool Dragging() const { return FDragging; }
    // A library control attached with TrackThumb: a press on a thumb runs the skin's dragging loop.
    bool TracksThumb() const { return FTrackThumb; }

protected:
    // The frame is calculated again, the bars now the skin's.
    void WindowAttached() override;
    bool BuffersControlPaint() const override { return false; }
    // The system would hot-track its own bars over the skin's; a press on a thumb starts the dragging
    // loop when the skin tracks thumbs.
    THandled WMNCMouse(TMouseAction event, WPARAM hit, POINT screen) override;
    // WM_HSCROLL and WM_VSCROLL: the pressed part from the scroll code, the window's own handling with
    // that bar left to it, and a repaint after it.
    THandled WMScroll(BarOrientation bar, int code) override;
    void Scrolled(BarOrientation bar, int code) override;
    // The bars lie outside the client area: a paint into a DC of the caller's has none to paint.
    void Painted(HDC dc) override;
    void Printed(HDC dc, LPARAM parts) override;
    // The system draws its bars again with the frame and after a size change.
    void WindowChanged(TWindowChange change) override;
    // The system's own tracking of a press on a bar ends by drawing its bar once more, after the last
    // scroll message.
    void NCMouseDone(TMouseAction event, WPARAM hit) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    struct BarState {
        SCROLLINFO Info{};
        BarMetrics Metrics;
    };

    // The bar rectangles and the size box for the window as it is now (`window` at the origin).
    ScrollBarRects CalcBarRects(const RECT& window) const;
    // This bar's thumb from the window's scroll information; kept as it is while dragging.
    void CalcThumb(const PixelRect& bar, BarOrientation orientation);
    void PaintBar(HDC dc, const PixelRect& bar, BarOrientation orientation);
    // A press on a thumb starts the dragging loop (true: consumed); anything else goes to the window.
    bool PressOnThumb(WPARAM hit, POINT screen);
    // The modal loop that drags the thumb pressed at `pressedAt` (screen) until the left button is
    // released or the capture lost.
    void TrackThumb(BarOrientation orientation, UINT scrollMessage, POINT pressedAt);
    // The window's bar styles, with the bar a scroll message is being handled for counted as present.
    void ReadStyles();

    ScrollPart FPressedPart = ScrollPart::None;
    DWORD FStyle = 0;
    DWORD FExStyle = 0;
    bool FDragging = false;
    bool FTrackThumb = false;
    // The window is handling a scroll message of that bar (set before its own handling, cleared after;
    // an exception through it leaves the flag until that bar's next scroll).
    bool FInVScroll = false;
    bool FInHScroll = false;
    std::array<BarState, 2> FBars{}; // horizontal, vertical
};

} // namespace veneer
