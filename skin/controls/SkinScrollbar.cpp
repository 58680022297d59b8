#include "skin/controls/SkinScrollbar.h"

#include "skin/controls/ControlSkinHost.h"
#include "skin/controls/ScrollBarPainter.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TSkinScrollbar) {}

namespace {

constexpr UINT ScrollInfoMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
constexpr UINT RecalculateFrame =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED;

int BarOf(BarOrientation orientation) {
    return orientation == BarOrientation::Horizontal ? SB_HORZ : SB_VERT;
}

} // namespace

TSkinScrollbar::TSkinScrollbar(TComponent* owner) : TSkinControl(owner) {
    for (BarState& bar : FBars)
        bar.Info.cbSize = sizeof(SCROLLINFO);
}

void TSkinScrollbar::WindowAttached() {
    FDragging = FInVScroll = FInHScroll = false;
    // A raw window is not the library's: its thumbs stay the system's to drag.
    FTrackThumb = Attachment().TrackThumb && Control();
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, RecalculateFrame);
}

void TSkinScrollbar::RestoreControl() {
    TSkinControl::RestoreControl();
    // The system's bars come back with the next frame paint, which comes after the skin is gone.
    if (Handle() && IsWindow(Handle()) && SkinState() != TControlSkinState::WindowGone)
        RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

TSkinControl::THandled TSkinScrollbar::WMNCMouse(TMouseAction event, WPARAM hit, POINT screen) {
    switch (event) {
    case TMouseAction::Move:
        if (hit == HTHSCROLL || hit == HTVSCROLL) return 0;
        return std::nullopt;
    case TMouseAction::LeftDown:
        if (PressOnThumb(hit, screen)) return 0;
        return std::nullopt;
    default: return std::nullopt;
    }
}

TSkinControl::THandled TSkinScrollbar::WMScroll(BarOrientation bar, int code) {
    FPressedPart = PressedByScrollCode(bar, code);
    (bar == BarOrientation::Horizontal ? FInHScroll : FInVScroll) = true;
    return std::nullopt;
}

void TSkinScrollbar::Scrolled(BarOrientation bar, int) {
    (bar == BarOrientation::Horizontal ? FInHScroll : FInVScroll) = false;
    PaintControl(nullptr);
}

void TSkinScrollbar::Painted(HDC dc) {
    if (!dc) PaintControl(nullptr);
}

void TSkinScrollbar::Printed(HDC dc, LPARAM parts) {
    if (dc && (parts & PRF_NONCLIENT)) PaintControl(dc);
}

void TSkinScrollbar::WindowChanged(TWindowChange change) {
    if (change == TWindowChange::FramePainted || change == TWindowChange::Resized)
        PaintControl(nullptr);
    else
        TSkinControl::WindowChanged(change);
}

void TSkinScrollbar::NCMouseDone(TMouseAction event, WPARAM) {
    if (event == TMouseAction::LeftDown || event == TMouseAction::LeftDoubleClick) PaintControl(nullptr);
}

void TSkinScrollbar::ReadStyles() {
    FStyle = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE));
    FExStyle = static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    if (FInVScroll) FStyle |= WS_VSCROLL;
    if (FInHScroll) FStyle |= WS_HSCROLL;
}

ScrollBarRects TSkinScrollbar::CalcBarRects(const RECT& window) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return LayOutScrollBars({window.right - window.left, window.bottom - window.top, client.right,
                             client.bottom, GetSystemMetrics(SM_CXHSCROLL), (FStyle & WS_HSCROLL) != 0,
                             (FStyle & WS_VSCROLL) != 0, (FExStyle & WS_EX_LEFTSCROLLBAR) != 0});
}

