// Where the caption text and the caption buttons of a skinned title lie, as a pure function of the
// window's width, its frame and what each button is. Painting and hit-testing both read this plan, so a
// button is clicked where it is drawn even before the first paint. Free of <windows.h>.
#pragma once

#include "skin/frame/FrameLayout.h"

#include <span>
#include <vector>

namespace veneer {

// The menu-bar alignment of the MDI child buttons.
inline constexpr int MenuBarAlign = 100;

// One caption button as the layout sees it: its record's placement and the size of one picture frame.
struct CaptionButtonSlot {
    int Align = 0;
    int XCoord = 0;
    int YCoord = 0;
    int Width = 0;
    int Height = 0;
    bool Shown = false;  // visible for the window's state and has a picture
    bool Reacts = false; // answers the mouse (a negative action never does)
};

// The window-coordinate places a button is aligned against.
struct TCaptionLayoutFrame {
    int WindowWidth = 0;
    PixelRect CaptionText; // where the caption text lies
    int TitleHeight = 0;
    int MenuBarHeight = 0;
    int BorderLeft = 0;
    int BorderRight = 0;
    int MenuBarMargin = 0; // LeftWidth of the skin's menu bar element, 0 without one
    bool RightToLeft = false;
};

// The button's rectangle; false for an alignment that places nothing.
bool CaptionButtonBounds(const CaptionButtonSlot& button, const TCaptionLayoutFrame& frame,
                         PixelRect& bounds);
// Alignment 1 hangs a button from the right edge; the right-most group's left edge is kept for the caption.
bool IsRightEdgeAlign(int align);

// What the title of a window looks like to the layout.
struct TitleLayoutInput {
    int WindowWidth = 0;
    FrameMetrics Metrics;
    int MenuBarMargin = 0;
    CaptionPlacement Caption; // its RightButtonsLeft is filled in by the layout
    int TextWidth = 0;        // the caption as measured (prefix and text)
    int TextHeight = 0;
};

struct TitlePlan {
    PixelRect CaptionText;
    // One per slot, in the slots' order; empty for a button that is not shown or not placed.
    std::vector<PixelRect> Buttons;
    int RightButtonsLeft = 0; // left edge of the right-aligned group, 0 without one
};

// The buttons that hang from the edges come first; the caption is placed knowing them (a popup's caption
// reaches up to them) and the buttons aligned to the caption text go last.
TitlePlan LayOutTitle(const TitleLayoutInput& input, std::span<const CaptionButtonSlot> buttons);

// The index of the first placed, reacting button whose rectangle holds (x, y), or -1.
int CaptionButtonAt(const TitlePlan& plan, std::span<const CaptionButtonSlot> buttons, int x, int y);

} // namespace veneer
