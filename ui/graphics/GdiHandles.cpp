// The DC owners that borrow from a window, and the clip-region saver.
#include "ui/graphics/GdiHandles.h"

namespace veneer {

using gdi_detail::CountClosed;
using gdi_detail::CountOpened;

namespace {
// Counts a borrowed DC that was actually obtained.
HDC Counted(HDC dc) {
    if (dc) CountOpened(GdiKind::DC);
    return dc;
}
} // namespace

MemoryDC CreateMemoryDC(HDC reference) {
    return MemoryDC(CreateCompatibleDC(reference));
}

PaintDC::PaintDC(HWND window) : window_(window), dc_(Counted(BeginPaint(window, &paint_))) {}
PaintDC::~PaintDC() {
    if (!dc_) return;
    EndPaint(window_, &paint_);
    CountClosed(GdiKind::DC);
}

ClientDC::ClientDC(HWND window) : window_(window), dc_(Counted(GetDC(window))) {}
ClientDC::~ClientDC() {
    if (!dc_) return;
    ReleaseDC(window_, dc_);
    CountClosed(GdiKind::DC);
}

WindowDC::WindowDC(HWND window) : window_(window), dc_(Counted(GetWindowDC(window))) {}
WindowDC::~WindowDC() {
    if (!dc_) return;
    ReleaseDC(window_, dc_);
    CountClosed(GdiKind::DC);
}

DCFromGetDCEx::DCFromGetDCEx(HWND window, DWORD flags)
    : window_(window), dc_(Counted(GetDCEx(window, nullptr, flags & ~(DCX_INTERSECTRGN | DCX_EXCLUDERGN)))) {}

DCFromGetDCEx::DCFromGetDCEx(HWND window, ScopedRegion clip, DWORD flags)
    : window_(window), dc_(Counted(GetDCEx(window, clip.get(), flags))) {
    if (dc_ && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)))
        (void)clip.release(); // the system owns the clip region now
}

DCFromGetDCEx::~DCFromGetDCEx() {
    if (!dc_) return;
    ReleaseDC(window_, dc_);
    CountClosed(GdiKind::DC);
}

ScopedClipRegion::ScopedClipRegion(HDC dc, HRGN clip) : dc_(dc) {
    ScopedRegion saved(CreateRectRgn(0, 0, 0, 0));
    // GetClipRgn answers 1 when the DC has a clip region, 0 when it has none.
    if (GetClipRgn(dc, saved.get()) == 1) previous_ = std::move(saved);
    SelectClipRgn(dc, clip);
}

ScopedClipRegion::~ScopedClipRegion() {
    SelectClipRgn(dc_, previous_.get());
}

} // namespace veneer