void TSkinScrollbar::DrawSkin(HDC dc, const RECT& rect) {
    if (!SkinData() || !SkinPaintsScrollBars(*SkinData())) return;
    ReadStyles();
    if (!(FStyle & (WS_HSCROLL | WS_VSCROLL))) return;
    const ScrollBarRects bars = CalcBarRects(rect);
    if (bars.Horizontal.HasArea()) PaintBar(dc, bars.Horizontal, BarOrientation::Horizontal);
    if (bars.Vertical.HasArea()) PaintBar(dc, bars.Vertical, BarOrientation::Vertical);
    if (bars.SizeBox.HasArea()) FillFace(dc, ToRECT(bars.SizeBox));
}

void TSkinScrollbar::PaintBar(HDC dc, const PixelRect& bar, BarOrientation orientation) {
    // The window's own handling of a scroll message is still drawing this bar; the skin paints after it.
    if (orientation == BarOrientation::Horizontal ? FInHScroll : FInVScroll) return;
    CalcThumb(bar, orientation);
    PaintScrollBar(dc, bar, orientation, FBars[static_cast<int>(orientation)].Metrics, FPressedPart,
                   *SkinData());
}

void TSkinScrollbar::CalcThumb(const PixelRect& bar, BarOrientation orientation) {
    if (FDragging) return; // the dragging loop places the thumb
    BarState& state = FBars[static_cast<int>(orientation)];
    const int arrow = GetSystemMetrics(SM_CXHSCROLL);
    const int length = orientation == BarOrientation::Horizontal ? bar.Width() : bar.Height();
    // The arrows and the track follow the bar even when the range keeps the last thumb.
    state.Metrics.ArrowSize = arrow;
    state.Metrics.TrackLength = length - 2 * arrow;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = ScrollInfoMask;
    if (!GetScrollInfo(Handle(), BarOf(orientation), &info)) return;
    const bool consumerSystem = (GetVersion() & 0x80000000u) != 0;
    if (!CalcBarThumb({info.nMin, info.nMax, info.nPage, info.nPos}, length, arrow,
                      MinimumThumb(arrow, consumerSystem), GetSystemMetrics(SM_CXHTHUMB), state.Metrics)) {
        // An empty range has nothing to drag: the system shows its bar without a thumb, and so does the
        // skin rather than the thumb of a range the window no longer has.
        state.Metrics.ThumbSize = state.Metrics.ThumbPos = 0;
        return;
    }
    state.Info = info;
}

bool TSkinScrollbar::PressOnThumb(WPARAM hit, POINT screen) {
    if (!FTrackThumb || (hit != HTHSCROLL && hit != HTVSCROLL)) return false;
    const BarOrientation orientation =
        hit == HTHSCROLL ? BarOrientation::Horizontal : BarOrientation::Vertical;
    RECT window;
    if (!GetWindowRect(Handle(), &window)) return false;
    // The hit comes from the layout of the window as it is now, the same one the paint uses.
    ReadStyles();
    const ScrollBarRects bars =
        CalcBarRects(RECT{0, 0, window.right - window.left, window.bottom - window.top});
    const bool horizontal = orientation == BarOrientation::Horizontal;
    const PixelRect bar = horizontal ? bars.Horizontal : bars.Vertical;
    if (!bar.HasArea()) return false;
    CalcThumb(bar, orientation);
    const int along = horizontal ? screen.x - window.left - bar.Left : screen.y - window.top - bar.Top;
    // Set before the hit is known: the scroll messages of an arrow or page click correct it.
    FPressedPart = horizontal ? ScrollPart::HorzThumb : ScrollPart::VertThumb;
    if (HitTestBar(along, FBars[static_cast<int>(orientation)].Metrics) != SB_THUMBTRACK) return false;
    const TLiveness::TWatch watch = Watch();
    PaintControl(nullptr);
    if (watch.Gone()) return true;
    TrackThumb(orientation, horizontal ? WM_HSCROLL : WM_VSCROLL, screen);
    return true;
}

