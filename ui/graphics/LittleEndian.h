// Little-endian integers in byte buffers, as the BMP and ICO formats store them (Win32-free).
// Readers take offsets the caller has checked against the buffer size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace veneer::little_endian {

inline std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return Read16(bytes, at) | (std::uint32_t{Read16(bytes, at + 2)} << 16);
}
// Appends the low `size` bytes of value.
inline void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace veneer::little_endian
