// The LZHUF format of skin packages: its parameters, the 4-byte length header, and the fixed prefix
// code that carries the upper 6 bits of a match position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace veneer::lzh {

inline constexpr int N = 4096;                     // ring buffer (dictionary) size
inline constexpr int F = 60;                       // longest match
inline constexpr int THRESHOLD = 2;                // matches are at least THRESHOLD + 1 bytes long
inline constexpr int N_CHAR = 256 - THRESHOLD + F; // 256 literals and 58 match lengths
inline constexpr int T = N_CHAR * 2 - 1;           // nodes of the Huffman tree
inline constexpr int R = T - 1;                    // the root
inline constexpr unsigned MAX_FREQ = 0x8000;       // the tree is rebuilt when the root reaches it
inline constexpr int RingFill = N - F;             // ring positions holding spaces at the start

inline constexpr std::size_t HeaderSize = 4; // unpacked length, 32-bit signed little-endian

// No package comes near this; larger lengths are damage, refused before any memory is taken.
inline constexpr std::int64_t MaxUnpackedLength = std::int64_t{256} << 20;

// The best the format can do is a 60-byte match in 10 bits (48:1); a length beyond this bound
// cannot come from a genuine stream of that size.
constexpr std::int64_t UnpackedLengthBound(std::size_t packageSize) {
    return 64 * static_cast<std::int64_t>(packageSize) + 64 * 1024;
}

// The position code: upper 6 bits `code` are sent in `len` bits (3..8); the lower 6 bits follow
// plainly. Each group lists its first code, how many codes it has and their length; the codes of a
// group are consecutive values, so the first 8 bits read select the code by range.
struct PositionCodeTables {
    std::array<std::uint8_t, 64> p_len{}, p_code{};  // encoder: code length and first byte
    std::array<std::uint8_t, 256> d_code{}, d_len{}; // decoder: by the first 8 bits read
};

constexpr PositionCodeTables MakePositionCodeTables() {
    struct Group {
        int firstCode, codes, length;
    };
    constexpr Group groups[] = {{0, 1, 3}, {1, 3, 4}, {4, 8, 5}, {12, 12, 6}, {24, 24, 7}, {48, 16, 8}};
    PositionCodeTables tables;
    int firstByte = 0;
    for (const Group& group : groups) {
        for (int code = group.firstCode; code < group.firstCode + group.codes; ++code) {
            const int span = 1 << (8 - group.length); // first-byte values that select this code
            tables.p_len[code] = static_cast<std::uint8_t>(group.length);
            tables.p_code[code] = static_cast<std::uint8_t>(firstByte);
            for (int byte = firstByte; byte < firstByte + span; ++byte) {
                tables.d_code[byte] = static_cast<std::uint8_t>(code);
                tables.d_len[byte] = static_cast<std::uint8_t>(group.length);
            }
            firstByte += span;
        }
    }
    return tables;
}

inline constexpr PositionCodeTables PositionCode = MakePositionCodeTables();

} // namespace veneer::lzh
