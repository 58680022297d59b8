#include "skin/controls/ComposedOverlay.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/BitmapRegion.h"
#include "skin/imaging/SkinKeyColor.h"
#include "ui/graphics/GdiHandles.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace veneer {

void ComposedOverlay::Clear() {
    FPicture.reset();
    FPieces.clear();
    FElement = nullptr;
}

void ComposedOverlay::Compose(TDataSkinObject& element, int width, int height, int frameIndex,
                              int frameCount) {
    Clear();
    const RECT local{0, 0, width, height};
    const ScratchPicture composed(width, height);
    // On the key colour, so what the element leaves see-through stays out of the shape.
    FillFace(composed.Dc(), local, SkinKeyColor);
    DrawElementOver(composed, local, element, frameIndex, frameCount, KeyColour::SeeThrough);
    FPicture = std::make_unique<ScratchSurface>(width, height);
    BitBlt(FPicture->Dc(), 0, 0, width, height, composed.Dc(), 0, 0, SRCCOPY);
    // The region of the pixels other than the key colour merges the rows' runs into bands of rectangles.
    GdiFlush(); // the pixels were drawn through GDI
    ScopedRegion shape;
    try {
        shape = CreateRegionFromPixels(SurfaceRows(*FPicture, 0, width, height), 0, 0, SkinKeyColor, 0, 0, 0);
    } catch (const std::runtime_error&) {
        // GDI refused the region: nothing of the element is drawn, and the paint goes on.
    }
    if (const DWORD size = shape ? GetRegionData(shape.get(), 0, nullptr) : 0) {
        std::vector<std::byte> data(size);
        auto* region = reinterpret_cast<RGNDATA*>(data.data());
        if (GetRegionData(shape.get(), size, region) == size) {
            const auto* pieces = reinterpret_cast<const RECT*>(region->Buffer);
            FPieces.assign(pieces, pieces + region->rdh.nCount);
        }
    }
    FElement = &element;
    FWidth = width;
    FHeight = height;
    FFrameIndex = frameIndex;
    FFrameCount = frameCount;
}

void ComposedOverlay::Draw(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex,
                           int frameCount) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0 || element.Image.Empty()) return;
    if (!FPicture || FElement != &element || FWidth != width || FHeight != height ||
        FFrameIndex != frameIndex || FFrameCount != frameCount)
        Compose(element, width, height, frameIndex, frameCount);
    // A copy per piece of the shape: cheaper under Wine than a clip region over one copy.
    for (const RECT& piece : FPieces)
        BitBlt(dc, rect.left + piece.left, rect.top + piece.top, piece.right - piece.left,
               piece.bottom - piece.top, FPicture->Dc(), piece.left, piece.top, SRCCOPY);
}

} // namespace veneer
