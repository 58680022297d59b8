#include "skin/menus/MenuFilterHook.h"

#include "skin/menus/MenuBarHost.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/menus/Menus.h"

#include <utility>

namespace veneer {

namespace {

TMenu* TrackedBarMenu() {
    const MenuTrackingState& state = MenuTracking();
    return state.TrackForm && state.TrackForm->HostMenuBar() ? state.TrackForm->HostMenuBar()->Menu()
                                                             : nullptr;
}

// The menu below `root` (or root itself) that holds `subMenu` as one of its items' sub-menus, or nullptr.
HMENU MenuHolding(HMENU root, HMENU subMenu) {
    const int count = GetMenuItemCount(root);
    for (int i = 0; i < count; ++i) {
        const HMENU child = GetSubMenu(root, i);
        if (!child) continue;
        if (child == subMenu) return root;
        if (HMENU found = MenuHolding(child, subMenu)) return found;
    }
    return nullptr;
}

// Left or Escape in a deeper sub-menu closes it and the selection is back on the item that opened it;
// the system reports no new selection for that, so the hook moves up itself.
void SelectionUpOneLevel(HMENU tracked) {
    MenuTrackingState& state = MenuTracking();
    if (HMENU holder = MenuHolding(tracked, state.SelectedParent)) {
        state.SelectedParent = holder;
        state.SelectedHasSubMenu = true;
    }
}

// The bar item that a key moves to, or nullptr when the key stays inside the drop-down.
TMenuBtn* KeyTarget(WPARAM key) {
    const MenuTrackingState& state = MenuTracking();
    const HMENU tracked = state.TrackForm ? state.TrackForm->HostTrackedMenu() : nullptr;
    switch (key) {
    case VK_LEFT:
        // Left closes a deeper sub-menu first; only from the drop-down itself does it leave for the bar.
        if (!state.SelectedParent || state.SelectedParent == tracked) return NeighbourMenuButton(false);
        SelectionUpOneLevel(tracked);
        return nullptr;
    case VK_RIGHT:
        // Right on an item with sub-items opens them.
        return state.SelectedHasSubMenu ? nullptr : NeighbourMenuButton(true);
    default: return nullptr;
    }
}

LRESULT CALLBACK MenuFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    MenuTrackingState& state = MenuTracking();
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // A right-to-left menu: the arrow keys turn round with it.
    if (msg && msg->message == WM_KEYDOWN && state.SelectedItem) {
        if (const TMenu* menu = TrackedBarMenu(); menu && menu->IsRightToLeft()) {
            if (msg->wParam == VK_LEFT)
                msg->wParam = VK_RIGHT;
            else if (msg->wParam == VK_RIGHT)
                msg->wParam = VK_LEFT;
        }
    }
    const LRESULT next = CallNextHookEx(state.Hook, code, wParam, lParam);
    if (next != 0 || code != MSGF_MENU || !msg) return next;
    if (!state.HookStarted) {
        state.HookStarted = true;
        // The drop-down opens with its first item selected, as from a keyboard-opened bar.
        PostMessageW(msg->hwnd, WM_KEYDOWN, VK_DOWN, 0);
    }
    TMenuBtn* target = nullptr;
    switch (msg->message) {
    case WM_KEYDOWN:
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) {
            state.Switching = false;
            if (msg->wParam == VK_ESCAPE && state.TrackForm && state.SelectedParent &&
                state.SelectedParent != state.TrackForm->HostTrackedMenu())
                SelectionUpOneLevel(state.TrackForm->HostTrackedMenu());
        } else
            target = KeyTarget(msg->wParam);
        break;
    case WM_SYSKEYDOWN:
        if (msg->wParam == VK_MENU && state.TrackForm) state.TrackForm->HostEndMenuTracking();
        return next;
    case WM_MENUSELECT: MenuSelectChanged(msg->wParam, msg->lParam); return next;
    case WM_MOUSEMOVE:
        // Compared in screen coordinates: the menu loop repeats the last mouse message while the
        // cursor rests.
        if ((msg->pt.x != state.LastPoint.x || msg->pt.y != state.LastPoint.y) && state.TrackForm) {
            state.LastPoint = msg->pt;
            target =
                MenuButtonAt(state.TrackForm->HostMenuBar(), state.TrackForm->HostScreenToFrame(msg->pt));
        }
        break;
    default: break;
    }
    if (target && target->Item().Index != state.TrackIndex && state.TrackForm) {
        state.Switching = true;
        state.TrackForm->HostOpenMenuButton(target);
    }
    return next;
}

} // namespace

MenuTrackingState& MenuTracking() {
    static MenuTrackingState state; // the GUI thread's; one drop-down is tracked at a time
    return state;
}

void InstallMenuHook() {
    MenuTrackingState& state = MenuTracking();
    state.Switching = false;
    state.HookStarted = false;
    GetCursorPos(&state.LastPoint);
    if (!state.Hook)
        state.Hook = SetWindowsHookExW(WH_MSGFILTER, MenuFilterHook, nullptr, GetCurrentThreadId());
}

void RemoveMenuHook() {
    MenuTrackingState& state = MenuTracking();
    if (HHOOK hook = std::exchange(state.Hook, nullptr)) UnhookWindowsHookEx(hook);
    state.SelectedItem = nullptr;
    state.SelectedHasSubMenu = false;
    state.SelectedParent = nullptr;
    state.TrackIndex = -1;
    state.HookStarted = false;
}

TMenuBtn* NeighbourMenuButton(bool forward) {
    const MenuTrackingState& state = MenuTracking();
    const TWinSkinMenu* bar = state.TrackForm ? state.TrackForm->HostMenuBar() : nullptr;
    if (!bar || bar->Count() == 0) return nullptr;
    const int count = bar->Count();
    const int index = ((state.TrackIndex + (forward ? 1 : -1)) % count + count) % count;
    return bar->Button(index);
}

void MenuSelectChanged(WPARAM wParam, LPARAM lParam) {
    MenuTrackingState& state = MenuTracking();
    if (!state.Hook) return;
    const UINT flags = HIWORD(wParam);
    const auto menu = reinterpret_cast<HMENU>(lParam);
    if (flags == 0xFFFF && !menu) {
        // The menu closed: tracking ends unless the close belongs to a switch to another item.
        if (!state.Switching && state.TrackForm) state.TrackForm->HostEndMenuTracking();
        return;
    }
    state.Switching = false;
    state.SelectedParent = menu;
    state.SelectedHasSubMenu = (flags & MF_POPUP) != 0;
    TMenu* barMenu = TrackedBarMenu();
    if (!barMenu) {
        state.SelectedItem = nullptr;
    } else if (state.SelectedHasSubMenu) {
        const HMENU subMenu = GetSubMenu(menu, LOWORD(wParam));
        state.SelectedItem =
            barMenu->FindItem(static_cast<UINT>(reinterpret_cast<UINT_PTR>(subMenu)), fkHandle);
    } else {
        state.SelectedItem = barMenu->FindItem(LOWORD(wParam), fkCommand);
    }
}

} // namespace veneer
