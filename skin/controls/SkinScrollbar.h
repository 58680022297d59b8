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

    // Attaches to a library control through its WindowProc and has its frame calculated again. With
    // `trackThumb` a press on a thumb runs the skin's dragging loop. A second call does nothing.
    virtual void AttachScrollControl(TWinControl& control, TSkinData* skinData, bool trackThumb,
                                     TControlSkinHost* form, TCanvas* canvas);
    // A raw window, subclassed through its window procedure, without thumb tracking.
    void AttachHandle(HWND handle, TSkinData* skinData, TControlSkinHost* form, TCanvas* canvas) override;
    // The system draws its own bars again.
    void RestoreControl() override;

    ScrollPart PressedPart() const { return FPressedPart; }
    bool Dragging() const { return FDragging; }
    bool TracksThumb() const { return FTrackThumb; }

protected:
    bool BeforeDefault(TMessage& message) override;
    void AfterDefault(TMessage& message) override;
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
    // WM_HSCROLL and WM_VSCROLL: the pressed part from the scroll code, the window's own handling, and a
    // repaint after it.
    void WMScroll(TMessage& message, BarOrientation orientation);
    // A press on a thumb starts the dragging loop (true: consumed); anything else goes to the window.
    bool WMNCLButtonDown(TMessage& message);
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
    bool FInVScroll = false;
    bool FInHScroll = false;
    std::array<BarState, 2> FBars{}; // horizontal, vertical
};

} // namespace veneer
