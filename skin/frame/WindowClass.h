// The Win32 class name of a window, as the skinning rules compare it.
#pragma once

#include "ui/core/Text.h"

#include <windows.h>

namespace veneer {

// At most 100 characters, as UTF-8; empty for a window that does not exist.
String WindowClassName(HWND window);
// The window text, at most `limit` characters.
String WindowText(HWND window, int limit = 1000);

} // namespace veneer
