// What one fuzz input may ask for. Inputs beyond these bounds are skipped, not failed: the bounds of
// the code itself are checked by the unit tests, and an input that makes the decoder produce its
// largest allowed output costs a thousand small ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace veneer::fuzz {

inline constexpr std::size_t kMaxInput = 64 * 1024; // bytes read from one input
// A package input decodes until its declared length is out, whatever it holds: the length is the cost.
inline constexpr std::int64_t kMaxUnpacked = 32 * 1024; // bytes a package may declare it unpacks to
// The encoder and its reference model search every match: the cost grows with the input.
inline constexpr std::size_t kMaxEncoderInput = 4 * 1024;

// The unpacked length a package declares (its first four bytes, little-endian, signed).
inline std::int64_t DeclaredLength(std::span<const std::uint8_t> package) {
    if (package.size() < 4) return 0;
    return static_cast<std::int32_t>(package[0] | package[1] << 8 | package[2] << 16 |
                                     static_cast<std::uint32_t>(package[3]) << 24);
}

// Whether a package input stays inside what one run may ask for.
inline bool WithinBounds(std::span<const std::uint8_t> package) {
    return package.size() <= kMaxInput && DeclaredLength(package) <= kMaxUnpacked;
}

} // namespace veneer::fuzz
