// Where the parts of a skinned window frame lie, in window coordinates (origin at the window
// rectangle's top-left corner): borders, title bar, menu bar, client area, the non-client hit rule
// and the placement of the caption text. Pure integer geometry, free of <windows.h>, so painting,
// hit-testing and the window region all read the same rectangles.
#pragma once

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

// The thickness of a skinned frame, in pixels.
struct FrameMetrics {
    int BorderLeft = 0;
    int TitleHeight = 0;
    int BorderRight = 0;
    int BorderBottom = 0;
    int MenuBarHeight = 0;
    friend constexpr bool operator==(const FrameMetrics&, const FrameMetrics&) = default;
};

// The parts of a width x height window. The side borders run the full height, title rows included;
// title, menu bar and bottom border lie between them.
struct FrameLayout {
    PixelRect LeftBorder;
    PixelRect RightBorder;
    PixelRect TitleBar;
    PixelRect MenuBar;
    PixelRect BottomBorder;
    PixelRect Client;
};
FrameLayout LayOutFrame(const FrameMetrics& metrics, int width, int height);

// The client rectangle inside a window whose rectangle is `window` (any origin), as WM_NCCALCSIZE
// answers it.
PixelRect ClientInside(const FrameMetrics& metrics, const PixelRect& window);

// The hit-test codes the frame rule deals in (the values of HTNOWHERE, HTCAPTION, HTMENU and of the
// system caption's own parts: HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, HTCLOSE, HTHELP).
inline constexpr int HitNowhere = 0;
inline constexpr int HitCaption = 2;
inline constexpr int HitSystemMenu = 3;
inline constexpr int HitMenu = 5;
inline constexpr int HitMinButton = 8;
inline constexpr int HitMaxButton = 9;
inline constexpr int HitClose = 20;
inline constexpr int HitHelp = 21;
// The answer for a non-client point at row `frameY` (window coordinates) given the system's own
// answer: the system's stands unless it is "nowhere" or a part of the system's caption or menu bar,
// which the skin does not show (the window keeps WS_CAPTION); then rows below the top three are title
// (caption) down to the title height and menu bar below it.
int FrameHitTest(int systemAnswer, int frameY, int titleHeight);

// How a title element places the caption text.
struct CaptionPlacement {
    int TextShift = 0;     // left offset for alignment 0
    int TextShiftVert = 0; // vertical nudge; half of it is applied
    int TextRightClip = 0; // room kept for the buttons at the right end
    int TextAlignment = 0; // 0 left, 1 centred, 2 right
    int TextBackLeft = 0;  // caps of the text background
    int TextBackRight = 0;
    bool RightToLeft = false;
    bool Popup = false;       // a WS_POPUP window: not cut at TextRightClip, widened to the buttons
    int RightButtonsLeft = 0; // left edge of the right-aligned buttons of the previous layout
};
// The rectangle of the caption text with its background caps, for text that measures
// `textWidth` x `textHeight` (prefix and caption), inside the title rectangle `title`.
PixelRect PlaceCaption(const PixelRect& title, int textWidth, int textHeight, const CaptionPlacement& placement);

// The window width a message box needs so that its caption of `characters` characters fits:
// (characters + 7) spaces plus the frame and the caption's margins.
int MessageBoxWidthForCaption(int characters, int spaceWidth, const FrameMetrics& metrics,
                              const CaptionPlacement& placement);

} // namespace veneer
