// Owners for GDI handles and device contexts: one owning template with a traits class per kind, DC
// owners named by how the DC was obtained, and scoped savers that put a DC back as they found it.
#pragma once

#include <windows.h>

#include <atomic>
#include <utility>

namespace veneer {

// The kinds of handle the owners count. Tests compare the live counts before and after a piece of
// work, because GetGuiResources answers 0 under Wine.
enum class GdiKind { Bitmap, Region, Brush, Pen, Font, Icon, DC, ImageList, Count };

namespace gdi_detail {
inline std::atomic<long> live_handles[static_cast<int>(GdiKind::Count)];
inline void CountOpened(GdiKind kind) {
    ++live_handles[static_cast<int>(kind)];
}
inline void CountClosed(GdiKind kind) {
    --live_handles[static_cast<int>(kind)];
}
} // namespace gdi_detail

// Handles of one kind currently held by owners.
inline long GdiLiveHandles(GdiKind kind) {
    return gdi_detail::live_handles[static_cast<int>(kind)];
}
// Handles of every kind currently held by owners.
inline long GdiLiveHandles() {
    long total = 0;
    for (int kind = 0; kind < static_cast<int>(GdiKind::Count); ++kind)
        total += gdi_detail::live_handles[kind];
    return total;
}

// Owns one handle and closes it with Traits::Close. Move-only. A null handle owns nothing.
template <class Traits> class GdiHandle {
public:
    using Handle = typename Traits::Handle;

    GdiHandle() noexcept = default;
    explicit GdiHandle(Handle handle) noexcept : handle_(handle) {
        if (handle_) gdi_detail::CountOpened(Traits::kind);
    }
    GdiHandle(GdiHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    GdiHandle& operator=(GdiHandle&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;
    ~GdiHandle() { reset(); }

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }

    // Closes the owned handle (if any) and takes the new one.
    void reset(Handle handle = nullptr) noexcept {
        if (handle_ == handle) return;
        if (handle_) {
            Traits::Close(handle_);
            gdi_detail::CountClosed(Traits::kind);
        }
        handle_ = handle;
        if (handle_) gdi_detail::CountOpened(Traits::kind);
    }

    // Hands the handle over to a new owner (for example the system, after SetWindowRgn).
    [[nodiscard]] Handle release() noexcept {
        if (handle_) gdi_detail::CountClosed(Traits::kind);
        return std::exchange(handle_, nullptr);
    }

private:
    Handle handle_ = nullptr;
};

template <class HandleType, GdiKind Kind> struct GdiObjectTraits {
    using Handle = HandleType;
    static constexpr GdiKind kind = Kind;
    static void Close(Handle handle) noexcept { DeleteObject(handle); }
};

using ScopedBitmap = GdiHandle<GdiObjectTraits<HBITMAP, GdiKind::Bitmap>>;
using ScopedRegion = GdiHandle<GdiObjectTraits<HRGN, GdiKind::Region>>;
using ScopedBrush = GdiHandle<GdiObjectTraits<HBRUSH, GdiKind::Brush>>;
using ScopedPen = GdiHandle<GdiObjectTraits<HPEN, GdiKind::Pen>>;
using ScopedFont = GdiHandle<GdiObjectTraits<HFONT, GdiKind::Font>>;

struct IconTraits {
    using Handle = HICON;
    static constexpr GdiKind kind = GdiKind::Icon;
    static void Close(Handle handle) noexcept { DestroyIcon(handle); }
};
using ScopedIcon = GdiHandle<IconTraits>;

// A DC from CreateCompatibleDC, deleted with DeleteDC.
struct MemoryDCTraits {
    using Handle = HDC;
    static constexpr GdiKind kind = GdiKind::DC;
    static void Close(Handle handle) noexcept { DeleteDC(handle); }
};
using MemoryDC = GdiHandle<MemoryDCTraits>;

// A memory DC compatible with the screen (or with `reference`).
MemoryDC CreateMemoryDC(HDC reference = nullptr);

// The DCs below borrow from a window and give the DC back the way it was obtained. Not movable: each
// lives in the scope that paints.

// BeginPaint / EndPaint, for WM_PAINT.
class PaintDC {
public:
    explicit PaintDC(HWND window);
    ~PaintDC();
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const noexcept { return dc_; }
    const PAINTSTRUCT& paint() const noexcept { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// GetDC / ReleaseDC: the client area of a window, or the screen for a null window.
class ClientDC {
public:
    explicit ClientDC(HWND window);
    ~ClientDC();
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// GetWindowDC / ReleaseDC: the whole window, non-client area included.
class WindowDC {
public:
    explicit WindowDC(HWND window);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// GetDCEx / ReleaseDC. With DCX_INTERSECTRGN or DCX_EXCLUDERGN the system takes the clip region over
// once the call succeeds (and deletes it on release); otherwise the region is deleted here.
class DCFromGetDCEx {
public:
    DCFromGetDCEx(HWND window, DWORD flags);
    DCFromGetDCEx(HWND window, ScopedRegion clip, DWORD flags);
    ~DCFromGetDCEx();
    DCFromGetDCEx(const DCFromGetDCEx&) = delete;
    DCFromGetDCEx& operator=(const DCFromGetDCEx&) = delete;
    HDC get() const noexcept { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) noexcept : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~ScopedSelectObject() {
        if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Sets one DC attribute through a Set function that returns the previous value, and restores it.
template <auto SetFunction, class Value> class ScopedDCAttribute {
public:
    ScopedDCAttribute(HDC dc, Value value) noexcept : dc_(dc), previous_(SetFunction(dc, value)) {}
    ~ScopedDCAttribute() { SetFunction(dc_, previous_); }
    ScopedDCAttribute(const ScopedDCAttribute&) = delete;
    ScopedDCAttribute& operator=(const ScopedDCAttribute&) = delete;

private:
    HDC dc_;
    Value previous_;
};

using ScopedStretchBltMode = ScopedDCAttribute<&SetStretchBltMode, int>;
using ScopedBkMode = ScopedDCAttribute<&SetBkMode, int>;
using ScopedTextColor = ScopedDCAttribute<&SetTextColor, COLORREF>;
using ScopedBkColor = ScopedDCAttribute<&SetBkColor, COLORREF>;
using ScopedROP2 = ScopedDCAttribute<&SetROP2, int>;
using ScopedTextAlign = ScopedDCAttribute<&SetTextAlign, UINT>;

// Replaces the clip region of a DC (null: no clipping) and puts the previous clip region back.
class ScopedClipRegion {
public:
    ScopedClipRegion(HDC dc, HRGN clip);
    ~ScopedClipRegion();
    ScopedClipRegion(const ScopedClipRegion&) = delete;
    ScopedClipRegion& operator=(const ScopedClipRegion&) = delete;

private:
    HDC dc_;
    ScopedRegion previous_; // empty when the DC had no clip region
};

// SaveDC / RestoreDC for routines that change many attributes at once.
class ScopedSaveDC {
public:
    explicit ScopedSaveDC(HDC dc) noexcept : dc_(dc), saved_(SaveDC(dc)) {}
    ~ScopedSaveDC() {
        if (saved_) RestoreDC(dc_, saved_);
    }
    ScopedSaveDC(const ScopedSaveDC&) = delete;
    ScopedSaveDC& operator=(const ScopedSaveDC&) = delete;

private:
    HDC dc_;
    int saved_;
};

} // namespace veneer
