// Any bytes as data to pack: the package decodes back to them, and it is the classic program's
// stream (the reference model) whenever that one's 16-bit code buffer suffices.
#include "skin/package/Lzh.h"
#include "skin/package/LzhEncoder.h"
#include "fuzz/FuzzBounds.h"
#include "tests/skin/data/ClassicLzhuf.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > veneer::fuzz::kMaxEncoderInput) return 0;
    const std::span<const std::uint8_t> input(data, size);
    const std::vector<std::uint8_t> package = veneer::TLzhEncoder().Encode(input);
    std::vector<std::uint8_t> decoded;
    veneer::TLZH().Decode(package, decoded);
    if (!std::equal(decoded.begin(), decoded.end(), input.begin(), input.end())) std::abort();
    bool longCode = false;
    const std::vector<std::uint8_t> reference = veneer::classic::Encode(input, &longCode);
    if (!longCode && reference != package) std::abort();
    return 0;
}
