// The system's menu check mark drawn into a box of a menu item, in one colour with its background left
// transparent.
#pragma once

#include <windows.h>

namespace veneer {

// Centres the check-mark bitmap in box, one pixel right and down (halves truncated toward zero).
void DrawMenuCheckMark(HDC dc, const RECT& box, COLORREF color);

} // namespace veneer
