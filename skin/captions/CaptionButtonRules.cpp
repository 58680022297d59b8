/*
 * Decides from a button's two visibility values, its action number and the window's state whether
 * it shows, and maps the action to a command. IsCaptionButtonVisible needs both values to agree
 * and then lets the action veto the result. It calls CaptionCommandOf for that, so remapping an
 * action can change visibility as well as clicks.
 */
#include "skin/captions/CaptionButtonRules.h"

#include "skin/data/SkinElements.h"

namespace veneer {

namespace {

// One visibility value; `first` selects the first rule's reading of the values that differ (0, 6, 8).
bool VisibilityRule(int value, const TDataSkinSysButton& button, const TCaptionWindowFacts& w, bool first) {
    if (value >= 200 && value <= 2000) return true;
    switch (value) {
    // As the first value, 0 ties only action 0 (close) to the system menu; as the second it adds
    // no condition. A record with 1 and 0 is therefore judged by the maximized state alone at this
    // step.
    case 0: return !first || button.Action != 0 || w.SysMenu;
    case 1: return w.Maximized;
    case 2: return !w.Maximized;
    case 3: return w.Active;
    case 4: return !w.Active;
    case 6: return w.MaxBox && (!first || w.SysMenu);
    case 7: return !w.MaxBox;
    case 8: return w.MinBox && (!first || w.SysMenu);
    case 9: return !w.MinBox;
    default: return false; // 5, 10, 11 and unknown values hide
    }
}

} // namespace

// Action 12 opens the system menu like 3 and 11 but keeps its own picture, so ShowsWindowIcon
// leaves it out.
bool IsSystemMenuAction(int action) {
    return action == 3 || action == 11 || action == 12;
}

bool ShowsWindowIcon(int action) {
    return action == 3 || action == 11;
}

bool IsCaptionButtonVisible(const TDataSkinSysButton& button, const TCaptionWindowFacts& window) {
    bool first = button.Visibility == MenuBarAlign ? window.MdiChildMaximizedOnMenuBar
                                                   : VisibilityRule(button.Visibility, button, window, true);
    // A second value of 100 repeats the first one's answer; VisibilityRule would treat it as
    // unknown and hide the button.
    bool second = button.Visibility1 == MenuBarAlign
                      ? first
                      : VisibilityRule(button.Visibility1, button, window, false);
    bool visible = first && second;
    if (button.Action == 1 && !window.MaxBox) visible = false;
    if (button.Action == 2 && !window.MinBox) visible = false;
    if (IsSystemMenuAction(button.Action) && window.DialogBorder) visible = false;
    if (CaptionCommandOf(button.Action) == TCaptionCommand::Application && !window.ProgramTakesSkinButtons &&
        !window.ContextHelp)
        visible = false;
    return visible;
}

TCaptionCommand CaptionCommandOf(int action) {
    switch (action) {
    case 0: return TCaptionCommand::Close;
    case 1:
    case 22: return TCaptionCommand::Maximize;
    case 2:
    case 23: return TCaptionCommand::Minimize;
    case 3:
    case 11:
    case 12: return TCaptionCommand::SystemMenu;
    case 7:
    case 60: return TCaptionCommand::MdiMinimize;
    case 8:
    case 61: return TCaptionCommand::MdiRestore;
    case 9:
    case 62: return TCaptionCommand::MdiClose;
    // Negative actions do nothing, and unlisted numbers from 0 up count as the program's own: -1
    // gives None, 5 gives Application.
    default: return action < 0 ? TCaptionCommand::None : TCaptionCommand::Application;
    }
}

} // namespace veneer
