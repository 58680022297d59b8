#include "skin/package/LzhEncoder.h"

#include "skin/package/Lzh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace veneer {

using namespace lzh;

namespace {

// How many leading bytes of `key` and `other` agree, at least 1 (the first byte is equal by the
// choice of tree) and at most F. Compares 8 bytes at a time: repetitive input (runs broken every
// few dozen bytes) makes the match finder compare long strings at every step of its tree walk.
int CommonLength(const std::uint8_t* key, const std::uint8_t* other) {
    if constexpr (std::endian::native == std::endian::little) {
        for (int i = 1; i < F; i += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, key + i, 8);
            std::memcpy(&b, other + i, 8);
            if (a != b) return std::min(F, i + std::countr_zero(a ^ b) / 8);
        }
        return F;
    } else {
        int i = 1;
        while (i < F && key[i] == other[i])
            ++i;
        return i;
    }
}

} // namespace

void TLzhEncoder::InitMatchTree() {
    std::fill(rson.begin() + N + 1, rson.end(), NIL);
    std::fill(dad.begin(), dad.end(), NIL);
}

// Inserts the string at ring position r and leaves in match_length / match_position the longest
// match among the strings already there (the nearest one among equally long matches).
void TLzhEncoder::InsertNode(int r) {
    const std::uint8_t* key = &text_buf[r];
    int p = N + 1 + key[0];
    int cmp = 1;
    rson[r] = lson[r] = NIL;
    match_length = 0;
    for (;;) {
        if (cmp >= 0) {
            if (rson[p] != NIL) {
                p = rson[p];
            } else {
                rson[p] = static_cast<std::uint16_t>(r);
                dad[r] = static_cast<std::uint16_t>(p);
                return;
            }
        } else {
            if (lson[p] != NIL) {
                p = lson[p];
            } else {
                lson[p] = static_cast<std::uint16_t>(r);
                dad[r] = static_cast<std::uint16_t>(p);
                return;
            }
        }
        const int i = CommonLength(key, &text_buf[p]);
        if (i < F) cmp = key[i] - text_buf[p + i];
        if (i > THRESHOLD) {
            const int position = ((r - p) & (N - 1)) - 1;
            if (i > match_length) {
                match_position = position;
                match_length = i;
                if (match_length >= F) break;
            } else if (i == match_length && position < match_position) {
                match_position = position;
            }
        }
    }
    // A full-length match: r takes p's place in the tree, p leaves it.
    dad[r] = dad[p];
    lson[r] = lson[p];
    rson[r] = rson[p];
    dad[lson[p]] = static_cast<std::uint16_t>(r);
    dad[rson[p]] = static_cast<std::uint16_t>(r);
    if (rson[dad[p]] == p) {
        rson[dad[p]] = static_cast<std::uint16_t>(r);
    } else {
        lson[dad[p]] = static_cast<std::uint16_t>(r);
    }
    dad[p] = NIL;
}

void TLzhEncoder::DeleteNode(int p) {
    if (dad[p] == NIL) return; // not in a tree
    int q;
    if (rson[p] == NIL) {
        q = lson[p];
    } else if (lson[p] == NIL) {
        q = rson[p];
    } else {
        // Replace p by its in-order predecessor.
        q = lson[p];
        if (rson[q] != NIL) {
            do {
                q = rson[q];
            } while (rson[q] != NIL);
            rson[dad[q]] = lson[q];
            dad[lson[q]] = dad[q];
            lson[q] = lson[p];
            dad[lson[p]] = static_cast<std::uint16_t>(q);
        }
        rson[q] = rson[p];
        dad[rson[p]] = static_cast<std::uint16_t>(q);
    }
    dad[q] = dad[p];
    if (rson[dad[p]] == p) {
        rson[dad[p]] = static_cast<std::uint16_t>(q);
    } else {
        lson[dad[p]] = static_cast<std::uint16_t>(q);
    }
    dad[p] = NIL;
}

void TLzhEncoder::PutBits(unsigned count, std::uint32_t bits) {
    FBitBuffer = FBitBuffer << count | bits;
    FBitCount += count;
    while (FBitCount >= 8) {
        FBitCount -= 8;
        FOutput.push_back(static_cast<std::uint8_t>(FBitBuffer >> FBitCount));
    }
}

void TLzhEncoder::FlushBits() {
    if (FBitCount > 0) PutBits(8 - FBitCount, 0);
}

// The code of a symbol is the path from the root to its leaf: at each node, 1 for the odd-numbered
// brother. Built from the leaf upwards, so the leaf's bit is the last one sent.
void TLzhEncoder::EncodeChar(unsigned symbol) {
    std::uint32_t code = 0;
    unsigned length = 0;
    unsigned k = FTree.prnt[symbol + T];
    do {
        code |= static_cast<std::uint32_t>(k & 1) << length;
        ++length;
        k = FTree.prnt[k];
    } while (k != R);
    PutBits(length, code);
    FTree.Update(symbol);
}

void TLzhEncoder::EncodePosition(unsigned position) {
    const unsigned upper = position >> 6;
    const unsigned length = PositionCode.p_len[upper];
    PutBits(length, PositionCode.p_code[upper] >> (8 - length));
    PutBits(6, position & 0x3F);
}

std::vector<std::uint8_t> TLzhEncoder::Encode(std::span<const std::uint8_t> data) {
    if (data.size() > static_cast<std::uint64_t>(MaxUnpackedLength)) {
        throw ElzhException("LZH : " + std::to_string(data.size()) + " bytes are too many for one package");
    }
    const auto size = static_cast<std::uint32_t>(data.size());
    FOutput.clear();
    FOutput.reserve(data.size() / 4 + 64);
    for (int shift = 0; shift < 32; shift += 8)
        FOutput.push_back(static_cast<std::uint8_t>(size >> shift));
    if (size == 0) return std::move(FOutput);

    FBitBuffer = 0;
    FBitCount = 0;
    FTree.Start();
    InitMatchTree();
    text_buf.fill(0);
    int s = 0;
    int r = N - F;
    std::fill(text_buf.begin(), text_buf.begin() + r, ' ');
    std::size_t next = 0;
    int len = 0;
    for (; len < F && next < data.size(); ++len)
        text_buf[r + len] = data[next++];
    for (int i = 1; i <= F; ++i)
        InsertNode(r - i);
    InsertNode(r);
    do {
        if (match_length > len) match_length = len;
        if (match_length <= THRESHOLD) {
            match_length = 1;
            EncodeChar(text_buf[r]);
        } else {
            EncodeChar(static_cast<unsigned>(255 - THRESHOLD + match_length));
            EncodePosition(static_cast<unsigned>(match_position));
        }
        // Slide the window over the bytes just coded, reading as many new ones.
        const int lastMatchLength = match_length;
        int i = 0;
        for (; i < lastMatchLength && next < data.size(); ++i) {
            const std::uint8_t c = data[next++];
            DeleteNode(s);
            text_buf[s] = c;
            if (s < F - 1) text_buf[s + N] = c;
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            InsertNode(r);
        }
        for (; i < lastMatchLength; ++i) { // past the end of the input: the lookahead shrinks
            DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len) InsertNode(r);
        }
    } while (len > 0);
    FlushBits();
    return std::move(FOutput);
}

} // namespace veneer
