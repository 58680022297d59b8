// The package decoder against the reference model of the classic program: the same bytes for
// classic streams, damaged streams and hand-made streams; the length bound; the ring's start.
#include "skin/package/Lzh.h"

#include "tests/skin/data/ClassicLzhuf.h"
#include "tests/skin/data/SampleSkin.h"

#include <gtest/gtest.h>

#include <random>

namespace veneer {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A new decoder is built for each call, so no tree or ring state carries over from one stream to
// the next. Exceptions from the decoder pass through to the test, which the refusal tests rely on.
Bytes Decode(const Bytes& package) {
    Bytes output;
    TLZH().Decode(package, output);
    return output;
}

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The standard fixes the output sequence of std::mt19937, so a seed gives the same bytes on each
// platform; only the low eight bits of each number are kept.
Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// Overwrites the length field in place, lowest byte first. The cast to unsigned keeps the shifts
// plain for negative lengths: -1 becomes FF FF FF FF. The package must already hold at least four
// bytes.
void SetLength(Bytes& package, std::int32_t length) {
    for (int i = 0; i < 4; ++i)
        package[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> (8 * i));
}

// Writes a stream symbol by symbol with the format's codes, so that a test can ask for exactly the
// literals and matches it wants, including ones no encoder would choose.
class TStreamBuilder {
public:
    void Literal(std::uint8_t byte) { Symbol(byte); }
    // Literals take symbols 0 to 255, so the shortest match, length 3, becomes 256. The position
    // must stay below 4096: its upper six bits index the prefix code and its lower six go out raw.
    // Position 4091 splits into 63 and 59.
    void Match(unsigned length, unsigned position) {
        Symbol(length + 253);
        const unsigned upper = position >> 6;
        const unsigned bits = lzh::PositionCode.p_len[upper];
        // The table keeps its codes left-aligned in eight bits, so the shift brings the used bits
        // down to where Put expects them.
        Put(bits, lzh::PositionCode.p_code[upper] >> (8 - bits));
        Put(6, position & 0x3F);
    }
    unsigned LongestCode() const { return FLongestCode; }
    // The length is written as given and not checked against the symbols added, so a test can make
    // the two disagree.
    Bytes Package(std::int32_t length) {
        Bytes package(4);
        SetLength(package, length);
        // Padding goes into a copy, which leaves the builder's own bits unpadded. Within a byte,
        // the earliest bit ends up highest.
        Bytes bits = FBits;
        while (bits.size() % 8)
            bits.push_back(0);
        for (std::size_t i = 0; i < bits.size(); i += 8) {
            std::uint8_t byte = 0;
            for (int k = 0; k < 8; ++k)
                byte = static_cast<std::uint8_t>(byte << 1 | bits[i + k]);
            package.push_back(byte);
        }
        return package;
    }

private:
    // Climbs from the symbol's leaf to the root, noting at each node the low bit of its index,
    // which tells the two siblings apart. The code is sent from the root down, hence the reversed
    // insertion.
    void Symbol(unsigned symbol) {
        Bytes path; // leaf to root
        for (unsigned k = FTree.prnt[symbol + lzh::T]; k != lzh::R; k = FTree.prnt[k])
            path.push_back(k & 1);
        FBits.insert(FBits.end(), path.rbegin(), path.rend());
        FLongestCode = std::max(FLongestCode, static_cast<unsigned>(path.size()));
        // Must come after the path is taken: a decoder reads this symbol with the tree as it stood
        // before it, and adapts only afterwards.
        FTree.Update(symbol);
    }
    // Sends the highest of the count bits first: Put(3, 5) appends 1, 0, 1. A count of 0 appends
    // nothing.
    void Put(unsigned count, unsigned value) {
        for (unsigned k = count; k-- > 0;)
            FBits.push_back(static_cast<std::uint8_t>(value >> k & 1));
    }

