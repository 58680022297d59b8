// Veneer for programs that do not use the component library: one skin for the windows of the GUI
// thread, switched on and off for the whole process. Call everything from the thread that creates the
// windows, and keep its message loop running: switching reaches the windows through it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veneer {

// What became of a skin handed to LoadSkinFile or LoadSkinMemory.
struct SkinLoadResult {
    bool loaded = false;
    std::string reason; // why the skin was refused, in UTF-8; empty when it loaded
    explicit operator bool() const { return loaded; }
};

// Loads a skin package (a .skn file made by skinpack). A refused skin changes nothing: the skin in use,
// if any, stays, and so do the windows. A skin loaded while skinning is on re-skins the windows.
SkinLoadResult LoadSkinFile(const std::wstring& path);
SkinLoadResult LoadSkinMemory(const void* data, std::size_t size);

// Switches skinning on or off for every top-level window of the thread: application windows, dialog
// boxes, message boxes and popup menus, with the standard controls inside them. Windows that exist
// are skinned or given back on the next pass of the message loop (about a quarter of a second); windows
// shown later are skinned as they are activated. Switching on without a loaded skin does nothing and
// answers false.
bool SetSkinning(bool on);
bool SkinningOn();

// Decides which top-level windows are skinned, by their window class ("#32770" for dialog and message
// boxes). Without a filter every window is, except month calendars. An empty function removes it.
using WindowFilter = std::function<bool(std::wstring_view windowClass)>;
void SetWindowFilter(WindowFilter filter);

// Whether `window` is drawn by the skin right now.
bool IsWindowSkinned(HWND window);

// Called once a switch (SetSkinning) or a new skin loaded while skinning is on has reached the windows;
// `on` is the state then. A switch made before any window was activated is carried out at once, inside
// SetSkinning. An empty function removes it.
using SkinSwitchedHandler = std::function<void(bool on)>;
void SetSkinSwitchedHandler(SkinSwitchedHandler handler);
// Carries out, now, a switch or a new skin that waits for the next pass of the message loop; false when
// nothing waited.
bool ApplyPendingSwitch();

// The skin's colours, for what a program draws itself.
enum class SkinColor {
    WindowText, ButtonFace, ButtonText, ButtonHighlight, ButtonLight, ButtonShadow, ButtonDarkShadow,
    Highlight, HighlightText, MenuBar, MenuBarText, Menu, MenuText, ScrollBar, TitleTextActive,
    TitleTextInactive
};
// The colour as RGB, or nothing while no skin is loaded. A colour the skin does not give is the system's.
std::optional<COLORREF> GetSkinColor(SkinColor which);

} // namespace veneer
