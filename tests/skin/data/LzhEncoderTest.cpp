// The package encoder: the same stream as the classic program's encoder, and streams that both
// decoders turn back into the input.
#include "skin/package/LzhEncoder.h"

#include "skin/package/Lzh.h"
#include "tests/skin/data/ClassicLzhuf.h"
#include "tests/skin/data/SampleSkin.h"

#include <gtest/gtest.h>

#include <random>

namespace veneer {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Each input goes through three comparisons: the encoder's stream against the reference stream,
// then that stream through both decoders back to the input. Equal streams alone would not show
// that TLZH reads them.
TEST(LzhEncoder, WritesTheClassicEncodersStream) {
    struct Case {
        String name;
        Bytes data;
    };
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(3);
    Bytes noise(50000), stripes(90000);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    for (std::size_t i = 0; i < stripes.size(); ++i)
        stripes[i] = i % 59 == 58 ? 'b' : 'a'; // breaks just inside F
    Bytes ini, bitmaps;
    // The sample skin's files are joined into two inputs, the INI text and everything else, as the
    // two compress differently.
    for (const auto& file : testkit::MakeSampleSkin()) {
        Bytes& target = file.Name == "skin.ini" ? ini : bitmaps;
        target.insert(target.end(), file.Data.begin(), file.Data.end());
    }
    std::vector<Case> cases = {
        {"leading spaces", Text("     five spaces, then text with text in it")},
        {"spaces only", Bytes(5000, ' ')},
        {"noise", noise},
        {"stripes", stripes},
        {"INI text", ini},
        {"bitmaps", bitmaps},
    };
    for (std::size_t length : {1, 2, 3, 59, 60, 61, 4035, 4036, 4037, 4096, 4097}) { // around F and the ring
        Bytes data(length);
        // Five repeating letters make long matches, so the input often ends within one and the
        // encoders must cut it short.
        for (std::size_t i = 0; i < length; ++i)
            data[i] = static_cast<std::uint8_t>("lzhuf"[i % 5]);
        cases.push_back({std::to_string(length) + " bytes", data});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool longCode = false;
        const Bytes reference = classic::Encode(c.data, &longCode);
        // Checked before the streams are compared, so that a limit of the reference isn't reported
        // as a difference in the encoder.
        ASSERT_FALSE(longCode) << "the reference's stream is only right for codes of up to 16 bits";
        const Bytes ours = TLzhEncoder().Encode(c.data);
        EXPECT_EQ(ours, reference);
        Bytes decoded;
        TLZH().Decode(ours, decoded);
        EXPECT_EQ(decoded, c.data);
        EXPECT_EQ(classic::Decode(ours), c.data);
    }
}

TEST(LzhEncoder, EmptyInputIsAHeaderOfZeroLength) {
    const Bytes package = TLzhEncoder().Encode({});
    EXPECT_EQ(package, Bytes({0, 0, 0, 0}));
    // Starts with content, to show that decoding an empty package clears the output instead of
    // leaving it alone.
    Bytes decoded{1, 2, 3};
    TLZH().Decode(package, decoded);
    EXPECT_TRUE(decoded.empty());
}

// The second stream must match that of a fresh reference run; any window text or symbol counts
// kept from the first input could change it.
TEST(LzhEncoder, OneEncoderPacksManyInputs) {
    TLzhEncoder encoder;
    const Bytes first = Text("first input, first input, first input");
    const Bytes second = Text("second");
    encoder.Encode(first);
    EXPECT_EQ(encoder.Encode(second), classic::Encode(second));
}

} // namespace
} // namespace veneer
