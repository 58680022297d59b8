#include "skin/package/Lzh.h"

#include <cstring>
#include <new>

namespace veneer {

using namespace lzh;

namespace {

// The output buffer starts with the ring's initial contents, so that a match reaching back before
// the first byte reads what the ring held: byte p of this prefix stands for ring position
// (p - 60) mod 4096, i.e. 60 zeros (positions 4036..4095, never written before being read by a
// stream from a matching encoder) and then 4036 spaces (positions 0..4035).
constexpr std::size_t Prefix = N;
// A match started just before the end may carry 59 bytes past it, and the copy below writes in
// 8-byte steps.
constexpr std::size_t Slack = F + 8;

// Bits of the stream, most significant bit of each byte first, then zero bits for ever.
class TBitReader {
public:
    explicit TBitReader(std::span<const std::uint8_t> bytes)
        : FNext(bytes.data()), FEnd(bytes.data() + bytes.size()) {}

    // Makes at least 56 bits available: more than a code of the tree (at most 22 bits: its weights
    // are at least 1 and sum to at most MAX_FREQ) and a position (at most 14 bits) together need.
    void Refill() {
        if (FEnd - FNext >= 8) {
            std::uint64_t word = 0;
            for (int i = 0; i < 8; ++i)
                word = word << 8 | FNext[i]; // one big-endian load
            // Bits past the bytes counted are the stream's next bits too; the next refill ORs the
            // same values over them.
            FWindow |= word >> FCount;
            const unsigned bytes = (63 - FCount) >> 3;
            FNext += bytes;
            FCount += bytes * 8;
        } else {
            while (FCount <= 56) {
                const std::uint64_t byte = FNext < FEnd ? *FNext++ : 0;
                FWindow |= byte << (56 - FCount);
                FCount += 8;
            }
        }
    }

    unsigned Bit() {
        const unsigned bit = static_cast<unsigned>(FWindow >> 63);
        FWindow <<= 1;
        --FCount;
        return bit;
    }

    unsigned Peek(unsigned bits) const { return static_cast<unsigned>(FWindow >> (64 - bits)); }

    void Skip(unsigned bits) {
        FWindow <<= bits;
        FCount -= bits;
    }

private:
    const std::uint8_t* FNext;
    const std::uint8_t* FEnd;
    std::uint64_t FWindow = 0; // unread bits, left aligned
    unsigned FCount = 0;       // how many of them are valid
};

// The distance back minus one: upper 6 bits by the prefix code, lower 6 bits plain.
unsigned DecodePosition(TBitReader& bits) {
    const unsigned first = bits.Peek(8);
    const unsigned length = PositionCode.d_len[first] + 6u;
    const unsigned low = bits.Peek(length) & 0x3F;
    bits.Skip(length);
    return static_cast<unsigned>(PositionCode.d_code[first]) << 6 | low;
}

void CopyMatch(std::uint8_t* out, const std::uint8_t* from, unsigned length) {
    const std::size_t distance = static_cast<std::size_t>(out - from);
    if (distance >= 8) {
        // Each step reads only bytes written before it, even when the match overlaps itself.
        for (unsigned k = 0; k < length; k += 8)
            std::memcpy(out + k, from + k, 8);
    } else {
        // A short repeating pattern (runs of 24-bit pixels have distance 3): eight bytes of it,
        // written at steps that keep its phase.
        std::uint8_t pattern[8];
        for (std::size_t k = 0; k < 8; ++k)
            pattern[k] = from[k % distance];
        const unsigned step = static_cast<unsigned>(8 - 8 % distance);
        for (unsigned k = 0; k < length; k += step)
            std::memcpy(out + k, pattern, 8);
    }
}

std::int32_t ReadLength(std::span<const std::uint8_t> package) {
    if (package.size() < HeaderSize) throw ElzhException("LZH : Package too short for its length header");
    const std::uint32_t value =
        package[0] | package[1] << 8 | package[2] << 16 | static_cast<std::uint32_t>(package[3]) << 24;
    return static_cast<std::int32_t>(value);
}

} // namespace

void TLZH::Decode(std::span<const std::uint8_t> package, std::vector<std::uint8_t>& output) {
    output.clear();
    const std::int32_t length = ReadLength(package);
    if (length <= 0) return;
    if (length > MaxUnpackedLength || length > UnpackedLengthBound(package.size())) {
        throw ElzhException("LZH : Unpacked length " + std::to_string(length) +
                            " is more than a package of " + std::to_string(package.size()) +
                            " bytes can hold");
    }

    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(Prefix + static_cast<std::size_t>(length) + Slack);
    } catch (const std::bad_alloc&) {
        throw ElzhException("LZH : Cannot get memory for dictionary tables");
    }
    std::memset(buffer.data(), 0, Prefix - RingFill);
    std::memset(buffer.data() + (Prefix - RingFill), ' ', RingFill);

    FTree.Start();
    TBitReader bits(package.subspan(HeaderSize));
    std::uint8_t* const start = buffer.data() + Prefix;
    std::uint8_t* const end = start + length;
    std::uint8_t* out = start;
    const std::uint16_t* const son = FTree.son.data();
    while (out < end) {
        bits.Refill();
        unsigned c = son[R];
        while (c < T)
            c = son[c + bits.Bit()];
        c -= T;
        FTree.Update(c);
        if (c < 256) {
            *out++ = static_cast<std::uint8_t>(c);
        } else {
            const unsigned position = DecodePosition(bits);
            const unsigned matchLength = c - (255 - THRESHOLD);
            CopyMatch(out, out - position - 1, matchLength);
            out += matchLength;
        }
    }

    const std::size_t produced = static_cast<std::size_t>(out - start);
    buffer.erase(buffer.begin(), buffer.begin() + Prefix);
    buffer.resize(produced);
    output = std::move(buffer);
}

} // namespace veneer