    lzh::TLzhTree FTree;
    Bytes FBits;
    unsigned FLongestCode = 0;
};

Bytes SampleArchiveBytes() {
    Bytes all;
    for (const auto& file : testkit::MakeSampleSkin())
        all.insert(all.end(), file.Data.begin(), file.Data.end());
    return all;
}

TEST(LzhDecoder, DecodesClassicStreamsToTheirExactBytes) {
    struct Case {
        const char* name;
        Bytes data;
    };
    Bytes allValues;
    for (int round = 0; round < 40; ++round) {
        // Since 7 is odd, value * 7 + round visits each byte value exactly once per round; 40
        // rounds give 10240 bytes in which no value is favoured.
        for (int value = 0; value < 256; ++value)
            allValues.push_back(static_cast<std::uint8_t>(value * 7 + round));
    }
    const Case cases[] = {
        {"one byte", Text("x")},
        {"short text", Text("[Personality]\r\nTop=top.bmp\r\nTopFrame=2\r\n")},
        {"leading spaces", Text("        indented text after eight spaces")},
        {"long run", Bytes(70000, 0xAB)},
        {"every byte value", allValues},
        {"random, several tree rebuilds", RandomBytes(120000, 7)},
        {"sample skin", SampleArchiveBytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes package = classic::Encode(c.data);
        // The first check is the round trip, the second the agreement with the reference decoder.
        EXPECT_EQ(Decode(package), c.data);
        EXPECT_EQ(Decode(package), classic::Decode(package));
    }
}

TEST(LzhDecoder, LengthOfZeroOrBelowWritesNothing) {
    // The coded text stays intact behind the changed length, so an empty result shows that the
    // length field alone decides.
    for (std::int32_t length : {0, -1, -722411, INT32_MIN}) {
        Bytes package = classic::Encode(Text("some text that is not wanted"));
        SetLength(package, length);
        EXPECT_TRUE(Decode(package).empty()) << length;
    }
}

TEST(LzhDecoder, DamagedStreamsCompleteFromZeroBitsLikeTheClassicDecoder) {
    const Bytes text = Text("A short stream: its length field asks for a few bytes more than it holds.");
    Bytes longer = classic::Encode(text);
    SetLength(longer, static_cast<std::int32_t>(text.size() + 5));
    const Bytes output = Decode(longer);
    // Only a minimum is asserted here; the exact bytes, including those beyond the original text,
    // are settled by the comparison with the reference decoder.
    EXPECT_GE(output.size(), text.size() + 5);
    EXPECT_TRUE(std::equal(text.begin(), text.end(), output.begin()));
    EXPECT_EQ(output, classic::Decode(longer));

    const Bytes sample = SampleArchiveBytes();
    Bytes truncated = classic::Encode(sample);
    // Cuts the end off and keeps the header, so the length field still asks for the whole sample.
    truncated.resize(truncated.size() / 2);
    const Bytes partial = Decode(truncated);
    EXPECT_GE(partial.size(), sample.size());
    EXPECT_EQ(partial, classic::Decode(truncated));
}

TEST(LzhDecoder, RefusesLengthsNoPackageOfItsSizeCanHold) {
    Bytes small = classic::Encode(Text("tiny"));
    // The bound depends on the package's size, which SetLength does not change, so one value
    // serves for both the accepted and the refused length.
    const std::int64_t bound = lzh::UnpackedLengthBound(small.size());
    SetLength(small, static_cast<std::int32_t>(bound));
    EXPECT_EQ(Decode(small), classic::Decode(small)) << "the bound itself is accepted";

    SetLength(small, static_cast<std::int32_t>(bound + 1));
    // Written out instead of EXPECT_THROW because the message is compared too. FAIL() leaves the
    // test by returning, so the handler below cannot swallow it.
    try {
        Decode(small);
        FAIL() << "no exception";
    } catch (const ElzhException& e) {
        EXPECT_EQ(std::string(e.what()), "LZH : Unpacked length " + std::to_string(bound + 1) +
                                             " is more than a package of " + std::to_string(small.size()) +
                                             " bytes can hold");
    }

    Bytes large(5 << 20); // 64 x 5 MiB would allow any length: the absolute cap decides
    SetLength(large, static_cast<std::int32_t>(lzh::MaxUnpackedLength + 1));
    EXPECT_THROW(Decode(large), ElzhException);
    SetLength(large, INT32_MAX);
    EXPECT_THROW(Decode(large), ElzhException);
}

TEST(LzhDecoder, PackageShorterThanItsHeaderIsAnError) {
    EXPECT_THROW(Decode({}), ElzhException);
    EXPECT_THROW(Decode({1, 0, 0}), ElzhException);
}

// Writing starts at ring position 4036, so position 0 means one byte back. The first match reads
// 4035 and then the spaces it has just written itself. The next write is at 4039, and 4039 - 4091
// - 1 wraps around the 4096-byte ring to 4043.
TEST(LzhDecoder, RingHoldsSpacesThenZerosBeforeTheFirstWrite) {
    TStreamBuilder stream;
    stream.Match(3, 0);    // back to ring position 4035: spaces
    stream.Match(3, 4091); // forward to ring positions 4043..4045, never written yet: zeros
    stream.Literal('x');
    const Bytes package = stream.Package(7);
    EXPECT_EQ(Decode(package), Bytes({' ', ' ', ' ', 0, 0, 0, 'x'}));
    EXPECT_EQ(Decode(package), classic::Decode(package));
}

TEST(LzhDecoder, CodesLongerThanSixteenBits) {
    // Nine match lengths in near-Fibonacci proportions push the unused symbols deep into the tree.
    TStreamBuilder stream;
    std::int32_t length = 0;
    double count = 200;
    // Counts grow from 200 by a factor of 1.62 over the lengths 3 to 11, roughly 24,000 matches in
    // total, while length keeps the sum of bytes they unpack to.
    for (unsigned matchLength = 3; matchLength < 12; ++matchLength, count *= 1.62) {
        for (int i = 0; i < static_cast<int>(count); ++i, length += static_cast<std::int32_t>(matchLength)) {
            stream.Match(matchLength, static_cast<unsigned>(i) % 4096);
        }
    }
    for (std::uint8_t rare : {'r', 'a', 'r', 'e'})
        stream.Literal(rare), ++length;
    // Guards the premise: if the proportions no longer produced such a long code, the comparison
    // below would pass without testing it.
    ASSERT_GT(stream.LongestCode(), 16u);
    const Bytes package = stream.Package(length);
    const Bytes output = Decode(package);
    EXPECT_EQ(output, classic::Decode(package));
    EXPECT_EQ(Bytes(output.end() - 4, output.end()), Text("rare"));
}

} // namespace
} // namespace veneer
