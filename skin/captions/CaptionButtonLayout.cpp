/*
 * Computes the places of the caption text and the caption buttons from the numbers passed in
 * alone. LayOutTitle goes over the slots twice, because the text depends on the right-edge buttons
 * while other buttons depend on the text. Its plan keeps one rectangle per slot, and
 * CaptionButtonAt relies on that shared index to turn a point back into a button.
 */
#include "skin/captions/CaptionButtonLayout.h"

#include "skin/menus/MenuBarLayout.h"

namespace veneer {

namespace {

bool AlignsToCaption(int align) {
    return align == 2 || align == 3 || align == 8 || align == 9;
}

// Half-open: the right and bottom edges lie outside, so adjoining buttons share no pixel and an
// empty rectangle holds no point.
bool Holds(const PixelRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

} // namespace

bool IsRightEdgeAlign(int align) {
    return align == 1;
}

bool CaptionButtonBounds(const CaptionButtonSlot& button, const TCaptionLayoutFrame& frame,
                         PixelRect& bounds) {
    const int w = button.Width;
    const int h = button.Height;
    int dx = 0;
    int dy = button.YCoord;
    switch (button.Align) {
    case 0: dx = button.XCoord; break;
    // XCoord runs from the window's right edge to the button's left edge, so it includes the
    // button's width: in a window 400 wide, XCoord 25 and Width 18 give 375 to 393.
    case 1: dx = frame.WindowWidth - button.XCoord; break;
    case 2:
    // Here XCoord is the gap between button and text: with the text starting at 100, Width 18 and
    // XCoord 4 give 78 to 96.
    case 8: dx = frame.CaptionText.Left - w - button.XCoord; break;
    case 3:
    case 9: dx = frame.CaptionText.Right + button.XCoord; break;
    case MenuBarAlign: {
        const PixelRect band{frame.BorderLeft, frame.TitleHeight, frame.WindowWidth - frame.BorderRight,
                             frame.TitleHeight + frame.MenuBarHeight};
        bounds = MdiButtonOnMenuBar(band, frame.MenuBarMargin, frame.RightToLeft, button.XCoord, w, h);
        return true;
    }
    default: return false;
    }
    bounds = {dx, dy, dx + w, dy + h};
    return true;
}

TitlePlan LayOutTitle(const TitleLayoutInput& input, std::span<const CaptionButtonSlot> buttons) {
    TitlePlan plan;
    // Sized before placing, so a skipped slot keeps an empty rectangle and later indices do not
    // shift.
    plan.Buttons.resize(buttons.size());
    TCaptionLayoutFrame frame;
    frame.WindowWidth = input.WindowWidth;
    frame.TitleHeight = input.Metrics.TitleHeight;
    frame.MenuBarHeight = input.Metrics.MenuBarHeight;
    frame.BorderLeft = input.Metrics.BorderLeft;
    frame.BorderRight = input.Metrics.BorderRight;
    frame.MenuBarMargin = input.MenuBarMargin;
    frame.RightToLeft = input.Caption.RightToLeft;

    const auto place = [&](bool againstCaption) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const CaptionButtonSlot& button = buttons[i];
            if (!button.Shown || AlignsToCaption(button.Align) != againstCaption) continue;
            PixelRect bounds;
            if (!CaptionButtonBounds(button, frame, bounds)) continue;
            plan.Buttons[i] = bounds;
            if (IsRightEdgeAlign(button.Align))
                plan.RightButtonsLeft = LargerInt(plan.RightButtonsLeft, bounds.Left);
        }
    };
    place(false);

    CaptionPlacement caption = input.Caption;
    caption.RightButtonsLeft = plan.RightButtonsLeft;
    const PixelRect title = LayOutFrame(input.Metrics, input.WindowWidth, input.Metrics.TitleHeight).TitleBar;
    plan.CaptionText = PlaceCaption(title, input.TextWidth, input.TextHeight, caption);
    frame.CaptionText = plan.CaptionText;
    place(true);
    return plan;
}

int CaptionButtonAt(const TitlePlan& plan, std::span<const CaptionButtonSlot> buttons, int x, int y) {
    for (std::size_t i = 0; i < plan.Buttons.size() && i < buttons.size(); ++i)
        if (buttons[i].Reacts && Holds(plan.Buttons[i], x, y)) return static_cast<int>(i);
    return -1;
}

} // namespace veneer
