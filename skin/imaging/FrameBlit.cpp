#include "skin/imaging/FrameBlit.h"

#include <new>

#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/TransparentBlit.h"

namespace veneer {

ScratchSurface::ScratchSurface(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc_ = CreateMemoryDC();
    if (!bitmap_ || !dc_) throw std::bad_alloc();
    pixels_ = static_cast<DWORD*>(bits);
    selection_.emplace(dc_.get(), bitmap_.get());
}

void StretchCopy(HDC dc, const PixelRect& destination, const FrameStrip& strip, const PixelRect& source) {
    const PixelRect clipped = ClipToStrip(source, strip.Width, strip.Height);
    if (!clipped.HasArea() || !destination.HasArea()) return;
    StretchBlt(dc, destination.Left, destination.Top, destination.Width(), destination.Height(), strip.Dc,
               clipped.Left, clipped.Top, clipped.Width(), clipped.Height(), SRCCOPY);
}

void PutPicture(HDC dc, const RECT& rect, const ScratchSurface& picture, bool transparent) {
    if (transparent) {
        DrawTransparentBitmap(dc, rect, picture.Dc(), {picture.Width(), picture.Height()}, SkinKeyColor);
        return;
    }
    BitBlt(dc, rect.left, rect.top, picture.Width(), picture.Height(), picture.Dc(), 0, 0, SRCCOPY);
}

} // namespace veneer
