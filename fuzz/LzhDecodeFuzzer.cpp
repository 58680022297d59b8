// Any bytes as a package: the decoder never fails other than with ElzhException, and whatever it
// produces is exactly what the classic program's decoder (the reference model) produces.
#include "skin/package/Lzh.h"
#include "fuzz/FuzzBounds.h"
#include "tests/skin/data/ClassicLzhuf.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> package(data, size);
    if (!veneer::fuzz::WithinBounds(package)) return 0;
    std::vector<std::uint8_t> output;
    try {
        veneer::TLZH().Decode(package, output);
    } catch (const veneer::ElzhException&) {
        return 0;
    }
    if (output != veneer::classic::Decode(package)) std::abort();
    return 0;
}
