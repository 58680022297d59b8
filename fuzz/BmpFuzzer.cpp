// Any bytes as a BMP file and as a packed DIB: either a clear EInvalidGraphic, or a picture that is
// consistent with its depth and survives writing and reading back unchanged.
#include "fuzz/FuzzBounds.h"
#include "ui/graphics/BmpCodec.h"
#include "ui/graphics/GraphicErrors.h"

#include <cstdlib>

namespace {

void Check(const veneer::BmpImage& image) {
    using veneer::BmpImage;
    if (image.Width < 1 || image.Height < 1 || image.Width > veneer::kMaxBmpDimension ||
        image.Height > veneer::kMaxBmpDimension)
        std::abort();
    if (image.Pixels.size() != image.Stride() * static_cast<std::size_t>(image.Height)) std::abort();
    if (image.BitsPerPixel <= 8 ? image.Palette.size() != (1u << image.BitsPerPixel) : !image.Palette.empty())
        std::abort();
    const veneer::BmpImage again = veneer::DecodeBmpFile(veneer::EncodeBmpFile(image));
    if (again.BitsPerPixel != image.BitsPerPixel || again.Palette != image.Palette ||
        again.Pixels != image.Pixels)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > veneer::fuzz::kMaxInput) return 0;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        std::size_t used = 0;
        Check(veneer::DecodeBmpFile(bytes, &used));
        if (used > size) std::abort();
    } catch (const veneer::EInvalidGraphic&) {
    }
    try {
        Check(veneer::DecodePackedDib(bytes));
    } catch (const veneer::EInvalidGraphic&) {
    }
    return 0;
}
