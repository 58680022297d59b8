// The skinned system menu: an owner-drawn popup menu with the skin's menu glyphs that replaces the
// window's own system menu when the icon button is clicked or the title right-clicked.
#pragma once

#include "ui/menus/Menus.h"

namespace veneer {

// Tag of the menu itself, and the tags of its items (also their glyph indexes).
inline constexpr int SystemMenuTag = 33333;
inline constexpr int SystemMenuRestore = 0;
inline constexpr int SystemMenuMaximize = 1;
inline constexpr int SystemMenuMinimize = 2;
inline constexpr int SystemMenuClose = 3;
inline constexpr int SystemMenuSeparator = 100;

// What the items do and how they are measured and painted; the form skin provides them.
struct TSystemMenuHandlers {
    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;
};

// Restore, Maximize (with a maximize box), Minimize (with a minimize box), a line, Close (Shift+F4).
TPopupMenu* BuildSystemMenu(TComponent* owner, HIMAGELIST glyphs, bool maxBox, bool minBox,
                            const TSystemMenuHandlers& handlers);

enum class TSystemMenuWindowState { Normal, Minimized, Maximized };
// Each of Restore, Maximize, Minimize is enabled unless the window already is in that state.
void EnableSystemMenuItems(TPopupMenu& menu, TSystemMenuWindowState state);

} // namespace veneer
