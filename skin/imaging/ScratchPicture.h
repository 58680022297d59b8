// Off-screen surfaces to compose pictures and masks in, and the per-thread lending that spares every
// draw the cost of a fresh bitmap.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "skin/imaging/PixelEffects.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

enum class SurfaceKind {
    Colour,    // a top-down 32-bit DIB section: every colour exact whatever the screen depth, so the key
               // colour never merges with a neighbour
    Monochrome // a 1-bit bitmap, for masks
};

// A bitmap selected into its own memory DC.
class ScratchSurface {
public:
    // Throws std::bad_alloc when GDI cannot give the bitmap or the DC.
    ScratchSurface(int width, int height, SurfaceKind kind = SurfaceKind::Colour);
    ~ScratchSurface();
    ScratchSurface(const ScratchSurface&) = delete;
    ScratchSurface& operator=(const ScratchSurface&) = delete;

    HDC Dc() const { return dc_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    SurfaceKind Kind() const { return kind_; }
    // Colour surfaces: row-major BGRX pixels, top row first. Null for monochrome ones.
    DWORD* Pixels() const { return pixels_; }
    // The pixels of the colour surface whose bitmap is `bitmap`, or nothing when no live colour surface
    // has it.
    static std::optional<PixelRows> PixelsOf(HBITMAP bitmap);

    // Lends the bitmap to a GDI call that wants it unselected (a MaskBlt mask) and selects it back.
    class Unselected {
    public:
        explicit Unselected(ScratchSurface& surface) : surface_(surface) { surface_.selection_.reset(); }
        ~Unselected() { surface_.selection_.emplace(surface_.dc_.get(), surface_.bitmap_.get()); }
        Unselected(const Unselected&) = delete;
        Unselected& operator=(const Unselected&) = delete;
        HBITMAP Bitmap() const { return surface_.bitmap_.get(); }

    private:
        ScratchSurface& surface_;
    };

private:
    int width_;
    int height_;
    SurfaceKind kind_;
    DWORD* pixels_ = nullptr;
    ScopedBitmap bitmap_;
    MemoryDC dc_;
    // Declared last, so dropped first: the bitmap leaves the DC before either goes.
    std::optional<ScopedSelectObject> selection_;
};

// A width x height picture (or mask) to compose in: the top-left corner of a surface the thread keeps and
// lends again on its next call. A fresh bitmap costs far more than the drawing itself (creating one and
// touching its pages takes about 2.5 ms for a title bar under Wine, against some 50 us of blitting).
// Pictures above kMaxKeptPixels, and pictures asked for while the thread's surface of that kind is lent,
// get a surface of their own. A colour corner starts black; what lies outside it is stale and never read.
class ScratchPicture {
public:
    static constexpr long long kMaxKeptPixels = 1024 * 1024;

    ScratchPicture(int width, int height, SurfaceKind kind = SurfaceKind::Colour);
    ~ScratchPicture();
    ScratchPicture(const ScratchPicture&) = delete;
    ScratchPicture& operator=(const ScratchPicture&) = delete;

    HDC Dc() const { return surface_->Dc(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    ScratchSurface& Surface() const { return *surface_; }

private:
    int width_;
    int height_;
    std::unique_ptr<ScratchSurface> own_; // set when the thread's surface could not be lent
    ScratchSurface* surface_;
};

// Frees the surfaces this thread keeps for its pictures (none may be lent). For a thread that stops
// painting, and for tests that count live GDI handles.
void ReleaseScratchSurfaces();

} // namespace veneer
