// The encoder of skin packages: the 4-byte unpacked length and an LZHUF stream that TLZH (and any
// decoder of the classic format) turns back into the same bytes.
#pragma once

#include "skin/package/LzhTree.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace veneer {

class TLzhEncoder {
public:
    // Packs `data` (at most lzh::MaxUnpackedLength bytes; ElzhException beyond).
    std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> data);

private:
    void InitMatchTree();
    void InsertNode(int r);
    void DeleteNode(int p);
    void EncodeChar(unsigned symbol);
    void EncodePosition(unsigned position);
    void PutBits(unsigned count, std::uint32_t bits);
    void FlushBits();

    static constexpr int NIL = lzh::N; // no node

    // The ring plus a copy of its first F - 1 bytes behind it, so that a comparison of F bytes
    // never wraps, plus room for comparing 8 bytes at a time past the last one.
    std::array<std::uint8_t, lzh::N + lzh::F - 1 + 8> text_buf;
    // Binary search trees of the strings starting at each ring position, one tree per first byte
    // (roots at N + 1 + byte in rson).
    std::array<std::uint16_t, lzh::N + 1> lson;
    std::array<std::uint16_t, lzh::N + 257> rson;
    std::array<std::uint16_t, lzh::N + 1> dad;
    int match_position = 0;
    int match_length = 0;

    lzh::TLzhTree FTree;
    std::vector<std::uint8_t> FOutput;
    std::uint64_t FBitBuffer = 0; // pending bits in its low FBitCount bits
    unsigned FBitCount = 0;
};

} // namespace veneer
