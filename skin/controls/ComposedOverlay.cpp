#include "skin/controls/ComposedOverlay.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/SkinKeyColor.h"
#include "ui/graphics/GdiHandles.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace veneer {

namespace {

// One rectangle per run of pixels other than the key colour in each row; null when there are none.
HRGN ShapeOf(const ScratchSurface& picture) {
    GdiFlush(); // the pixels were drawn through GDI
    const DWORD key = static_cast<DWORD>(GetRValue(SkinKeyColor) << 16 | GetGValue(SkinKeyColor) << 8 |
                                         GetBValue(SkinKeyColor));
    std::vector<RECT> runs;
    for (int y = 0; y < picture.Height(); ++y) {
        const DWORD* row = picture.Pixels() + static_cast<std::ptrdiff_t>(y) * picture.Width();
        for (int x = 0; x < picture.Width();) {
            if ((row[x] & 0xFFFFFF) == key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.Width() && (row[x] & 0xFFFFFF) != key)
                ++x;
            runs.push_back(RECT{start, y, x, y + 1});
        }
    }
    if (runs.empty()) return nullptr;
    std::vector<std::byte> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(runs.size());
    header->nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    header->rcBound = RECT{0, 0, picture.Width(), picture.Height()};
    std::memcpy(data.data() + sizeof(RGNDATAHEADER), runs.data(), runs.size() * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
}

} // namespace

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
    // The region merges the rows' runs into bands of rectangles.
    const ScopedRegion shape(ShapeOf(*FPicture));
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
