// Text drawing for wide strings, shared by the form and control skins: DrawTextW on Windows NT-family
// systems, the ANSI code page and DrawTextA on the others.
#pragma once

#include <windows.h>

#include <string_view>

namespace veneer {

// True on Windows NT-family systems (platform VER_PLATFORM_WIN32_NT).
bool IsWinNT();
// True on Windows NT 4.0 alone, and on the Windows 9x family (GetVersion's top bit): menus measure and
// draw differently there.
bool IsWinNT4();
bool IsWin9x();

// Draws `text` into `rect` with DrawText's `format`. The rectangle is a copy: a DT_CALCRECT result is
// not handed back. Returns what DrawText returns.
int DrawTextWide(HDC dc, std::wstring_view text, RECT rect, UINT format);

} // namespace veneer
