/*
 * Scrolls child controls by moving them: FPosition holds the offset, and ScrollTo shifts each
 * child's bounds by the change in it. UpdateScrollBars derives the ranges from the children and
 * runs when the window is created, after alignment and when AutoScroll is set. Scroll messages go
 * from WndProc to Scroll, which works out a target and hands it to ScrollTo. A child's Left and
 * Top are therefore scrolled coordinates; add FPosition to get its place in the content.
 */
#include "ui/controls/ScrollBoxes.h"

#include "ui/core/AutoReset.h"
#include "ui/core/ClassBuilder.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TScrollingWinControl) {
    published.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll)
        .Default(true);
}

VENEER_PUBLISH(TScrollBox) {
    published.Property("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle)
        .Default(bsSingle);
}

VENEER_PUBLISH(TCustomFrame) {}

VENEER_PUBLISH(TFrame) {}

// --- TScrollingWinControl

TScrollingWinControl::TScrollingWinControl(TComponent* owner) : TWinControl(owner) {
    SetColor(clBtnFace);
}

void TScrollingWinControl::SetAutoScroll(bool value) {
    FAutoScroll = value;
    UpdateScrollBars();
}

void TScrollingWinControl::CreateWnd() {
    TWinControl::CreateWnd();
    UpdateScrollBars();
}

void TScrollingWinControl::AlignControls(RECT& rect) {
    TWinControl::AlignControls(rect);
    // Runs after the base class has laid out the children, so the extent is measured from their
    // new bounds.
    UpdateScrollBars();
}

void TScrollingWinControl::UpdateScrollBars() {
    // Showing or hiding a bar resizes the client area, which can lead back here through
    // AlignControls; the flag stops that nested run.
    if (!HandleAllocated() || FUpdatingBars) return;
    {
        AutoReset updating(FUpdatingBars, true);
        // The content reaches to the farthest child edge, measured as if not scrolled.
        SIZE extent{0, 0};
        // With AutoScroll off the extent stays 0, so both ranges are empty and the check at the
        // end scrolls the content back to 0.
        if (FAutoScroll)
            for (int i = 0; i < ControlCount(); ++i) {
                const TControl* child = Controls(i);
                if (!child->Visible() || child->Align() != alNone) continue;
                // With the content scrolled by 30, a child at Left -10 and 100 wide gives -10 +
                // 100 + 30 = 120, its unscrolled right edge.
                extent.cx = std::max<LONG>(extent.cx, child->Left() + child->Width() + FPosition.x);
                extent.cy = std::max<LONG>(extent.cy, child->Top() + child->Height() + FPosition.y);
            }
        FRange = extent;
        RECT client;
        GetClientRect(FHandle, &client);
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
            const bool horizontal = bar == SB_HORZ;
            // nMax is the last pixel, not the count: an extent of 200 gives 199, and a page of 200
            // then covers the range, so the bar is not needed.
            info.nMax = std::max<int>(0, (horizontal ? extent.cx : extent.cy) - 1);
            info.nPage = static_cast<UINT>(horizontal ? client.right : client.bottom);
            info.nPos = horizontal ? FPosition.x : FPosition.y;
            SetScrollInfo(FHandle, bar, &info, TRUE);
        }
    }
    // A range that shrank below the scrolled position pulls the content back.
    SCROLLINFO h{sizeof h, SIF_POS, 0, 0, 0, 0, 0}, v = h;
    // SetScrollInfo limits the position to the range, so the value read back may differ from
    // FPosition. With an extent of 300 and a client width of 250, a position of 100 comes back as
    // 50.
    GetScrollInfo(FHandle, SB_HORZ, &h);
    GetScrollInfo(FHandle, SB_VERT, &v);
    if (h.nPos != FPosition.x || v.nPos != FPosition.y) ScrollTo(h.nPos, v.nPos);
}

void TScrollingWinControl::ScrollTo(int x, int y) {
    x = std::max(0, x), y = std::max(0, y);
    // Children move against the scroll: going from 0 to 30 gives dx = -30.
    const int dx = FPosition.x - x, dy = FPosition.y - y;
    if (dx == 0 && dy == 0) return;
    FPosition = {x, y};
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        child->SetBounds(child->Left() + dx, child->Top() + dy, child->Width(), child->Height());
    }
    EnableAlign();
    if (HandleAllocated()) {
        SetScrollPos(FHandle, SB_HORZ, x, TRUE);
        SetScrollPos(FHandle, SB_VERT, y, TRUE);
        Invalidate();
    }
}

void TScrollingWinControl::Scroll(int bar, unsigned code) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(FHandle, bar, &info);
    int pos = info.nPos;
    const int page = static_cast<int>(info.nPage);
    switch (code) {
    case SB_LINEUP: pos -= 8; break;
    case SB_LINEDOWN: pos += 8; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    // nTrackPos is a 32-bit value; the position in the message itself has only 16 bits.
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
    }
    // The last position leaves a full page in view: nMax 299 and page 200 give 100, which is where
    // SB_BOTTOM ends. The inner max keeps the upper limit from falling below nMin when the page
    // exceeds the range, as std::clamp requires.
    pos = std::clamp(pos, info.nMin, std::max(info.nMin, info.nMax - page + 1));
    if (bar == SB_HORZ)
        ScrollTo(pos, FPosition.y);
    else
        ScrollTo(FPosition.x, pos);
}

void TScrollingWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The window's own bars (a control's bar would name its window in lParam).
        if (message.LParam == 0) {
            Scroll(message.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.WParam));
            message.Result = 0;
            return;
        }
        break;
    case CM_DIALOGKEY: Broadcast(message); return;
    default: break;
    }
    TWinControl::WndProc(message);
}

// --- TScrollBox

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
    StoreBounds(0, 0, 185, 41);
}

void TScrollBox::CreateParams(TCreateParams& params) {
    TScrollingWinControl::CreateParams(params);
    if (FBorderStyle == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::SetBorderStyle(TFormBorderStyle value) {
    // Any style other than bsNone counts as bsSingle.
    value = value == bsNone ? bsNone : bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The edge is an extended style set in CreateParams, so a change needs a new window.
    RecreateWnd();
}

// --- TCustomFrame

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
    StoreBounds(0, 0, 320, 240);
}

} // namespace veneer
