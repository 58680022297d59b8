// The rules that decide, from a caption-button record and the state of its window, whether the button
// shows and what a click on it does (where it sits is CaptionButtonLayout's). Pure: no window is touched, so
// every rule is tested from a table.
#pragma once

#include "skin/captions/CaptionButtonLayout.h"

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
    // The window's program handles the skin-button message (a form of the component library); a plain
    // program does not, and its window has the system's "?" only with WS_EX_CONTEXTHELP.
    bool ProgramTakesSkinButtons = true;
    bool ContextHelp = false;
};

// Visibility of the record's rules (both, then the action's own needs). For a program that does not take
// the skin-button message, an application button stands for the system's "?": it shows only on a window
// with context help.
bool IsCaptionButtonVisible(const TDataSkinSysButton& button, const TCaptionWindowFacts& window);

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
