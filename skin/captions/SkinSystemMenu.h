// The skinned system menu: an owner-drawn popup menu with the skin's menu glyphs that replaces the
// window's own system menu when the icon button is clicked or the title right-clicked.
#pragma once

#include "ui/menus/Menus.h"

#include <functional>
#include <memory>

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

class TMenuItemPainter;
class TSkinData;

// The system menu of one skinned window: the skinned popup with its item painter, or the window's own
// menu, and the timing that turns a second opening within the double-click time into a double click.
class TSkinSystemMenu {
public:
    TSkinSystemMenu();
    ~TSkinSystemMenu();
    TSkinSystemMenu(const TSkinSystemMenu&) = delete;
    TSkinSystemMenu& operator=(const TSkinSystemMenu&) = delete;

    // Makes the skinned popup for `window` from `skinData`; `onCommand` gets the tag of a clicked item.
    void Build(TSkinData* skinData, HWND window, bool maxBox, bool minBox,
               std::function<void(int)> onCommand);
    void Free();
    // The skinned popup, or nullptr before Build and after Free.
    TPopupMenu* Popup() const { return FPopup.get(); }

    struct TOpening {
        POINT Screen{};
        TSystemMenuWindowState State = TSystemMenuWindowState::Normal;
        bool Skinned = false;       // the skin's popup rather than the window's own menu
        HMENU WindowMenu = nullptr; // the window's own system menu
        HWND Window = nullptr;      // the owner of the window's own menu while it is tracked
    };
    // Opens the menu; false, with nothing opened, when this comes within the double-click time of the last
    // opening (the caller takes it as a double click).
    bool Open(const TOpening& opening);

private:
    std::unique_ptr<TMenuItemPainter> FPainter; // measures and paints the popup's items
    std::unique_ptr<TPopupMenu> FPopup;
    std::function<void(int)> FOnCommand;
    DWORD FLastOpenTick = 0;
    DWORD FDoubleClickTime;
};

} // namespace veneer
