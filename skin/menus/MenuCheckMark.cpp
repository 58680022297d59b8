#ifndef OEMRESOURCE
#define OEMRESOURCE // OBM_CHECK
#endif
#include "skin/menus/MenuCheckMark.h"

#include "ui/graphics/GdiHandles.h"

namespace veneer {

namespace {
// Destination where the source is white, the brush where it is black: D = P ^ (S & (D ^ P)).
constexpr DWORD BrushWhereSourceBlack = 0x00B8074A;
} // namespace

void DrawMenuCheckMark(HDC dc, const RECT& box, COLORREF color) {
    ScopedBitmap check(LoadBitmapW(nullptr, MAKEINTRESOURCEW(OBM_CHECK)));
    BITMAP info{};
    if (!check || !GetObjectW(check.get(), sizeof(info), &info)) return;
    const int x = box.left + (box.right - box.left - info.bmWidth) / 2 + 1;
    const int y = box.top + (box.bottom - box.top - info.bmHeight) / 2 + 1;
    MemoryDC source = CreateMemoryDC(dc);
    ScopedSelectObject selected(source.get(), check.get());
    ScopedBrush brush(CreateSolidBrush(color));
    ScopedSelectObject brushSelected(dc, brush.get());
    // A monochrome source takes the text colour for 0 bits and the background colour for 1 bits.
    ScopedTextColor text(dc, RGB(0, 0, 0));
    ScopedBkColor background(dc, RGB(255, 255, 255));
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, BrushWhereSourceBlack);
}

} // namespace veneer
