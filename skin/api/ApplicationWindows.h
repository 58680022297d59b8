// The top-level windows of a thread that the public API skins when switching on: those a user can
// see and activate, as the skin manager's hook would have met them.
#pragma once

#include <windows.h>

#include <vector>

namespace veneer {

// Visible top-level windows with a title bar, in Z order; popup-menu windows ("#32768") and the
// engine's own hidden windows are not among them.
std::vector<HWND> ApplicationWindows(DWORD threadId);

} // namespace veneer