void TSkinScrollbar::TrackThumb(BarOrientation orientation, UINT scrollMessage, POINT pressedAt) {
    const HWND handle = Handle();
    const TLiveness::TWatch watch = Watch();
    BarState& state = FBars[static_cast<int>(orientation)];
    const bool horizontal = orientation == BarOrientation::Horizontal;
    const ScrollRange range{state.Info.nMin, state.Info.nMax, state.Info.nPage, state.Info.nPos};
    const BarMetrics start = state.Metrics;
    const int startPos = state.Info.nPos;

    // The system's own bar under the skin's: the mouse may stray from its rectangle as far as the
    // system allows, and its thumb turns the mouse's travel into the position the unskinned window
    // would scroll to, whatever the size of the skin's thumb.
    SCROLLBARINFO system{};
    system.cbSize = sizeof system;
    const bool knowsSystemBar = GetScrollBarInfo(handle, horizontal ? OBJID_HSCROLL : OBJID_VSCROLL, &system);
    const RECT& systemRect = system.rcScrollBar;
    const SystemBar systemBar{static_cast<int>(horizontal ? systemRect.right - systemRect.left
                                                          : systemRect.bottom - systemRect.top),
                              GetSystemMetrics(horizontal ? SM_CXHSCROLL : SM_CYVSCROLL), system.xyThumbTop,
                              system.xyThumbBottom};
    const auto follow = [&](POINT at) {
        if (knowsSystemBar &&
            !ThumbDragHolds({systemRect.left, systemRect.top, systemRect.right, systemRect.bottom},
                            orientation, at.x, at.y))
            return ThumbDrag{start.ThumbPos, startPos};
        const int travel = horizontal ? at.x - pressedAt.x : at.y - pressedAt.y;
        ThumbDrag drag = DragThumb(range, start, start.ThumbPos + travel);
        if (knowsSystemBar && system.xyThumbBottom > system.xyThumbTop)
            drag.Position = SystemDragPosition(range, systemBar, travel);
        return drag;
    };

    SetCapture(handle);
    FDragging = true;
    int pos = startPos; // a release without a move keeps the position
    // Each step may run any message: skinning switched off frees this skin, and then nothing of it is
    // touched again.
    const auto gone = [&] { return watch.Gone(); };
    const auto release = [&] {
        FDragging = false;
        SendMessageW(handle, scrollMessage, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0);
        PostMessageW(handle, scrollMessage, SB_ENDSCROLL, 0);
    };
    // The thumb follows the mouse pixel by pixel; the window hears of a move only when the position
    // changes.
    const auto moveTo = [&](POINT at) {
        const ThumbDrag drag = follow(at);
        const bool thumbMoved = drag.ThumbPos != state.Metrics.ThumbPos;
        state.Metrics.ThumbPos = drag.ThumbPos;
        if (drag.Position == pos) {
            if (thumbMoved) PaintControl(nullptr);
            return;
        }
        pos = drag.Position;
        state.Info.nPos = state.Info.nTrackPos = pos;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = pos;
        SetScrollInfo(handle, BarOf(orientation), &info, FALSE);
        SendMessageW(handle, scrollMessage, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(pos)), 0);
    };

    while (FDragging) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Another window took the capture (a dialog, a menu): the drag ends where the thumb is.
            if (GetCapture() != handle) {
                release();
                if (gone()) return;
                break;
            }
            WaitMessage();
            continue;
        }
        switch (msg.message) {
        case WM_QUIT:
            PostQuitMessage(static_cast<int>(msg.wParam)); // the application's loop still has to see it
            release();
            break;
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            if (!gone()) moveTo(msg.pt);
            break;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
            // The thumb ends where the mouse lets go, even if no move came there first.
            moveTo(msg.pt);
            if (!gone()) release();
            break;
        default:
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            break;
        }
        if (gone()) {
            if (GetCapture() == handle) ReleaseCapture();
            return;
        }
    }
    if (GetCapture() == handle) ReleaseCapture();
}

} // namespace veneer
