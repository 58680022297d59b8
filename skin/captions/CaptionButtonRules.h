// The rules that decide, from a caption-button record and the state of its window, whether the button
// shows, where it sits and what a click on it does. Pure: no window is touched, so every rule is tested
// from a table.
#pragma once

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

class TDataSkinSysButton;

// What a caption button's window looks like at the moment of a layout.
struct TCaptionWindowFacts {
    bool Maximized = false;
    bool Minimized = false;
    bool Active = false;
    bool SysMenu = false;
    bool MaxBox = false;
    bool MinBox = false;
    bool DialogBorder = false;
    bool MdiChildMaximizedOnMenuBar = false; // an MDI frame whose active child is maximized, with a menu bar
};

// Visibility of the record's rules (both, then the action's own needs).
bool IsCaptionButtonVisible(const TDataSkinSysButton& button, const TCaptionWindowFacts& window);

// The window-coordinate places a button is aligned against.
struct TCaptionLayoutFrame {
    int WindowWidth = 0;
    PixelRect CaptionText; // where this paint put the caption text
    int TitleHeight = 0;
    int MenuBarHeight = 0;
    int BorderLeft = 0;
    int BorderRight = 0;
    int MenuBarMargin = 0; // LeftWidth of the skin's menu bar element, 0 without one
    bool RightToLeft = false;
};

// The menu-bar alignment of the MDI child buttons.
inline constexpr int MenuBarAlign = 100;

// The button's rectangle for a picture of one frame of w × h; false for an alignment that places nothing
// (the button then keeps its previous bounds).
bool CaptionButtonBounds(const TDataSkinSysButton& button, int w, int h, const TCaptionLayoutFrame& frame,
                         PixelRect& bounds);
// Alignment 1 hangs a button from the right edge; the right-most group's left edge is kept for the caption.
bool IsRightEdgeAlign(int align);

// What a click does.
enum class TCaptionCommand {
    None,
    Close,
    Maximize,
    Minimize,
    SystemMenu,
    MdiMinimize,
    MdiRestore,
    MdiClose,
    Application
};
TCaptionCommand CaptionCommandOf(int action);
// Actions 3 and 11 draw the window icon instead of a picture frame.
bool ShowsWindowIcon(int action);
bool IsSystemMenuAction(int action);

} // namespace veneer
