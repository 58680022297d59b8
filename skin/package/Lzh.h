// The decoder of skin packages: a 4-byte unpacked length followed by an LZHUF stream.
#pragma once

#include "skin/package/LzhTree.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace veneer {

// Raised for resource failures of the decoder: memory, and lengths it refuses to produce.
class ElzhException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TLZH {
public:
    // Replaces `output` with the unpacked bytes of `package`. A length of 0 or below produces nothing.
    // Otherwise decoding runs until at least that many bytes are out: a match is always copied
    // whole, so up to 59 bytes more may follow, and input past the end of the stream reads as zero
    // bits (damage is not detected here; the archive's header check is the first test).
    void Decode(std::span<const std::uint8_t> package, std::vector<std::uint8_t>& output);

private:
    lzh::TLzhTree FTree;
};

} // namespace veneer
