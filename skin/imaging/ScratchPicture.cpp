#include "skin/imaging/ScratchPicture.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <unordered_map>

namespace veneer {

namespace {

// The colour surfaces alive, by bitmap: their pixels may be written directly (see DirectPixels). A DIB
// section made elsewhere may be stored bottom-up, which GDI does not tell.
std::mutex surfacesLock;
std::unordered_map<HBITMAP, const ScratchSurface*> colourSurfaces;

} // namespace

ScratchSurface::ScratchSurface(int width, int height, SurfaceKind kind)
    : width_(width), height_(height), kind_(kind) {
    if (kind == SurfaceKind::Monochrome) {
        bitmap_.reset(CreateBitmap(width, height, 1, 1, nullptr));
    } else {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pixels_ = static_cast<DWORD*>(bits);
    }
    dc_ = CreateMemoryDC();
    if (!bitmap_ || !dc_) throw std::bad_alloc();
    selection_.emplace(dc_.get(), bitmap_.get());
    if (pixels_) {
        const std::lock_guard lock(surfacesLock);
        colourSurfaces[bitmap_.get()] = this;
    }
}

ScratchSurface::~ScratchSurface() {
    if (!pixels_) return;
    const std::lock_guard lock(surfacesLock);
    colourSurfaces.erase(bitmap_.get());
}

std::optional<PixelRows> ScratchSurface::PixelsOf(HBITMAP bitmap) {
    const std::lock_guard lock(surfacesLock);
    const auto found = colourSurfaces.find(bitmap);
    if (found == colourSurfaces.end()) return std::nullopt;
    const ScratchSurface& surface = *found->second;
    return PixelRows{reinterpret_cast<std::uint8_t*>(surface.pixels_), std::ptrdiff_t(surface.width_) * 4,
                     surface.width_, surface.height_, 4};
}

namespace {

// The surface of one kind that a thread lends to its pictures, and whether it is lent right now.
struct KeptSurface {
    std::unique_ptr<ScratchSurface> surface;
    bool lent = false;
};
thread_local KeptSurface keptSurfaces[2];

KeptSurface& Kept(SurfaceKind kind) {
    return keptSurfaces[kind == SurfaceKind::Colour ? 0 : 1];
}

// Whether a kept surface of width x height must be replaced to hold the picture, and by what size: the
// larger of both sides, unless that grows past the limit, then just the picture's size.
void MakeRoom(KeptSurface& kept, int width, int height, SurfaceKind kind) {
    ScratchSurface* current = kept.surface.get();
    if (current && current->Width() >= width && current->Height() >= height) return;
    int keptWidth = width, keptHeight = height;
    if (current &&
        static_cast<long long>(std::max(current->Width(), width)) * std::max(current->Height(), height) <=
            ScratchPicture::kMaxKeptPixels) {
        keptWidth = std::max(current->Width(), width);
        keptHeight = std::max(current->Height(), height);
    }
    kept.surface.reset(); // the old one goes first: never two large surfaces at once
    kept.surface = std::make_unique<ScratchSurface>(keptWidth, keptHeight, kind);
}

} // namespace

ScratchPicture::ScratchPicture(int width, int height, SurfaceKind kind) : width_(width), height_(height) {
    KeptSurface& kept = Kept(kind);
    if (kept.lent || static_cast<long long>(width) * height > kMaxKeptPixels) {
        own_ = std::make_unique<ScratchSurface>(width, height, kind);
        surface_ = own_.get();
    } else {
        MakeRoom(kept, width, height, kind);
        kept.lent = true;
        surface_ = kept.surface.get();
    }
    // Black, as a new bitmap starts: whatever a damaged skin leaves unpainted never shows an older picture.
    // A mask is always painted whole.
    if (kind == SurfaceKind::Colour) PatBlt(surface_->Dc(), 0, 0, width, height, BLACKNESS);
}

ScratchPicture::~ScratchPicture() {
    if (!own_) Kept(surface_->Kind()).lent = false;
}

void ReleaseScratchSurfaces() {
    for (KeptSurface& kept : keptSurfaces)
        if (!kept.lent) kept.surface.reset();
}

} // namespace veneer
