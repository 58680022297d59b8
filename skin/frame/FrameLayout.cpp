/*
 * Splits a window rectangle into the parts of its skinned frame and, from the same plain integers,
 * settles hit codes and the place of the caption text. LayOutFrame and ClientInside apply the same
 * border arithmetic, so what is painted and what the system is told agree only while both get
 * equal metrics. Sizes are not clamped: a window narrower than its two side borders gets
 * rectangles whose Right lies below Left.
 */
#include "skin/frame/FrameLayout.h"

namespace veneer {

FrameLayout LayOutFrame(const FrameMetrics& m, int width, int height) {
    const int titleBottom = m.TitleHeight + m.MenuBarHeight;
    FrameLayout layout;
    layout.LeftBorder = {0, 0, m.BorderLeft, height};
    layout.RightBorder = {width - m.BorderRight, 0, width, height};
    layout.TitleBar = {m.BorderLeft, 0, width - m.BorderRight, m.TitleHeight};
    layout.MenuBar = {m.BorderLeft, m.TitleHeight, width - m.BorderRight, titleBottom};
    layout.BottomBorder = {m.BorderLeft, height - m.BorderBottom, width - m.BorderRight, height};
    layout.Client = {m.BorderLeft, titleBottom, width - m.BorderRight, height - m.BorderBottom};
    return layout;
}

PixelRect ClientInside(const FrameMetrics& m, const PixelRect& window) {
    // For a window at the origin this equals LayOutFrame's Client, so a change to either formula
    // belongs in both.
    return {window.Left + m.BorderLeft, window.Top + m.TitleHeight + m.MenuBarHeight,
            window.Right - m.BorderRight, window.Bottom - m.BorderBottom};
}

namespace {

bool IsSystemCaptionPart(int answer) {
    switch (answer) {
    case HitNowhere:
    case HitCaption:
    case HitSystemMenu:
    case HitMenu:
    case HitMinButton:
    case HitMaxButton:
    case HitClose:
    case HitHelp: return true;
    default: return false;
    }
}

} // namespace

int FrameHitTest(int systemAnswer, int frameY, int titleHeight) {
    if (!IsSystemCaptionPart(systemAnswer)) return systemAnswer;
    // The top rows keep the system's answer, so the sizing edge stays reachable; a part of the caption
    // there is the skin's caption.
    if (frameY <= 3) return systemAnswer == HitNowhere ? HitNowhere : HitCaption;
    return frameY > titleHeight ? HitMenu : HitCaption;
}

PixelRect PlaceCaption(const PixelRect& title, int textWidth, int textHeight, const CaptionPlacement& p) {
    PixelRect r{title.Left, title.Top, title.Left + textWidth + p.TextBackLeft + p.TextBackRight,
                title.Top + textHeight};
    const int tw = r.Width();
    const int th = r.Height();
    // With a title 300 wide, tw 100 and TextRightClip 60, centring shifts by 100, while right
    // alignment and right-to-left shift by 140. Centring ignores TextRightClip here and relies on
    // the cut below.
    int dx = 0;
    if (p.RightToLeft) {
        dx = title.Width() - p.TextRightClip - tw;
    } else {
        switch (p.TextAlignment) {
        case 0: dx = p.TextShift; break;
        case 1: dx = (title.Width() - tw) / 2; break;
        case 2: dx = title.Width() - p.TextRightClip - tw; break;
        default: dx = 0; break;
        }
    }
    // A title 30 high, text 16 high and TextShiftVert 5 give 7 + 2 = 9.
    const int dy = (title.Height() - th) / 2 + p.TextShiftVert / 2;
    r = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
    // Only the right edge moves: a normal window's can only shrink here, a popup's can only grow.
    if (!p.Popup)
        r.Right = SmallerInt(r.Right, title.Right - p.TextRightClip);
    else
        r.Right = LargerInt(r.Right, p.RightButtonsLeft - 5);
    return r;
}

int MessageBoxWidthForCaption(int characters, int spaceWidth, const FrameMetrics& m,
                              const CaptionPlacement& p) {
    return (characters + 7) * spaceWidth + m.BorderLeft + m.BorderRight + p.TextShift + p.TextRightClip +
           p.TextBackLeft + p.TextBackRight;
}

} // namespace veneer
