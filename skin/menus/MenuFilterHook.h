// The thread's message-filter hook while a drop-down of a skinned menu bar is open: it gives the system's
// menu loop menu-bar behaviour (Left and Right, or the mouse, move to the neighbouring bar item). One
// drop-down is tracked at a time per thread.
#pragma once

#include <windows.h>

namespace veneer {

class TMenuBarHost;
class TMenuBtn;
class TMenuItem;

// What the tracking of one drop-down knows; reset when its hook goes.
struct MenuTrackingState {
    HHOOK Hook = nullptr;
    bool HookStarted = false;          // the first menu message has been seen
    bool Switching = false;            // a switch to another bar item is under way
    POINT LastPoint{};                 // cursor position when tracking began, then of the last mouse move
    TMenuItem* SelectedItem = nullptr; // the library's item last reported by WM_MENUSELECT
    bool SelectedHasSubMenu = false;   // the item last reported opens a sub-menu (also for Win32 items)
    HMENU SelectedParent = nullptr;    // the menu holding the item last reported
    int TrackIndex = -1;               // the bar index of the open item, -1 when none
    TMenuBarHost* TrackForm = nullptr; // the form skin that tracks
};

// The state of the drop-down being tracked on this thread.
MenuTrackingState& MenuTracking();

void InstallMenuHook();
void RemoveMenuHook();
// The bar item after (or before) the one being tracked, wrapping at the ends; nullptr without a bar.
TMenuBtn* NeighbourMenuButton(bool forward);
// What the hook does with WM_MENUSELECT; the form window calls it too, since the system sends that message
// to the owner rather than through the loop's queue.
void MenuSelectChanged(WPARAM wParam, LPARAM lParam);

} // namespace veneer
